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

int LoadSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int32_t* row) {
  // Cleared first, so a missing or short size file never splits the blobs by another sheet's sizes.
  std::memset(spriteSizeTable, 0, sizeof spriteSizeTable);
  ReadGameFile(sizeFile, spriteSizeTable, sizeof spriteSizeTable);
  Bytes pictures, masks;
  if (!ReadAsset(pictureFile, &pictures) || !ReadAsset(maskFile, &masks)) return -1;
  SplitSpriteSheet(spriteSizeTable, pictures.data(), pictures.size(), masks.data(), masks.size(), row);
  return 0;
}

int ValidPlayer(int player) { return player == 0 || player == 1; }

}  // namespace

void SplitSpriteSheet(const int32_t* sizes, const uint8_t* pictures, size_t pictureBytes, const uint8_t* masks,
                      size_t maskBytes, int32_t* row) {
  int64_t offset = 0;
  for (int i = 0; i < kSpriteCount; i++) {
    const int64_t size = sizes[i];
    if (size <= 0) continue;  // no picture for this sprite number
    if (offset + size > static_cast<int64_t>(pictureBytes) || offset + size > static_cast<int64_t>(maskBytes)) {
      // The table asks for more than the blobs hold: nothing past this point can be trusted.
      row[i] = -1;
      break;
    }
    row[i] = CreateImageFromMemory(pictures + offset, static_cast<int>(size), masks + offset,
                                   static_cast<int>(size), 1, 0);
    offset += size;
  }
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

int LoadFighterSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player) {
  if (!ValidPlayer(player)) return -1;
  return LoadSpriteSheet(sizeFile, pictureFile, maskFile, fighterSprites[player]);
}

int LoadPartnerSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player) {
  if (!ValidPlayer(player)) return -1;
  return LoadSpriteSheet(sizeFile, pictureFile, maskFile, partnerSprites[player]);
}
