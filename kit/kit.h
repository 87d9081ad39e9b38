// The game's platform layer: every operation the game code calls, under the names the game always used.
//
// All drawing goes to one 640 x 480 software framebuffer (0x00RRGGBB). The SDL backend presents it in a
// window; the headless backend keeps it for tests. Handles are plain ints; -1 is "none" and every call
// given -1 (or a deleted handle) does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------------------
// System
// ---------------------------------------------------------------------------------------------------------
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// The game's frame gate: a frame begins no sooner than this after the one before, start to start.
constexpr int kFrameMilliseconds = 17;

void SetWindowTitle(const char* text);               // sets the window title (before or after start)
void SetWindowIcon(int id);                          // sets the window icon to the game's own picture
int SetScreenMode(int width, int height, int bits, int rate);  // records 16/32-bit colour; 0
int ChangeWindowMode(int windowed);                  // records windowed (1) or full screen (0); 0
int InitLibrary();                                   // opens window and audio: 0, or -1 on failure,
                                                     // named in one line on stderr (no display...)
int EndLibrary();                                    // releases everything; safe after a failed start
int PumpMessages();                                  // handles window events: 0 go on, non-zero closed;
                                                     // with no frame presented since the last pump it
                                                     // first sleeps until the frame gate opens, timed
                                                     // from the first clock reading of the pass that
                                                     // presented (window only)
int GetTickMilliseconds(int flag);                   // returns the monotonic millisecond clock
int ClearScreen();                                   // clears the framebuffer to black
int FlipScreen();                                    // presents the framebuffer (no wait for the
                                                     // vertical blank: the frame gate paces the game)
int SetDrawTarget(int target);                       // selects the back buffer (-2), the only target
int SetMousePosition(int x, int y);                  // moves the cursor inside the window
int ShowMouseCursor(int flag);                       // shows (1) or hides (0) the cursor
int IsEscapeDown();                                  // polls the Escape key: 1 while it is down
unsigned GetMultimediaTime();                        // returns milliseconds for the frame-rate display

// ---------------------------------------------------------------------------------------------------------
// Drawing state
// Blend values are clamped to 0..255: callers pass negative and larger values and rely on it.
// ---------------------------------------------------------------------------------------------------------
constexpr int kBlendNone = 0;
constexpr int kBlendAlpha = 1;
constexpr int kBlendAdd = 2;

int SetBlendMode(int mode, int value);               // sets none / alpha (opacity) / additive (strength)
int SetDrawBrightness(int r, int g, int b);          // multiplies drawn channels by r/255, g/255, b/255
int SetClipRect(int x1, int y1, int x2, int y2);     // clips all drawing; (0,0,640,480) = whole screen
int MakeColor(int r, int g, int b);                  // packs a colour value (0x00RRGGBB)
int SetTransparentColor(int r, int g, int b);        // sets the colour key of pictures created later

// ---------------------------------------------------------------------------------------------------------
// Drawing
// Rectangles are (x1, y1)-(x2, y2), x2/y2 exclusive. Far-off coordinates (-1000000) are clipped safely.
// ---------------------------------------------------------------------------------------------------------
int DrawImageStretched(int x1, int y1, int x2, int y2, int pic, int trans);  // x1>x2 mirrors, y1>y2 flips
int DrawImageQuad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int pic,
                  int trans);                        // maps a picture onto TL, TR, BR, BL corners
int DrawRect(int x1, int y1, int x2, int y2, int colour, int fill);  // draws a rectangle or its outline
int DrawScreenNegative(int r, int g, int b);         // turns the clip area into its tinted negative
int GetImageSize(int pic, int* w, int* h);           // 0 and the size; -1 and 0 x 0 for a bad handle

