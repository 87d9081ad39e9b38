// Bringing a fight to its first frame: the battle's data initialiser (records, data tables, battle state),
// its sound initialiser, and the three picture stages the VS screen runs while its portraits slide in.
#pragma once

// Data initialiser of the battle scene: resets the battle's state, reads both fighters' data files and
// sets up both records from the chosen characters and the options. Also run by the training menu's
// restart, which keeps the loaded pictures and sounds.
void InitBattleData();

// The parts of InitBattleData that touch only the records and the data tables, in the order it runs them.
void LoadBattleDataFiles();   // frame, box, effect-layer and throw tables of both players (and pairs)
void SetUpFighterRecords();   // both records (and a pair's second figure) from ids and options
// Starts reading the tables LoadBattleDataFiles reads, for the fighters chosen now, on a thread of the kit's
// while the VS screen's frames go on; LoadBattleDataFiles then takes them, the same tables read from the same
// files, when the fighters are still these. The tables are the kit's until then: nothing else reads them
// before the fight.
void ReadBattleDataFilesAhead();

// Sound initialiser of the battle scene: the battle sound table, both voice sets, the stage music, and in
// story mode the pre-fight music.
void LoadBattleSounds();
// Starts decoding every sound LoadBattleSounds will load while the VS screen's frames go on; it then takes
// those sounds, read from the same files, when the battle begins.
void DecodeBattleSoundsAhead();

// Picture stages, called by the VS screen: the shared pictures on its first frame, then each player's
// sprite sheet and effect pictures as its portrait arrives (player one also loads all throw pictures).
void LoadBattleImages();
// Starts decoding what LoadBattleImages will load for a battle on this stage (with the fighters and modes
// already chosen) while the scene before the VS screen fades out; the change into the VS screen keeps it.
void DecodeBattleImagesAhead(int stage);
void LoadPlayerOneAssets();
void LoadPlayerTwoAssets();
// Starts decoding a player's sprite sheet, or with secondFigure a pair's second figure's (nothing for another
// fighter), while the VS screen's frames go on; the player's stage then takes those pictures, read from the
// same files, at its own point.
void DecodePlayerSheetAhead(int player, bool secondFigure);
// The same for a player's effect pictures, and for player one also the throw pictures of both.
void DecodePlayerPicturesAhead(int player);
