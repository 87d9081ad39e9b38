// The asset loaders.
#include "shell/loaders.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/battle_images.h"
#include "kit/kit.h"

int32_t spriteSizeTable[kSpriteCount];

namespace {

using Bytes = std::vector<uint8_t>;

// A file of more than 2 GiB cannot be handed to the kit; it counts as unreadable. The kit's read names a
// file missing or unreadable, a missing one only where it must be there.
bool ReadAsset(const char* file, Bytes* bytes, bool mayBeAbsent = false) {
  if (file == nullptr || !ReadWholeGameFile(file, bytes, mayBeAbsent)) return false;
  if (bytes->size() <= 0x7FFFFFFF) return true;
  ReportGameFile(file, "unreadable");
  return false;
}

void Complement(uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(~bytes[i]);
}

bool ReadComplemented(const char* file, Bytes* bytes, bool mayBeAbsent = false) {
  if (!ReadAsset(file, bytes, mayBeAbsent)) return false;
  Complement(bytes->data(), bytes->size());
  return true;
}

int Size(const Bytes& bytes) { return static_cast<int>(bytes.size()); }

// Pictures made by the masked loaders get a full alpha channel; everything created afterwards (sprites,
// blank pictures of the battle) goes back to 16-bit without one, on every path.
struct MaskedPictureSettings {
  MaskedPictureSettings() {
    SetNewImageBitDepth(32);
    SetNewBlankImageAlpha(1);
  }
  ~MaskedPictureSettings() {
    SetNewBlankImageAlpha(0);
    SetNewImageBitDepth(16);
  }
};

// A sheet's size table and both blobs, read as a sprite-sheet loader reads them; false when a blob cannot
// be read. The table is cleared first, so a missing or short size file never splits the blobs by another
// sheet's sizes.
bool ReadSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int32_t* sizes,
                     Bytes* pictures, Bytes* masks) {
  std::memset(sizes, 0, sizeof(int32_t) * kSpriteCount);
  ReadGameFile(sizeFile, sizes, static_cast<int>(sizeof(int32_t) * kSpriteCount));
  return ReadAsset(pictureFile, pictures) && ReadAsset(maskFile, masks);
}

// The sprites a sheet splits into: sprite numbers[k] is sources[k]; their count. *overrun is the first sprite
// number that does not fit inside both blobs (where splitting stops), or -1.
int SpriteSources(const int32_t* sizes, const uint8_t* pictures, size_t pictureBytes, const uint8_t* masks,
                  size_t maskBytes, ImageSource* sources, int* numbers, int* overrun) {
  *overrun = -1;
  int count = 0;
  int64_t offset = 0;
  for (int i = 0; i < kSpriteCount; i++) {
    const int64_t size = sizes[i];
    if (size <= 0) continue;  // no picture for this sprite number
    if (offset + size > static_cast<int64_t>(pictureBytes) || offset + size > static_cast<int64_t>(maskBytes)) {
      *overrun = i;  // the table asks for more than the blobs hold: nothing past this point can be trusted
      break;
    }
    sources[count] = {pictures + offset, static_cast<int>(size), masks + offset, static_cast<int>(size), 1};
    numbers[count++] = i;
    offset += size;
  }
  return count;
}

// The game's paths of a sheet's two blobs, for naming the one at fault.
struct SheetNames {
  const char* pictures;
  const char* masks;
};

// Names a blob shorter than the size table says it is, and the blob of every sprite that was not made.
void NameSheetFaults(const int32_t* sizes, size_t pictureBytes, size_t maskBytes, const ImageSource* sources,
                     const int* handles, int count, bool overran, const SheetNames& names) {
  if (overran) {
    int64_t needed = 0;
    for (int i = 0; i < kSpriteCount; i++) needed += sizes[i] > 0 ? sizes[i] : 0;
    for (const auto& [file, bytes] : {std::pair{names.pictures, pictureBytes}, std::pair{names.masks, maskBytes}}) {
      if (static_cast<int64_t>(bytes) >= needed) continue;
      const std::string problem = "short: " + std::to_string(bytes) + " of " + std::to_string(needed) + " bytes";
      ReportGameFile(file, problem.c_str());
    }
  }
  for (int k = 0; k < count; k++) {
    if (handles[k] < 0) ReportImageSource(sources[k], names.pictures, names.masks);
  }
}

