// Asset loaders: each reads its files whole, undoes the storage transform where there is one, and hands
// the bytes to the kit.
//
// Pictures (.awp), their masks and tile sheets, and the music are stored complemented (every byte is the
// bitwise NOT of the real one); sound effects, voices and the fighter sprite sheets are stored plain. A
// mask is a grey picture whose blue channel becomes the opacity; a picture may be its own mask. Every
// loader gives -1 when a file cannot be read, and a handle of -1 draws or plays nothing.
//
// Every file a loader is asked for and cannot use is named once on standard error (the kit's
// ReportGameFile): missing, unreadable, does not decode (a mask: does not fit its picture), or a sprite blob
// shorter than its size table says; a sound file that is damaged (cut short, a gap in its pages) is named
// too, and plays what it holds. Pictures looked for by number, most numbers having no file, are named
// only when they are there and cannot be used. Decoding ahead names only what it reads; what the bytes make
// is named when they are loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/data_tables.h"

struct ImageSource;

// Sizes of the sprites of the last sheet loaded, from the sheet's 01.dat; 0 = no picture.
extern int32_t spriteSizeTable[kSpriteCount];

// A complemented picture without mask: the handle or -1.
int LoadImageFile(const char* file);
// A complemented picture with its complemented mask: the handle or -1 (also when only the mask is missing).
int LoadMaskedImage(const char* file, const char* maskFile);
// Many complemented pictures with their masks, as LoadMaskedImage on each in turn would make them (the same
// files read in the same order, the same handles), decoded side by side. They are a numbered range, most of
// whose numbers have no file: a picture absent is not named, its mask absent (the picture there) is.
void LoadMaskedImages(int count, const char* const* files, const char* const* maskFiles, int32_t* handles);
// Starts decoding the pictures of these files for a LoadMaskedImages of the same files to come, which then
// takes the pictures decoded ahead wherever the bytes are the same.
void DecodeMaskedImagesAhead(int count, const char* const* files, const char* const* maskFiles);
// A complemented tile sheet with its mask, cut into count tiles of w x h, row by row, into handles. 1 once
// both files are read (whatever the kit made of them), -1 without touching handles when one is missing.
int LoadMaskedImageTiles(const char* file, const char* maskFile, int count, int across, int down, int w,
                         int h, int32_t* handles);
// Pictures loaded in one go, each as its own loader above would load it: its files are read when it is added,
// and Load then makes them all, decoded side by side, and fills the handles asked for in the order added. The
// files read, the pictures and the handles are the ones the loaders one after the other would have made.
class PictureBatch {
 public:
  void AddImage(const char* file, int32_t* handle);                                 // as LoadImageFile
  void AddMaskedImage(const char* file, const char* maskFile, int32_t* handle);    // as LoadMaskedImage
  // As AddMaskedImage, for a picture looked for by number where most numbers have none: not named absent.
  void AddNumberedMaskedImage(const char* file, const char* maskFile, int32_t* handle);
  // As LoadMaskedImageTiles: false, and the handles left as they are, when a file cannot be read.
  bool AddMaskedImageTiles(const char* file, const char* maskFile, int count, int across, int down, int w, int h,
                           int32_t* handles);
  void Load();
  // Starts decoding them instead, for a batch of the same files to come (LoadMaskedImages, a sprite sheet),
  // which then takes what was decoded ahead; no handle is filled. Kept through the next delete of every
  // picture when asked for: a batch for the scene that a change about to come brings.
  void DecodeAhead(bool keptThroughSceneChange = false);

 private:
  struct Entry {
    std::vector<uint8_t> bytes, mask;
    std::string file, maskFile;  // the game's paths, once read: for naming the one that does not decode
    bool read = false;    // every file it needs was read
    bool masked = false;  // has a mask file
    int tiles = 0, across = 0, down = 0, w = 0, h = 0;
    int32_t* handles = nullptr;
    int Handles() const { return tiles > 0 ? tiles : 1; }  // how many it fills: one, or one per tile
  };
  static bool ReadMasked(Entry* e, const char* file, const char* maskFile, bool mayBeAbsent);
  static ImageSource SourceOf(const Entry& e);
  std::vector<ImageSource> Sources(int* handleCount) const;

  // A batch reads many files, often most of them missing (effect pictures by number): each folder is listed
  // once for all of them while the batch lives.
  struct KeptListings {
    KeptListings();
    ~KeptListings();
    KeptListings(const KeptListings&) = delete;
    KeptListings& operator=(const KeptListings&) = delete;
  };

  KeptListings listings_;
  std::vector<Entry> entries_;
};

// A plain sound file (WAV or Ogg Vorbis): the handle or -1.
int LoadSoundFile(const char* file);
// A complemented Ogg Vorbis music file: the handle or -1.
int LoadComplementedSound(const char* file);
// A sound file and how it is stored: the music complemented, the rest plain. A scene lists its sounds so
// once, for loading them and for decoding them ahead.
struct SoundFile {
  const char* file;
  bool complemented;
};
// The sound of a file stored as it says, by LoadComplementedSound or LoadSoundFile: the handle or -1.
int LoadStoredSound(const SoundFile& sound);
// Starts decoding the sounds of these files for loaders of the same files to come, which then take the
// sounds decoded ahead wherever the bytes are the same.
void DecodeSoundFilesAhead(int count, const SoundFile* sounds);
// A fighter's plain sprite sheet: the size table, then the picture and mask blobs split by it into the
// player's row of fighterSprites. 0, or -1 when a blob cannot be read.
int LoadFighterSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player);
// The same for the pair's second figure, into the player's row of partnerSprites.
int LoadPartnerSpriteSheet(const char* sizeFile, const char* pictureFile, const char* maskFile, int player);
// Starts decoding the sprites of the sheet these files hold, for a sprite-sheet loader of the same files to
// come: the loader then reads them again and takes the pictures decoded ahead wherever the bytes are the
// same (they go into the picture store only then). Reads no table the game sees.
void DecodeSpriteSheetAhead(const char* sizeFile, const char* pictureFile, const char* maskFile);
// The splitting both use: sprite i is the next sizes[i] bytes of both blobs, made into a picture in row[i]
// (entries of sizes 0 or below untouched); a sprite that does not fit in both blobs gets -1 and ends it.
void SplitSpriteSheet(const int32_t* sizes, const uint8_t* pictures, size_t pictureBytes, const uint8_t* masks,
                      size_t maskBytes, int32_t* row);
