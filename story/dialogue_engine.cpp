// The page machine, the typing and the drawing that every story dialogue shares.
#include <cstring>

#include "common/match_state.h"
#include "common/battle_images.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"
#include "story/dialogue.h"

namespace {

constexpr int kPlayBackground = 1;
constexpr int kSoundStageMusic = 0;
constexpr int kMusicUnderVoices = 8500;  // 15 dB down, so the voices carry over the stage music
constexpr int kPostFightLinesStart = 780;
constexpr int kPostFightLinesLast = 799;
constexpr int kDarkenOpacity = 128;

// Where each band's portrait, name and lines stand: the upper band's portrait at its left end, the lower
// band's mirrored at its right end, so both speakers face the middle of the screen.
struct BandLayout {
  int top, bottom;
  int portraitLeft, portraitRight, portraitMirror;
  int textX, nameY, firstLineY;
};
constexpr BandLayout kBands[kDialogueSides] = {
    {74, 206, 0, 132, 0, 176, 80, 105},
    {274, 406, 508, 640, 1, 8, 280, 305},
};
constexpr int kLineSpacing = 25;

void StartPage(const DialoguePage& page) {
  if (page.voice != nullptr) PlayTrackFile(page.voice, kPlayBackground);
  dialoguePageStarted = 1;
  if (page.portrait != kNoPortrait) dialoguePortrait[page.side] = page.portrait;
  for (int k = 0; k < kDialogueLines; ++k) std::memset(dialogueText[k][page.side], 0, kDialogueLineBytes);
}

// The typed part of a line into its row: the first `count` bytes of the line as a 256-byte field, the
// zero bytes behind the text included, never past the row.
void CopyTyped(char* row, const char* line, int count) {
  if (count <= 0) return;
  std::strncpy(row, line, static_cast<size_t>(count < kDialogueLineBytes ? count : kDialogueLineBytes));
}

void ShowPage(const DialoguePage& page) {
  dialogueSide = page.side;
  if (dialoguePageStarted == 0) StartPage(page);
  for (int k = 0; k < kDialogueLines && page.lines[k] != nullptr; ++k) {
    CopyTyped(dialogueText[k][page.side], page.lines[k], dialogueReveal[k]);
  }
  std::strncpy(dialogueText[kDialogueNameRow][page.side], page.speaker, kDialogueLineBytes);
}

void Darken(const BandLayout& band, int picture) {
  SetDrawBrightness(0, 0, 0);
  SetBlendMode(kBlendAlpha, kDarkenOpacity);
  DrawScreenImage(0, band.top, 640, band.bottom, picture, 1, 0);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(kBlendNone, 0);
}

void DrawBand(int side, int colour) {
  const BandLayout& band = kBands[side];
  if (dialoguePortrait[side] >= 0) {
    DrawScreenImage(band.portraitLeft, band.top, band.portraitRight, band.bottom,
                    PortraitImageHandle(dialoguePortrait[side]), 1, band.portraitMirror);
  }
  DrawTextAt(band.textX, band.nameY, dialogueText[kDialogueNameRow][side], colour, 0);
  for (int k = 0; k < kDialogueLines; ++k) {
    DrawTextAt(band.textX, band.firstLineY + kLineSpacing * k, dialogueText[k][side], colour, 0);
  }
}

// One line's typing step; the line that reaches the end of its typing starts the next.
void TypeLine(int k) {
  const bool started = k == 0 || dialogueReveal[k] > 0;
  if (!started || dialogueReveal[k] >= kRevealMax) return;
  dialogueReveal[k] += kRevealStep;
  if (dialogueReveal[k] == kRevealMax && k + 1 < kDialogueLines) dialogueReveal[k + 1] = kRevealStep;
}

}  // namespace

void RunDialogueScript(const DialogueScript& script, void (*endAction)()) {
  if (dialoguePage >= 0 && dialoguePage < script.pageCount) ShowPage(script.pages[dialoguePage]);
  if (dialoguePage >= script.pageCount) {
    StopTrackFile();
    endAction();
  }
}

void TypeAndTurnDialoguePage() {
  if (TakeButtonPress(0, 0) == 1) {
    if (dialogueReveal[kDialogueLines - 1] < kRevealMax) {
      for (int& n : dialogueReveal) n = kRevealAll;
    } else {
      dialoguePage += 1;
      dialoguePageStarted = 0;
      for (int& n : dialogueReveal) n = 0;
    }
  }
  for (int k = 0; k < kDialogueLines; ++k) TypeLine(k);
}

void DrawDialogueBands(int darkenPicture) {
  const int colour = MakeColor(255, 255, 255);
  DrawBand(kUpperBand, colour);
  if (dialogueSide == kLowerBand) Darken(kBands[kUpperBand], darkenPicture);
  DrawBand(kLowerBand, colour);
  if (dialogueSide == kUpperBand) Darken(kBands[kLowerBand], darkenPicture);
}

void TickDialogue() {
  if (battlePhaseTimer == kPhaseDialogue) {
    TypeAndTurnDialoguePage();
  } else if (koTimer >= kPostFightLinesStart && koTimer <= kPostFightLinesLast) {
    SetSoundVolume(kMusicUnderVoices, sceneSounds[kSoundStageMusic]);
    TypeAndTurnDialoguePage();
  }
}