// The splitting of SplitSpriteSheet, naming what keeps a sprite from being made when the names are given.
void SplitNamingFaults(const int32_t* sizes, const uint8_t* pictures, size_t pictureBytes, const uint8_t* masks,
                       size_t maskBytes, int32_t* row, const SheetNames* names) {
  // The sprites are made in one batch, which the kit decodes side by side (or has decoded ahead); the
  // handles are the ones one call per sprite would give.
  ImageSource sources[kSpriteCount];
  int numbers[kSpriteCount];
  int handles[kSpriteCount];
  int overrun = -1;
  const int count = SpriteSources(sizes, pictures, pictureBytes, masks, maskBytes, sources, numbers, &overrun);
  if (count > 0) CreateImagesFromMemory(sources, count, handles);
  for (int k = 0; k < count; k++) row[numbers[k]] = handles[k];
  if (overrun >= 0) row[overrun] = -1;
  if (names != nullptr) NameSheetFaults(sizes, pictureBytes, maskBytes, sources, handles, count, overrun >= 0, *names);
}

int LoadSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int32_t* row) {
  Bytes pictures, masks;
  if (!ReadSpriteSheet(sizeFile, pictureFile, maskFile, spriteSizeTable, &pictures, &masks)) return -1;
  const SheetNames names = {pictureFile, maskFile};
  SplitNamingFaults(spriteSizeTable, pictures.data(), pictures.size(), masks.data(), masks.size(), row, &names);
  return 0;
}

int ValidPlayer(int player) { return player == 0 || player == 1; }

}  // namespace

void SplitSpriteSheet(const int32_t* sizes, const uint8_t* pictures, size_t pictureBytes, const uint8_t* masks,
                      size_t maskBytes, int32_t* row) {
  SplitNamingFaults(sizes, pictures, pictureBytes, masks, maskBytes, row, nullptr);
}

void DecodeSpriteSheetAhead(const char* sizeFile, const char* pictureFile, const char* maskFile) {
  int32_t sizes[kSpriteCount];
  Bytes pictures, masks;
  if (!ReadSpriteSheet(sizeFile, pictureFile, maskFile, sizes, &pictures, &masks)) return;
  ImageSource sources[kSpriteCount];
  int numbers[kSpriteCount];
  int overrun = -1;
  const int count =
      SpriteSources(sizes, pictures.data(), pictures.size(), masks.data(), masks.size(), sources, numbers, &overrun);
  if (count > 0) DecodeImagesAhead(sources, count);
}

int LoadImageFile(const char* file) {
  int32_t handle = -1;
  PictureBatch batch;
  batch.AddImage(file, &handle);
  batch.Load();
  return handle;
}

int LoadMaskedImage(const char* file, const char* maskFile) {
  int32_t handle = -1;
  PictureBatch batch;
  batch.AddMaskedImage(file, maskFile, &handle);
  batch.Load();
  return handle;
}

PictureBatch::KeptListings::KeptListings() { KeepFolderListings(true); }
PictureBatch::KeptListings::~KeptListings() { KeepFolderListings(false); }

void PictureBatch::AddImage(const char* file, int32_t* handle) {
  Entry& e = entries_.emplace_back();
  e.handles = handle;
  e.read = ReadComplemented(file, &e.bytes);
  if (e.read) e.file = file;
}

bool PictureBatch::ReadMasked(Entry* e, const char* file, const char* maskFile, bool mayBeAbsent) {
  e->masked = true;
  // The mask is read only once the picture is there; a picture that is there needs its mask.
  e->read = ReadComplemented(file, &e->bytes, mayBeAbsent) && ReadComplemented(maskFile, &e->mask);
  if (e->read) {
    e->file = file;
    e->maskFile = maskFile;
  }
  return e->read;
}

void PictureBatch::AddMaskedImage(const char* file, const char* maskFile, int32_t* handle) {
  Entry& e = entries_.emplace_back();
  e.handles = handle;
  ReadMasked(&e, file, maskFile, false);
}

void PictureBatch::AddNumberedMaskedImage(const char* file, const char* maskFile, int32_t* handle) {
  Entry& e = entries_.emplace_back();
  e.handles = handle;
  ReadMasked(&e, file, maskFile, true);
}

bool PictureBatch::AddMaskedImageTiles(const char* file, const char* maskFile, int count, int across, int down,
                                       int w, int h, int32_t* handles) {
  Entry& e = entries_.emplace_back();
  const bool read = ReadMasked(&e, file, maskFile, false);
  if (!read || count <= 0) {
    entries_.pop_back();  // the handles are left as they are
    return read;
  }
  e.read = true;
  e.handles = handles;
  e.tiles = count;
  e.across = across;
  e.down = down;
  e.w = w;
  e.h = h;
  return true;
}

ImageSource PictureBatch::SourceOf(const Entry& e) {
  ImageSource source;
  source.bytes = e.bytes.data();
  source.size = Size(e.bytes);
  source.maskBytes = e.masked ? e.mask.data() : nullptr;
  source.maskSize = e.masked ? Size(e.mask) : 0;
  source.useTransparency = 1;
  source.tiles = e.tiles;
  source.across = e.across;
  source.down = e.down;
  source.tileW = e.w;
  source.tileH = e.h;
  return source;
}

