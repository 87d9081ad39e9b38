// What the kit's own files share with each other; the game never includes this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// The 640 x 480 framebuffer, 0x00RRGGBB, row-major, top row first (owned by framebuffer.cpp).
uint32_t* Pixels();

// True once KitInitHeadless has started the kit without window or audio device (owned by headless.cpp).
bool IsHeadless();

// Presents the framebuffer as FlipScreen does, without pumping the game's frame pacing (present.cpp);
// the movie player uses it for every movie frame.
void Present();

// Draws a coverage mask (0..255 per pixel, e.g. an antialiased glyph) in one colour at (x, y) under the
// current blend mode, brightness and clip rectangle (render.cpp); the text renderer draws with it.
void BlitCoverage(int x, int y, const uint8_t* coverage, int w, int h, int pitch, uint32_t colour);

// Resets every drawing and picture setting to its start value (render.cpp, picture_store.cpp); called by
// InitLibrary, KitInitHeadless and EndLibrary.
void ResetDrawState();
void ResetPictureStore();

// Whether additive draws may sample premultiplied copies of their pictures (render.cpp; on from the start).
// Off, every pixel is combined as it comes: the tests hold the two ways together.
void UsePremultipliedCopies(bool on);

// Whether draws leave out the pixels that sample only what changes nothing under the draw's blend, and
// sample nothing where the draw's brightness leaves nothing of the picture's colours (render.cpp; on from
// the start). Off, every pixel is sampled and combined: the tests hold the two ways together.
void UseLiveBoxes(bool on);

// Sets the most bytes all pictures may hold at once (picture_budget.cpp; kPictureBudget from the start, and
// kept through a reset), and says what they hold now and the most they held at once since the budget was
// set: tests set a small budget instead of decoding gigabytes.
void SetPictureBudget(int64_t bytes);
int64_t PictureBytesHeld();
int64_t MostPictureBytesHeld();

// Whether batches of pictures are decoded side by side on a few threads of the decoders' own, and sprite
// sheets and sounds decoded ahead while the frames go on (side_by_side.cpp; on from the start, and kept
// through a reset). Off, everything is decoded on the calling thread when asked for: the same pictures and
// sounds either way.
void UseDecodeThreads(bool on);
// While held, the threads that decode pictures ahead start none of their batches (pictures_ahead.cpp; for
// tests of a batch asked for before any of it is decoded).
void HoldDecodingAhead(bool hold);

// Makes every page of [start, start + bytes) present and writable without writing it, so that no later first
// write waits for the system to give it (resident.cpp). False where the system cannot (before Linux 5.14):
// the pages then come on their first write.
bool FaultIn(void* start, size_t bytes);
// Starts faulting in the program's own data and zeroed tables on a thread of the kit's, and waits for it to
// end (resident.cpp); InitLibrary and EndLibrary call them.
void StartFaultingInProgramData();
void EndFaultingInProgramData();

// What became of what was decoded ahead since the kit started: how many batches of pictures
// (pictures_ahead.cpp) or sounds (sounds_ahead.cpp) the calls asking for them took instead of decoding, and
// how many are still held for calls to come, with the bytes of the copies they keep.
struct AheadCounts {
  int taken = 0;
  int held = 0;
  size_t bytes = 0;
};
AheadCounts PictureBatchesAhead();
AheadCounts SoundsAhead();
// The same for records read ahead (files_ahead.cpp): the batches taken, and the reads held (bytes: their
// sizes).
AheadCounts GameFileReadsAhead();

// Resolves a game path as ResolveGamePath does and records it in the file log set by KitSetFileLog
// (files.cpp); everything that opens one of the game's files for reading goes through it.
std::string ResolveGameFileForReading(const char* path);

// A fixed-size read of a path already resolved, as ReadGameFile makes it (files.cpp): its result, and the
// problem ReadGameFile would name ("" for none). It names nothing itself and touches nothing of the file
// layer's, so any thread may make it.
struct RecordRead {
  int result;
  std::string problem;
};
RecordRead ReadResolvedRecord(const std::string& resolved, void* buffer, int size, bool mayBeAbsent);
// A whole file's read of a path already resolved, as ReadWholeGameFile makes it (files.cpp): whether it was
// read into bytes, and the problem ReadWholeGameFile would name ("" for none); any thread may make it.
struct WholeRead {
  bool read;
  std::string problem;
};
WholeRead ReadResolvedWhole(const std::string& resolved, std::vector<uint8_t>* bytes, bool mayBeAbsent);

// Waits for the records being read ahead and forgets them, naming nothing, and the count of batches taken
// (files_ahead.cpp); EndLibrary calls it, so no read goes on into the caller's buffers once the kit has
// ended.
void ForgetGameFilesAhead();

// Names a game file that the kit's own call could not use (files.cpp): missing, unreadable, or else one
// that does not decode. Nothing for a null or empty path.
void ReportUnusableGameFile(const char* path);
// Forgets every file named so far, so each is named again as in a new run (files.cpp; for the test reset).
void ForgetNamedGameFiles();

}  // namespace kit