// ---------------------------------------------------------------------------------------------------------
// Pictures
// Formats: PNG, JPEG, BMP, TGA, DDS. A mask's blue channel becomes the alpha; a picture given as its own mask
// uses its own blue channel. Handles carry a generation: a deleted handle never names a newer picture.
// A batch is decoded side by side on a few threads and gets the handles one call per picture (or tile sheet)
// in turn would get. A batch can also be decoded ahead while the frames go on; the batch asked for later with
// the very same bytes (and colour key) then takes those pictures. Deleting every picture drops what was never
// asked for (but a batch kept through it). All pictures held at once (stored, decoded ahead or being decoded)
// stay within a budget of 1 GiB: a picture that would go past it gives -1 as one that does not decode does.
// ---------------------------------------------------------------------------------------------------------
int CreateImageFromMemory(const void* bytes, int size, const void* maskBytes, int maskSize,
                          int useTransparency, int reserved);  // decodes a picture: handle or -1
struct ImageSource {  // one picture of a batch: what CreateImageFromMemory takes
  const void* bytes;
  int size;
  const void* maskBytes;
  int maskSize;
  int useTransparency;
  // A tile sheet instead, when tiles > 0: cut as CreateImageTilesFromMemory cuts it, into tiles handles.
  int tiles = 0, across = 0, down = 0, tileW = 0, tileH = 0;
};
// Decodes a batch: 0 or -1. Each source fills the next handle, a tile sheet the next `tiles` of them.
int CreateImagesFromMemory(const ImageSource* sources, int count, int* handles);
// Starts decoding a batch ahead: 0, or -1 if not. Kept through one DeleteAllImages when keepThroughDeleteAll
// is 1: for the scene that a change about to come brings, whose first act is to delete every picture.
int DecodeImagesAhead(const ImageSource* sources, int count, int keepThroughDeleteAll = 0);
// Names on standard error (as ReportGameFile does) the file that kept a source from being made and why: the
// picture or the mask does not decode, the mask is not of the picture's size, the sheet is too small for its
// tiles, or the picture is too big to hold beside those held. file and maskFile are the game's paths of its
// bytes (maskFile nullptr without a mask). The reason is the one the latest call that made pictures found for
// that very source (its bytes where they were): nothing is decoded again, and nothing is named for a source
// that call made or was not given.
void ReportImageSource(const ImageSource& source, const char* file, const char* maskFile);
int CreateImageTilesFromMemory(const void* bytes, int size, int count, int across, int down, int w, int h,
                               int* handles, int useTransparency, const void* maskBytes,
                               int maskSize);        // cuts count tiles row by row: 0, or -1 in every handle
int SetNewImageBitDepth(int bits);                   // sets the bit depth of pictures created later
int GetNewImageBitDepth();                           // returns the current setting
int SetNewBlankImageAlpha(int flag);                 // sets the blank-alpha flag of pictures created later
int GetNewBlankImageAlpha();                         // returns the current setting
int DeleteImage(int pic);                            // releases one picture
int DeleteAllImages();                               // releases every picture

// ---------------------------------------------------------------------------------------------------------
// Sound
// Volume is in hundredths of a decibel: 10000 full, 8500 = -15 dB, 0 silent.
// Without an audio device every call still works and records, but nothing is heard.
// Sound files can be read and decoded ahead, on the kit's threads while the frames go on; a later take of the
// same path and unpack gets the sound (its handle given then, as always), waiting for that one alone if it is
// not done yet, and nothing of it stays behind. A new batch ahead drops what the last one still holds. A
// sound longer than a few seconds has only those decoded at the load, and the rest read from a copy of its
// file's bytes as it plays: damage in the rest is found then.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPlayBackground = 1;  // once, in the background
constexpr int kPlayLoop = 3;        // looped until stopped

struct SoundFileAhead {  // one sound of a batch decoded ahead: a game file as ReadWholeGameFile reads it
  const char* path;
  void (*unpack)(uint8_t* bytes, size_t size);  // what the caller does to a file's bytes it reads, or nullptr
};
int LoadSoundFromMemory(const void* bytes, int size);  // decodes WAV or Ogg Vorbis: handle or -1
int DecodeGameSoundFilesAhead(const SoundFileAhead* files, int count);  // starts reading and decoding them
                                                     // ahead: 0, or -1 (nothing done: no threads)
