// The asset loaders.
#include "shell/loaders.h"

#include <cstring>
#include <vector>

#include "common/battle_images.h"
#include "kit/kit.h"

int32_t spriteSizeTable[kSpriteCount];

namespace {

using Bytes = std::vector<uint8_t>;

// A file of more than 2 GiB cannot be handed to the kit; it counts as unreadable.
bool ReadAsset(const char* file, Bytes* bytes) {
  if (file == nullptr || !ReadWholeGameFile(file, bytes)) return false;
  return bytes->size() <= 0x7FFFFFFF;
}

bool ReadComplemented(const char* file, Bytes* bytes) {
  if (!ReadAsset(file, bytes)) return false;
  for (uint8_t& b : *bytes) b = static_cast<uint8_t>(~b);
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

int LoadSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int32_t* row) {
  Bytes pictures, masks;
  if (!ReadSpriteSheet(sizeFile, pictureFile, maskFile, spriteSizeTable, &pictures, &masks)) return -1;
  SplitSpriteSheet(spriteSizeTable, pictures.data(), pictures.size(), masks.data(), masks.size(), row);
  return 0;
}

int ValidPlayer(int player) { return player == 0 || player == 1; }

}  // namespace

void SplitSpriteSheet(const int32_t* sizes, const uint8_t* pictures, size_t pictureBytes, const uint8_t* masks,
                      size_t maskBytes, int32_t* row) {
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
  SetNewImageBitDepth(32);
  Bytes bytes;
  int handle = -1;
  if (ReadComplemented(file, &bytes)) handle = CreateImageFromMemory(bytes.data(), Size(bytes), nullptr, 0, 1, 0);
  SetNewImageBitDepth(16);
  return handle;
}

int LoadMaskedImage(const char* file, const char* maskFile) {
  MaskedPictureSettings settings;
  Bytes bytes, mask;
  if (!ReadComplemented(file, &bytes) || !ReadComplemented(maskFile, &mask)) return -1;
  return CreateImageFromMemory(bytes.data(), Size(bytes), mask.data(), Size(mask), 1, 0);
}

// The files of masked pictures read as one load each reads them (a picture, then its mask, complemented):
// the sources of those with both, and which picture each is.
struct MaskedFiles {
  std::vector<Bytes> bytes, masks;
  std::vector<ImageSource> sources;
  std::vector<int> numbers;
};

void ReadMaskedFiles(int count, const char* const* files, const char* const* maskFiles, MaskedFiles* read) {
  read->bytes.resize(static_cast<size_t>(count));
  read->masks.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; i++) {
    Bytes& bytes = read->bytes[i];
    Bytes& mask = read->masks[i];
    if (!ReadComplemented(files[i], &bytes) || !ReadComplemented(maskFiles[i], &mask)) continue;
    read->sources.push_back({bytes.data(), Size(bytes), mask.data(), Size(mask), 1});
    read->numbers.push_back(i);
  }
}

void LoadMaskedImages(int count, const char* const* files, const char* const* maskFiles, int32_t* handles) {
  if (count <= 0) return;
  MaskedPictureSettings settings;
  MaskedFiles read;
  ReadMaskedFiles(count, files, maskFiles, &read);
  for (int i = 0; i < count; i++) handles[i] = -1;
  if (read.sources.empty()) return;
  std::vector<int> made(read.sources.size());
  CreateImagesFromMemory(read.sources.data(), static_cast<int>(read.sources.size()), made.data());
  for (size_t k = 0; k < made.size(); k++) handles[read.numbers[k]] = made[k];
}

void DecodeMaskedImagesAhead(int count, const char* const* files, const char* const* maskFiles) {
  if (count <= 0) return;
  MaskedFiles read;
  ReadMaskedFiles(count, files, maskFiles, &read);
  if (!read.sources.empty()) DecodeImagesAhead(read.sources.data(), static_cast<int>(read.sources.size()));
}

int LoadMaskedImageTiles(const char* file, const char* maskFile, int count, int across, int down, int w,
                         int h, int32_t* handles) {
  MaskedPictureSettings settings;
  Bytes bytes, mask;
  if (!ReadComplemented(file, &bytes) || !ReadComplemented(maskFile, &mask)) return -1;
  CreateImageTilesFromMemory(bytes.data(), Size(bytes), count, across, down, w, h, handles, 1, mask.data(),
                             Size(mask));
  return 1;
}

int LoadSoundFile(const char* file) {
  Bytes bytes;
  if (!ReadAsset(file, &bytes)) return -1;
  return LoadSoundFromMemory(bytes.data(), Size(bytes));
}

int LoadComplementedSound(const char* file) {
  Bytes bytes;
  if (!ReadComplemented(file, &bytes)) return -1;
  return LoadSoundFromMemory(bytes.data(), Size(bytes));
}

void DecodeSoundFilesAhead(int count, const char* const* files, const bool* complemented) {
  if (count <= 0) return;
  std::vector<Bytes> bytes(static_cast<size_t>(count));
  std::vector<SoundSource> sources;
  for (int i = 0; i < count; i++) {
    const bool read = complemented[i] ? ReadComplemented(files[i], &bytes[i]) : ReadAsset(files[i], &bytes[i]);
    if (read) sources.push_back({bytes[i].data(), Size(bytes[i])});
  }
  if (!sources.empty()) DecodeSoundsAhead(sources.data(), static_cast<int>(sources.size()));
}

int LoadFighterSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player) {
  if (!ValidPlayer(player)) return -1;
  return LoadSpriteSheet(sizeFile, pictureFile, maskFile, fighterSprites[player]);
}

int LoadPartnerSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player) {
  if (!ValidPlayer(player)) return -1;
  return LoadSpriteSheet(sizeFile, pictureFile, maskFile, partnerSprites[player]);
}
