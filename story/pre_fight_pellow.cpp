// Pellow's story: the talk before each of her fights, dorran beside her in the upper band.
#include "story/figures.h"
#include "story/pre_fight_scripts.h"

namespace {

// clang-format off
// side  portrait  voice (none: the last one plays on)  speaker  lines
constexpr DialoguePage kPellowAgainstTolvar[] = {
  {kLowerBand, kPortraitPova, "wave\\pova\\scenario\\s_024.ogg", kNamePova,
   {"\"Out of the way, we are on a job!\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_004.ogg", kNameDorran,
   {"\"My lady goes where she pleases.\""}},
  {kLowerBand, kPortraitPova, "wave\\pova\\scenario\\s_025.ogg", kNamePova,
   {"\"Then she pleases to get in our way.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_005.ogg", kNameDorran,
   {"\"Hold your tongue, child. The lady",
    " Pellow has business up at the Spire too.\""}},
  {kLowerBand, kPortraitPova, "wave\\pova\\scenario\\s_026.ogg", kNamePova,
   {"\"Master says everyone does lately.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_006.ogg", kNameDorran,
   {"\"Then let your master prove his",
    " right to the road. My lady will not.\""}},
};
// In Pellow's row the upper band holds two speakers: Dorran speaks for her on most pages, and
// Pellow has her own portrait, name and clip folder. The portrait and name fields, not the band,
// decide who is shown. Against Sennit, Pellow herself speaks only on the last page, after four
// pages that alternate between Dorran and Sennit.
constexpr DialoguePage kPellowAgainstSennit[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_011.ogg", kNameDorran,
   {"\"Swordswoman! Lower that blade.\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_038.ogg", kNameSennit,
   {"\"I lower it for no one.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_012.ogg", kNameDorran,
   {"\"Then you face the lady Pellow.",
    " Her spells are no garden tricks.\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_039.ogg", kNameSennit,
   {"\"I have cut through spells before.",
    " Yours will part like wet paper.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_002.ogg", kNamePellow,
   {"\"Wet paper burns too, you know.",
    " Shall we find out who is right?\""}},
};
// Kestle speaks for Dunmor in the lower band, as in the other rows' Dunmor scripts. Dorran answers
// every time and Pellow is silent, so the four pages alternate lower and upper, and Dorran's clips
// s_008 and s_009 follow Kestle's s_031 and s_032.
constexpr DialoguePage kPellowAgainstDunmor[] = {
  {kLowerBand, kPortraitKestle, "wave\\kestle\\scenario\\s_031.ogg", kNameKestle,
   {"\"Stop. Dunmor guards this gate, and",
    " Dunmor does not let sorcerers pass.",
    " He had a bad week with the last one.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_008.ogg", kNameDorran,
   {"\"My lady is no common sorcerer.",
    " We ask passage, nothing more.\""}},
  {kLowerBand, kPortraitKestle, "wave\\kestle\\scenario\\s_032.ogg", kNameKestle,
   {"\"Everyone asks for nothing more,",
    " and then the gate is gone. Dunmor,",
    " crack your knuckles. Gently.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_009.ogg", kNameDorran,
   {"\"My lady, I fear gently will not",
    " be how this goes. Please take care.\""}},
};
// At three pages this is the shortest script in the row: Dorran, then the raven Wendo in the lower
// band, then Dorran again. Neither Pellow nor Mirrak gets a page.
constexpr DialoguePage kPellowAgainstMirrak[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_001.ogg", kNameDorran,
   {"\"Who draws circles on our road?\""}},
  {kLowerBand, kPortraitWendo, "wave\\wendo\\scenario\\s_019.ogg", kNameWendo,
   {"\"The witch Mirrak, and her raven!\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_002.ogg", kNameDorran,
   {"\"A witch and a bird. My lady,",
    " allow me to stay out of the way.\""}},
};
// Against the pair both bands hold two speakers. Dorran and Pellow speak back to back in the upper
// band, and the lower band switches between Mallek and Tissel. The result is runs of same-side
// pages with different portraits. At eight pages this is the longest script in the row.
constexpr DialoguePage kPellowAgainstPair[] = {
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_029.ogg", kNameMallek,
   {"\"Oh, a little mage. How sweet.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_024.ogg", kNameDorran,
   {"\"Mind your manners, lamplighter.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_010.ogg", kNamePellow,
   {"\"It is fine, Dorran. They are",
    " only jealous of my far prettier hat, so.\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_028.ogg", kNameTissel,
   {"\"Jealous? Of that? Brother, she",
    " thinks we care about hats. We only",
    " care about lamps, and she is about",
    " to put one of them out. Get her!\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_025.ogg", kNameDorran,
   {"\"My lady, two at once. Be careful!\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_030.ogg", kNameMallek,
   {"\"Careful will not save her.",
    " Nothing in these halls can.\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_029.ogg", kNameTissel,
   {"\"Stop gloating and help me, brother.",
    " The mage is already moving.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_026.ogg", kNameDorran,
   {"\"My lady, end this quickly.",
    " I do not like their smoke at all.\""}},
};
// Five of the six pages sit in the upper band, with Dorran and Pellow talking between themselves.
// Ostrel appears only on the closing page, in the lower band. Dorran's clips s_021 to s_023 and
// Pellow's s_007 and s_008 interleave in order.
constexpr DialoguePage kPellowAgainstOstrel[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_021.ogg", kNameDorran,
   {"\"My lady, this is the top of it.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_007.ogg", kNamePellow,
   {"\"It feels colder than I hoped.",
    " And the bell is so quiet now.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_022.ogg", kNameDorran,
   {"\"It waits for you. Whoever stands",
    " in that light is the one who rang it.",
    " Stay close to the wall, my lady.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_008.ogg", kNamePellow,
   {"\"I am not afraid, Dorran.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_023.ogg", kNameDorran,
   {"\"I know. That is what frightens me.",
    " There he is. Ostrel, the keeper.\""}},
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_039.ogg", kNameOstrel,
   {"\"You came far, little mage.",
    " Let me see if it was worth it.\""}},
};
// Garvin speaks in the lower band here because he is player two; his own row shows him in the
// upper band. His clips s_037 and s_038 differ from every clip his own row uses.
constexpr DialoguePage kPellowAgainstGarvin[] = {
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_037.ogg", kNameGarvin,
   {"\"A child and her old nurse!",
    " Who let you up my mountain?\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_017.ogg", kNameDorran,
   {"\"Your mountain? Nobody owns stone.\""}},
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_038.ogg", kNameGarvin,
   {"\"I own whatever I stand on!\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_018.ogg", kNameDorran,
   {"\"Then you own very little, sir.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_006.ogg", kNamePellow,
   {"\"Dorran, do not make him angry.",
    " Oh. Too late. He is already angry.",
    " Well, I suppose I fight him now.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_019.ogg", kNameDorran,
   {"\"Strike fast, my lady. Strike fast!\""}},
};
// clang-format on

}  // namespace

// Indexed by opponent id. Pellow's own id is the second slot, so the empty script,
// value-initialised by {}, sits there, and the Garvin script comes last. Moving an entry changes
// which opponent it plays against, so the order must track the ids. Eight initialisers are listed
// for the row the header declares with kCharacterCount slots.
const DialogueScript kPellowPreFightScripts[kCharacterCount] = {
    Script(kPellowAgainstTolvar),
    {},  // no talk in the mirror match
    Script(kPellowAgainstSennit),
    Script(kPellowAgainstDunmor),
    Script(kPellowAgainstMirrak),
    Script(kPellowAgainstPair),
    Script(kPellowAgainstOstrel),
    Script(kPellowAgainstGarvin),
};
