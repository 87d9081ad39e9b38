// The intermission's two talks, which the scene runs once a frame: the first after the second story win,
// the second after the fifth. Each stops its voice at its end and starts the scene's closing fade.
#pragma once

#include "story/dialogue.h"

extern const DialogueScript kIntermissionOne;
extern const DialogueScript kIntermissionTwo;

void IntermissionScriptOne();
void IntermissionScriptTwo();
// The scene's frame drawn: its picture, the bands, this frame's page of the stage's talk, the fade.
void DrawIntermission();
