// The program's start-up, frame loop and shut-down, and the settings they read and write.
//
// Settings files (32-bit little-endian integers, relative to the working folder):
//   game.dat         windowed flag, 32-bit-colour flag; read at start only
//   config.dat       the key map, two players x ten pad-bit masks; read at start only
//   op.dat           difficulty, life setting, background detail and seven integers kept as read;
//                    read at start, written back at exit
//   dat\se\vek.dat   one story-clear flag per character id; read at start, written back at exit
#pragma once

#include <cstdint>

extern int32_t displaySettings[2];    // [0] windowed, [1] 32-bit colour; 0, 0 without game.dat
extern int32_t optionsFileImage[10];  // op.dat as read; 0-2 are replaced by the options at exit
extern int32_t cpuLevel;              // computer difficulty 0-3
extern int32_t lifeSetting;           // life setting 0-2 (0 doubles, 2 halves the life)
extern int32_t backgroundDetail;      // 1 = layered stage pictures, 0 = one plain picture
extern int32_t storyClearFlags[10];   // [id] = 1 once story mode has been finished with that fighter
extern int32_t keyMap[2][10];         // per player the pad-bit mask of each button
extern uint8_t optionsFileUnreadable;     // op.dat is there but could not be read: left as it is at exit
extern uint8_t storyClearFileUnreadable;  // the same for the story-clear file
extern uint8_t quitRequested;         // 1 = leave the frame loop; never cleared
extern double lastFrameTime;          // millisecond clock at the start of the last frame that ran
extern double sinTable[360];          // whole degrees
extern double cosTable[360];
extern int32_t fpsFrameCount;
extern int32_t fpsLastUpdate;
extern int32_t fpsTens;
extern int32_t fpsUnits;

// The screen mode game.dat asks for: 32 or 16 colour bits, and window (1) or full screen (0).
int ScreenColourBits();
int ScreenWindowed();

// The whole program: start-up, frame loop, shut-down. -1 when the kit cannot start, else 0.
int WinMain();

// The three stages of WinMain, apart so that tests can step frames between them.
int StartGame();       // everything up to the first frame; -1 when the kit cannot start
void RunFrameLoop();   // frames until the window closes or a quit is requested
void ShutDownGame();   // writes op.dat and the story-clear file back (unless unreadable), releases the kit

// One pass of the frame loop: nothing at all until 17 ms have passed since the last frame started.
void RunFrame();
// Requests the quit while Escape is down.
void PollSystemKeys();
// Counts frames and draws the frame rate's last two digits at the top of the screen.
void DrawFpsCounter();
