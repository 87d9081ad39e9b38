// The move-request queue and the stick-command progress that player control, the fighters' request
// handlers and their recognisers share.
//
// The move-request queue holds per player 30 requested move numbers (the character's own numbering; -1
// empty). Slot 0 is this control frame's request; after the handlers the row moves up one slot, so a
// request made in frame N sits in slot k in frame N + k. The handlers start requests from slots 19..1
// (29..1 while the current attack allows an early cancel), never from slot 0, so a press starts a move one
// control frame later at the earliest and stays eligible for 19 control frames (29).
#pragma once

#include <cstdint>

#include "common/fighter_record.h"

constexpr int kMoveQueueLength = 30;
constexpr int kMoveQueueScan = 19;       // oldest slot a normal scan reaches
constexpr int kMoveQueueScanEarly = 29;  // the same while the current attack has earlyCancel
constexpr int kNoRequest = -1;

constexpr int kButtonPause = 5;

extern int32_t moveRequestQueue[kPlayerCount][kMoveQueueLength];

// Empties slots 1-29 of the player's row (slot 0 is reset before every control frame anyway).
void ClearMoveRequestQueue(int player);
// Empties the whole row, slot 0 included.
void ClearWholeMoveRequestQueue(int player);

// Per player the progress of each stick sequence of its character's recogniser (entry c - 1 for motion
// command c); an entry set to 0 from outside restarts that command's recognition.
constexpr int kMotionProgressLength = 40;
extern int32_t motionProgress[kPlayerCount][kMotionProgressLength];
