// The way into a fight that a player takes, on the placeholder asset tree: start-up, the title's
// versus-computer item, both fighters chosen on the select screen, the VS screen loading the battle's
// pictures and sprite sheets, and the battle's first frame. Player one may be handed to the computer too,
// so the fight plays itself out.
//
//   GameHarness game;
//   ASSERT_TRUE(EnterComputerFight(game, kCharacterTolvar, 7, true));
//   while (sceneIndex == kSceneBattle) game.Frame();
#pragma once

#include "tests/support/harness.h"

// Copies the placeholder tree the build makes into the harness's working folder and writes op.dat with
// difficulty 1, the given life setting and full background detail; then starts the game, seeds the random
// generator in place of the time and drives the front end into the battle, with player one played by the
// computer when computerPlaysOne is set. False when a scene did not come.
// prepare, when given, runs once the tree is in place and before the game starts (to replace files in it).
bool EnterComputerFight(GameHarness& game, int characterId, unsigned seed, bool computerPlaysOne, int life = 2,
                        void (*prepare)(GameHarness&) = nullptr);
// The same through another of the title's play items (versus computer or training).
bool EnterFight(GameHarness& game, int titleItem, int characterId, unsigned seed, bool computerPlaysOne,
                int life = 2, void (*prepare)(GameHarness&) = nullptr);

// The recorded fight's player one (seed 7, tolvar against the computer's tolvar): right held and the four
// attack buttons pressed in turn, each held two frames and the next pressed six frames after; nothing
// once the knock-out sequence has begun.
constexpr unsigned kRecordedFightSeed = 7;
int RecordedFightPad(int battleFrame);
