// The lines after every won story fight: one row per winner, player one, one script per beaten fighter,
// player two (none for the winner's own id).
#pragma once

#include "common/fighter_record.h"
#include "story/dialogue.h"

extern const DialogueScript kTolvarPostFightScripts[kCharacterCount];
extern const DialogueScript kPellowPostFightScripts[kCharacterCount];
extern const DialogueScript kSennitPostFightScripts[kCharacterCount];
extern const DialogueScript kDunmorPostFightScripts[kCharacterCount];
extern const DialogueScript kMirrakPostFightScripts[kCharacterCount];
extern const DialogueScript kOstrelPostFightScripts[kCharacterCount];
extern const DialogueScript kGarvinPostFightScripts[kCharacterCount];