std::vector<ImageSource> PictureBatch::Sources(int* handleCount) const {
  std::vector<ImageSource> sources;
  *handleCount = 0;
  for (const Entry& e : entries_) {
    if (!e.read) continue;
    sources.push_back(SourceOf(e));
    *handleCount += e.Handles();
  }
  return sources;
}

void PictureBatch::Load() {
  // The masked loaders' settings, for every picture of the batch: none of them changes what is made.
  MaskedPictureSettings settings;
  int handleCount = 0;
  const std::vector<ImageSource> sources = Sources(&handleCount);
  std::vector<int> made(static_cast<size_t>(handleCount));
  if (!sources.empty()) CreateImagesFromMemory(sources.data(), static_cast<int>(sources.size()), made.data());
  // In the order added, so a later picture asked into the same entry wins as it would one after the other.
  size_t next = 0;
  for (const Entry& e : entries_) {
    if (!e.read) {
      *e.handles = -1;
      continue;
    }
    // A sheet that is not cut gives -1 in every handle.
    if (made[next] < 0) ReportImageSource(SourceOf(e), e.file.c_str(), e.masked ? e.maskFile.c_str() : nullptr);
    for (int i = 0; i < e.Handles(); i++) e.handles[i] = made[next++];
  }
  entries_.clear();
}

void PictureBatch::DecodeAhead(bool keptThroughSceneChange) {
  int handleCount = 0;
  const std::vector<ImageSource> sources = Sources(&handleCount);
  if (!sources.empty()) {
    DecodeImagesAhead(sources.data(), static_cast<int>(sources.size()), keptThroughSceneChange ? 1 : 0);
  }
  entries_.clear();
}

void LoadMaskedImages(int count, const char* const* files, const char* const* maskFiles, int32_t* handles) {
  PictureBatch batch;
  for (int i = 0; i < count; i++) batch.AddNumberedMaskedImage(files[i], maskFiles[i], &handles[i]);
  batch.Load();
}

void DecodeMaskedImagesAhead(int count, const char* const* files, const char* const* maskFiles) {
  PictureBatch batch;
  int32_t unused = -1;
  for (int i = 0; i < count; i++) batch.AddNumberedMaskedImage(files[i], maskFiles[i], &unused);
  batch.DecodeAhead();
}

int LoadMaskedImageTiles(const char* file, const char* maskFile, int count, int across, int down, int w,
                         int h, int32_t* handles) {
  PictureBatch batch;
  if (!batch.AddMaskedImageTiles(file, maskFile, count, across, down, w, h, handles)) return -1;
  batch.Load();
  return 1;
}

namespace {

// The sound decoded ahead from the file when there is one, else the file read (its bytes unpacked) and
// decoded here; what is wrong with it named either way.
int LoadSound(const char* file, void (*unpack)(uint8_t*, size_t)) {
  int handle = TakeGameSoundFileAhead(file, unpack);
  if (handle < 0) {
    Bytes bytes;
    if (!ReadAsset(file, &bytes)) return -1;
    if (unpack != nullptr) unpack(bytes.data(), bytes.size());
    handle = LoadSoundFromMemory(bytes.data(), Size(bytes));
    if (handle < 0) ReportGameFile(file, "does not decode");
  }
  if (IsSoundDamaged(handle) == 1) ReportGameFile(file, kFileDamaged);
  SetSoundFileName(handle, file);  // a long sound's damage may be found only as it plays
  return handle;
}

}  // namespace

int LoadSoundFile(const char* file) { return LoadSound(file, nullptr); }

int LoadComplementedSound(const char* file) { return LoadSound(file, Complement); }

int LoadStoredSound(const SoundFile& sound) {
  return sound.complemented ? LoadComplementedSound(sound.file) : LoadSoundFile(sound.file);
}

void DecodeSoundFilesAhead(int count, const SoundFile* sounds) {
  if (count <= 0) return;
  std::vector<SoundFileAhead> files;
  for (int i = 0; i < count; i++) files.push_back({sounds[i].file, sounds[i].complemented ? Complement : nullptr});
  DecodeGameSoundFilesAhead(files.data(), count);
}

int LoadFighterSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player) {
  if (!ValidPlayer(player)) return -1;
  return LoadSpriteSheet(sizeFile, pictureFile, maskFile, fighterSprites[player]);
}

int LoadPartnerSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player) {
  if (!ValidPlayer(player)) return -1;
  return LoadSpriteSheet(sizeFile, pictureFile, maskFile, partnerSprites[player]);
}