int TakeGameSoundFileAhead(const char* path, void (*unpack)(uint8_t* bytes, size_t size));  // the handle of
                                                     // the file's sound decoded ahead, as LoadSoundFromMemory
                                                     // of its unpacked bytes gives it; -1 when none is held
                                                     // for the mixer's format now (the file could not be read,
                                                     // or its bytes do not decode): the caller loads it itself
int PlaySoundHandle(int h, int type, int restart);   // plays once (1) or looped (3); restart rewinds
int StopSoundHandle(int h);                          // stops a playing sound
int IsSoundPlaying(int h);                           // 1 while the sound plays, 0 if not, -1 for no sound
int IsSoundDamaged(int h);                           // 1 when its file was found damaged (cut short, a gap
                                                     // in its pages, a WAV header claiming more than the
                                                     // file holds) and it plays what the file holds, 0 if
                                                     // not (so far), -1 for no sound
int SetSoundFileName(int h, const char* path);       // the game path of its file, which damage or a failure
                                                     // found only as it plays names on stderr: 0, -1 for
                                                     // no sound
int SetSoundVolume(int volume, int h);               // sets a sound's volume
int DeleteSound(int h);                              // releases one sound
int DeleteAllSounds();                               // releases every sound and stops the track slot
int PlayTrackFile(const char* path, int type);       // streams a WAV or Ogg Vorbis file in the track slot;
                                                     // names one it cannot play on stderr, also when
                                                     // that is found only as it plays (it ends there)
int StopTrackFile();                                 // stops the track slot

// ---------------------------------------------------------------------------------------------------------
// Text
// The face is a Mincho face found through fontconfig, whatever name is asked. Text is Shift-JIS (CP932).
// ---------------------------------------------------------------------------------------------------------
int SetDefaultFontSize(int size);                    // sets the text size in pixels
int SetDefaultFontThickness(int thickness);          // sets the stroke weight (emboldens above the face's)
int SetDefaultFontFace(const char* name, int charset);  // asks for a face (any name gives the Mincho face)
int SetDefaultFontType(int type);                    // 2 = antialiased
int DrawTextAt(int x, int y, const char* text, int colour, int edgeColour);  // draws up to 256 bytes

// ---------------------------------------------------------------------------------------------------------
// Input
// Pad bits: 1 down, 2 left, 4 right, 8 up, button n (1-based) = 16 << (n - 1).
// A key or button pressed since the last poll of its input type reads as held in that poll even when it is
// up again, so a tap shorter than a frame is seen once; the same holds for Escape.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPadKeyAndFirst = 4097;  // keyboard plus the first pad
constexpr int kPadSecond = 2;          // the second pad

int GetPadState(int type);                           // returns the bit set of a pad

// ---------------------------------------------------------------------------------------------------------
// Movies
// ---------------------------------------------------------------------------------------------------------
int PlayMovieFile(const char* path, int scale, int skip);  // plays an MPEG movie; returns when it ends,
                                                     // the window closes or a new press skips it, at once
                                                     // for one it cannot play, naming it on stderr (the
                                                     // headless kit reads no movie)

// ---------------------------------------------------------------------------------------------------------
// Files
// Paths are the game's own: `\` becomes `/`, and a name that is missing as written is matched one
// component at a time without regard to case.
// A file the game asks for and cannot use is named on standard error, once per path for the whole run, as
// `corvane: PATH: PROBLEM` with the path as the game asked for it (with `/`); the game goes on as it does
// without the file. The reads name what is wrong with the file itself: `missing`, `unreadable` (a folder in
// its place, no permission, a read error) or `short: N of M bytes`; what its bytes make, its loader names.
// ---------------------------------------------------------------------------------------------------------
constexpr int kFileMissing = -1;     // ReadGameFile: there is no such file
constexpr int kFileUnreadable = -2;  // ReadGameFile: the file is there but cannot be read
// The problem named of a sound or track file that is damaged (cut short, a gap in its pages) but plays.
constexpr const char* kFileDamaged = "damaged: plays what it holds";

