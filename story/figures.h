// The figures who speak in story mode: the portrait each shows (an entry of portraitImages) and the name
// its band shows above the lines. The battle loads a portrait only for the fighters of the fight.
#pragma once

constexpr int kPortraitTolvar = 0;
constexpr int kPortraitPova = 1;     // tolvar's apprentice
constexpr int kPortraitDorran = 2;   // pellow's guardian
constexpr int kPortraitPellow = 3;
constexpr int kPortraitSennit = 4;
constexpr int kPortraitKestle = 5;   // speaks for dunmor
constexpr int kPortraitDunmor = 6;
constexpr int kPortraitMirrak = 7;
constexpr int kPortraitWendo = 8;    // mirrak's raven
constexpr int kPortraitMallek = 9;
constexpr int kPortraitTissel = 10;
constexpr int kPortraitOstrel = 11;
constexpr int kPortraitGarvin = 12;
constexpr int kPortraitHarrov = 13;  // only in the intermission

constexpr char kNameTolvar[] = "Tolvar";
constexpr char kNamePova[] = "Pova";
constexpr char kNameDorran[] = "Dorran";
constexpr char kNamePellow[] = "Pellow";
constexpr char kNameSennit[] = "Sennit";
constexpr char kNameKestle[] = "Kestle";
constexpr char kNameDunmor[] = "Dunmor";
constexpr char kNameMirrak[] = "Mirrak";
constexpr char kNameWendo[] = "Wendo";
constexpr char kNameMallek[] = "Mallek";
constexpr char kNameTissel[] = "Tissel";
constexpr char kNameOstrel[] = "Ostrel";
constexpr char kNameGarvin[] = "Garvin";
constexpr char kNameHarrov[] = "Harrov";
