// Dunmor's story: the talk before each of his fights; kestle speaks for him in the upper band.
#include "story/figures.h"
#include "story/pre_fight_scripts.h"

namespace {

// clang-format off
// side  portrait  voice (none: the last one plays on)  speaker  lines
constexpr DialoguePage kDunmorAgainstTolvar[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_004.ogg", kNameKestle,
   {"\"Dunmor, that one has a bow.\""}},
  {kLowerBand, kPortraitPova, "wave\\pova\\scenario\\s_022.ogg", kNamePova,
   {"\"Master, the big one is staring.",
    " Should we wave? Is waving safe?\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_005.ogg", kNameKestle,
   {"\"Waving is fine. Fighting is not.\""}},
  {kLowerBand, kPortraitPova, "wave\\pova\\scenario\\s_023.ogg", kNamePova,
   {"\"But Master always fights. That is",
    " sort of his whole thing, sir.",
    " Sorry in advance for the arrows.\""}},
};
// Dorran speaks for Pellow in the lower band, and Kestle answers in the upper band. Pellow has no
// page, so the talk ends after just these two pages.
constexpr DialoguePage kDunmorAgainstPellow[] = {
  {kLowerBand, kPortraitDorran, "wave\\dorran\\scenario\\s_021.ogg", kNameDorran,
   {"\"Giant, my lady wishes to pass.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_007.ogg", kNameKestle,
   {"\"Dunmor wishes she would not.",
    " He is shy around magic, you see.\""}},
};
// Five pages alternate between the bands, with Kestle opening and closing, and her middle page
// holds four lines. Every page in this file has its own voice path, so no clip carries over a
// turn.
constexpr DialoguePage kDunmorAgainstSennit[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_010.ogg", kNameKestle,
   {"\"Dunmor, the swordswoman again.\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_027.ogg", kNameSennit,
   {"\"Move the bear, boy.",
    " My path is up that stair.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_011.ogg", kNameKestle,
   {"\"He is not a bear. He is my friend.",
    " And he has guarded this stair for",
    " longer than you have held a sword.",
    " He does not move for anyone.\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_028.ogg", kNameSennit,
   {"\"Then he falls over.",
    " Either way, I go up.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_012.ogg", kNameKestle,
   {"\"Dunmor, you heard her.",
    " Show her what falling over means.\""}},
};
// Mirrak, player two, opens in the lower band. The four pages then alternate and end on Kestle's
// upper page.
constexpr DialoguePage kDunmorAgainstMirrak[] = {
  {kLowerBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_017.ogg", kNameMirrak,
   {"\"What a large and sturdy doll.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_001.ogg", kNameKestle,
   {"\"He is not a doll. Back off.\""}},
  {kLowerBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_018.ogg", kNameMirrak,
   {"\"Oh, but I could stitch him so well.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_002.ogg", kNameKestle,
   {"\"Dunmor, she is going to stick",
    " pins in you. Do not let her.\""}},
};
// This is the longest script here, at nine pages. Mallek and Tissel share the lower band, so where
// two lower pages follow one another, that band's portrait and name change at the turn while the
// upper band keeps Kestle's. It is reached at index 5 of Dunmor's row, when player two is the
// pair.
constexpr DialoguePage kDunmorAgainstPair[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_022.ogg", kNameKestle,
   {"\"Those two again. Dunmor, stay",
    " calm. Deep breaths. Remember what",
    " happened to the last gate.\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_026.ogg", kNameMallek,
   {"\"The giant and his little voice.",
    " We have a gift for you, boy.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_023.ogg", kNameKestle,
   {"\"We want no gifts from you.\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_027.ogg", kNameMallek,
   {"\"Pity, it is a lovely gift. A",
    " bright lamp that never goes out,",
    " and a giant to light it with.",
    " Tissel, fetch the matches.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_024.ogg", kNameKestle,
   {"\"Dunmor, they want to burn you!",
    " Do not let them get close.\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_026.ogg", kNameTissel,
   {"\"Hold still, big one. Just a",
    " little spark, right on the nose.",
    " It will not hurt. For long.\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_028.ogg", kNameMallek,
   {"\"It will hurt. It will hurt",
    " quite a lot. But it will make a",
    " beautiful light for the stair.\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_027.ogg", kNameTissel,
   {"\"And we do love a pretty light.",
    " Brother, take the left side.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_025.ogg", kNameKestle,
   {"\"Dunmor, never mind the gate.",
    " Knock them both down. Now!\""}},
};
// Four pages alternate between Kestle and Ostrel; Ostrel's first page and Kestle's second each run
// four lines.
constexpr DialoguePage kDunmorAgainstOstrel[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_019.ogg", kNameKestle,
   {"\"Dunmor, that is him. The one who",
    " rang the bell that hurt your ears.\""}},
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_037.ogg", kNameOstrel,
   {"\"The giant and his keeper. You",
    " came a long way to be angry at a",
    " bell. Bells cannot be hurt, child.",
    " I am not so lucky.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_020.ogg", kNameKestle,
   {"\"He does not want to hurt you.",
    " He wants the ringing to stop.",
    " Every night it rings in his head.",
    " Make it stop, and we go home.\""}},
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_038.ogg", kNameOstrel,
   {"\"I cannot stop it. But perhaps",
    " he can. Show me his strength.\""}},
};
// Garvin opens and closes in the lower band, with a single Kestle page between.
constexpr DialoguePage kDunmorAgainstGarvin[] = {
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_035.ogg", kNameGarvin,
   {"\"Finally, a man my own size!",
    " I have been waiting for this, big",
    " lad. No tricks, no spells, only",
    " fists. Let us see who breaks first.\""}},
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_017.ogg", kNameKestle,
   {"\"Dunmor does not like shouting,",
    " and you shout a lot. He will make",
    " you stop shouting. Politely.\""}},
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_036.ogg", kNameGarvin,
   {"\"Ha! I like this one!",
    " Come on, big lad! Come on!\""}},
};
// clang-format on

}  // namespace

// This is Dunmor's pre-fight row, indexed by player two's id. For example, Dunmor against Ostrel
// (6) reads entry 6, kDunmorAgainstOstrel. The empty entry at Dunmor's own id, 3, has no pages, so
// in RunPreFightDialogue it ends at once. ReleaseTheFight then sets battlePhaseTimer to
// kPhaseCountdown, and the fight starts with no talk.
const DialogueScript kDunmorPreFightScripts[kCharacterCount] = {
    Script(kDunmorAgainstTolvar),
    Script(kDunmorAgainstPellow),
    Script(kDunmorAgainstSennit),
    {},  // no talk in the mirror match
    Script(kDunmorAgainstMirrak),
    Script(kDunmorAgainstPair),
    Script(kDunmorAgainstOstrel),
    Script(kDunmorAgainstGarvin),
};
