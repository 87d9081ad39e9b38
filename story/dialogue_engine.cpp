// The page machine, the typing and the drawing that every story dialogue shares.
#include <cstring>

#include "common/match_state.h"
#include "common/battle_images.h"
#include "common/fighter_record.h"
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
constexpr int kBandOpacity = 160;
constexpr int kDarkenOpacity = 128;

// "ＭＳ 明朝" in Shift-JIS: the face the dialogue is drawn in.
constexpr char kDialogueFontFace[] = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
constexpr int kShiftJisCharset = 1;
constexpr int kFontAntialiased = 2;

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

bool Beaten(int characterId) {
  if (characterId < 0 || characterId >= kCharacterCount) return false;
  return fighters[0].beatenOpponents[characterId] != 0;
}

}  // namespace

void ClearDialogueState() {
  std::memset(dialogueText, 0, sizeof dialogueText);
  dialoguePortrait[kUpperBand] = -1;
  dialoguePortrait[kLowerBand] = -1;
  for (int& n : dialogueReveal) n = 0;
  dialoguePage = 0;
  // Every dialogue ends with a page turn, which leaves this 0; cleared here as well, so the first page of
  // the next talk starts its voice and portrait whatever ended the last one.
  dialoguePageStarted = 0;
}

void SetDialogueFont() {
  SetDefaultFontSize(20);
  SetDefaultFontThickness(8);
  SetDefaultFontFace(kDialogueFontFace, kShiftJisCharset);
  SetDefaultFontType(kFontAntialiased);
}

void RunDialogueScript(const DialogueScript& script, void (*endAction)()) {
  // Each page sees the page number as the pages before it left it, so passed-over pages fall through.
  for (int p = 0; p < script.pageCount; ++p) {
    if (dialoguePage != p) continue;
    const DialoguePage& page = script.pages[p];
    if (Beaten(page.skipIfBeaten)) {
      dialoguePage += 1;
      continue;
    }
    ShowPage(page);
  }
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

void DrawDialogueBars(int picture) {
  SetDrawBrightness(0, 0, 0);
  DrawScreenImage(0, 0, 640, 40, picture, 1, 0);
  DrawScreenImage(0, 440, 640, 480, picture, 1, 0);
  SetDrawBrightness(255, 255, 255);
}

void DrawDialogueBandBacks(int picture, int upperLeft, int upperRight, int lowerLeft, int lowerRight) {
  SetDrawBrightness(0, 0, 0);
  SetBlendMode(kBlendAlpha, kBandOpacity);
  DrawScreenImage(upperLeft, kBands[kUpperBand].top, upperRight, kBands[kUpperBand].bottom, picture, 1, 0);
  DrawScreenImage(lowerLeft, kBands[kLowerBand].top, lowerRight, kBands[kLowerBand].bottom, picture, 1, 0);
  SetBlendMode(kBlendNone, 0);
  SetDrawBrightness(255, 255, 255);
}

void DrawDialogueBands(int darkenPicture) {
  const int colour = MakeColor(255, 255, 255);
  DrawBand(kUpperBand, colour);
  if (dialogueSide == kLowerBand) Darken(kBands[kUpperBand], darkenPicture);
  DrawBand(kLowerBand, colour);
  if (dialogueSide == kUpperBand) Darken(kBands[kLowerBand], darkenPicture);
}

const DialogueScript* PairingScript(const DialogueScript* const (&rows)[kCharacterCount], int playerOneId,
                                    int playerTwoId) {
  if (playerOneId < 0 || playerOneId >= kCharacterCount || playerTwoId < 0 || playerTwoId >= kCharacterCount)
    return nullptr;
  const DialogueScript* row = rows[playerOneId];
  if (row == nullptr || row[playerTwoId].pageCount == 0) return nullptr;
  return &row[playerTwoId];
}

void TickDialogue() {
  if (battlePhaseTimer == kPhaseDialogue) {
    TypeAndTurnDialoguePage();
  } else if (koTimer >= kPostFightLinesStart && koTimer <= kPostFightLinesLast) {
    SetSoundVolume(kMusicUnderVoices, sceneSounds[kSoundStageMusic]);
    TypeAndTurnDialoguePage();
  }
}