std::string ResolveGamePath(const char* path);       // returns the path to open ("" when none matches)
int ReadGameFile(const char* path, void* buffer, int size);  // reads up to size bytes over buffer: the
                                                     // count read, kFileMissing (also for a folder) or
                                                     // kFileUnreadable; names a file missing, unreadable
                                                     // or short of size
int ReadSettingsFile(const char* path, void* buffer, int size);  // reads a settings file as ReadGameFile
                                                     // does; one absent is not named (a first start has
                                                     // none), one there that is unreadable or short is
bool ReadWholeGameFile(const char* path, std::vector<uint8_t>* bytes,
                       bool mayBeAbsent = false);    // reads a whole file; names one missing (unless it
                                                     // may be absent: one of a numbered range most of
                                                     // whose numbers have no file) or unreadable
// Records read ahead: ReadGameFile's reads made on a thread of the kit's while the frames go on, into buffers
// their caller leaves alone until it takes them. Each buffer is first given its prepare (neutral contents
// under what a short or missing file leaves unread), on that thread, then read over; a null path only
// prepares. The reads are taken by a call with the very same reads (paths, buffers, sizes and prepares, in
// order), which then names their problems as ReadGameFile would, in order.
struct GameFileRead {
  const char* path;
  void* buffer;
  int size;
  void (*prepare)(void* buffer);  // or nullptr
};
int ReadGameFilesAhead(const GameFileRead* reads, int count);  // starts the reads: 0, or -1 (nothing
                                                     // done: no threads); drops a batch still held
int TakeGameFilesAhead(const GameFileRead* reads, int count);  // waits for the reads asked ahead: 0 when
                                                     // they were these reads, now done and named; -1
                                                     // otherwise (those asked ahead are dropped unnamed)
void ReportGameFile(const char* path, const char* problem);  // names path and what is wrong with it on
                                                     // standard error, the first time it is asked only
int WriteSettingsFile(const char* path, const void* buffer, int size);  // writes whole, atomically: 0/-1
int RemoveSettingsTemporaries(const char* path);     // removes the temporary files an interrupted write
                                                     // of path left beside it: the count removed
void KitSetFileLog(std::vector<std::string>* log);   // records every path opened for reading (or stops)
// Keeps (true) or lets go (false) of folder listings: while kept (the calls nest), each folder is listed once
// for the lookups of names missing as written, however many there are, instead of once for each. For loading
// many files in one go, most of them absent; a settings write forgets what was listed. 0, or -1 for a let-go
// with nothing kept (which changes nothing).
int KeepFolderListings(bool keep);

// ---------------------------------------------------------------------------------------------------------
// Random
// The game's own generator: state = state * 214013 + 2531011, result (state >> 16) & 0x7FFF.
// ---------------------------------------------------------------------------------------------------------
void SeedRandom(unsigned seed);                      // sets the generator's state
int Random();                                        // returns the next value 0..32767

// ---------------------------------------------------------------------------------------------------------
// Headless test interface
// ---------------------------------------------------------------------------------------------------------
int KitInitHeadless();                               // starts without window or audio device: 0
const uint32_t* KitFramebuffer();                    // returns the 640 x 480 pixels, top row first
uint32_t KitFramebufferHash();                       // returns a hash of the framebuffer
int KitSavePng(const char* path);                    // writes the framebuffer as PNG: 0 on success
void KitSetPadState(int type, int bits);             // sets what GetPadState reports from now on; bits
                                                     // set here are presses, seen by the next poll even
                                                     // when cleared before it
void KitSetEscapeDown(int flag);                     // sets what IsEscapeDown reports from now on (a press
                                                     // likewise)
void KitAdvanceClock(int ms);                        // moves the stepped clock forward
void KitSetMovieLength(int frames);                  // gives headless movies a length (0: return at once);
                                                     // a button newly pressed on either pad ends one early
const std::vector<std::string>& KitSoundLog();       // returns the recorded sound calls, one line each:
                                                     // "play H T R", "stop H", "volume H V",
                                                     // "track PATH", "trackstop" (also when delete-all
                                                     // empties a held track slot); recorded whenever
                                                     // there is no audio device, calls on -1 included
void KitClearSoundLog();                             // empties the sound log
