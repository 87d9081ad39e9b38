// The pre-fight talk of every pairing: one row per player one's fighter, one script per player two's id
// (none for the fighter's own id). Player one's side speaks in the upper band, the opponent's in the lower.
#pragma once

#include "common/fighter_record.h"
#include "story/dialogue.h"

extern const DialogueScript kTolvarPreFightScripts[kCharacterCount];
extern const DialogueScript kPellowPreFightScripts[kCharacterCount];
extern const DialogueScript kSennitPreFightScripts[kCharacterCount];
extern const DialogueScript kDunmorPreFightScripts[kCharacterCount];
extern const DialogueScript kMirrakPreFightScripts[kCharacterCount];
extern const DialogueScript kOstrelPreFightScripts[kCharacterCount];
extern const DialogueScript kGarvinPreFightScripts[kCharacterCount];
