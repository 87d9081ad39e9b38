// The lines after a won story fight: by the winner, player one, and the fighter beaten, player two. The
// winner's side speaks in the upper band; a few of the beaten speak back in the lower.
#include "story/figures.h"
#include "story/post_fight_scripts.h"

namespace {

// clang-format off
// side  portrait  voice (none: the last one plays on)  speaker  lines
constexpr DialoguePage kTolvarBeatPellow[] = {
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_010.ogg", kNamePova,
   {"\"She fought well, Master.",
    " Do you think she is all right?\""}},
};
// Tolvar speaks for himself here rather than through Pova. This entry sits at Sennit's slot, index
// 2, of Tolvar's row.
constexpr DialoguePage kTolvarBeatSennit[] = {
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_004.ogg", kNameTolvar,
   {"\"Your blade is quick.",
    " My arrows were quicker today.\""}},
};
// One Pova page with her own clip. It is reached at index 3 of Tolvar's row, when Dunmor is the
// beaten fighter.
constexpr DialoguePage kTolvarBeatDunmor[] = {
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_007.ogg", kNamePova,
   {"\"We crossed the bridge!",
    " Sorry about your knuckles, sir.\""}},
};
// With a single page, the script is over once that page is turned, and the battle is then let fade
// out.
constexpr DialoguePage kTolvarBeatMirrak[] = {
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_004.ogg", kNamePova,
   {"\"No curses on us, I hope?",
    " Master, check my hat. Please.\""}},
};
// The pair's slot is index 5. The pair has no row of its own, but each winner's row still needs an
// entry for beating them.
constexpr DialoguePage kTolvarBeatPair[] = {
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_018.ogg", kNamePova,
   {"\"The lamps are still lit.",
    " Master, let us go before they wake.\""}},
};
// Three lines on one page. Each line after the first opens with a space, and only the last closes
// the quote, so the lines read as one speech.
constexpr DialoguePage kTolvarBeatOstrel[] = {
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_009.ogg", kNameTolvar,
   {"\"The bell is quiet now.",
    " I will take the weight you held.",
    " Go and rest, keeper.\""}},
};
// Both pages sit in the upper band. When the page turns, that band's portrait and name switch from
// Tolvar to Pova, and her clip starts in place of his.
constexpr DialoguePage kTolvarBeatGarvin[] = {
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_007.ogg", kNameTolvar,
   {"\"Talk was not needed after all.\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_016.ogg", kNamePova,
   {"\"He is snoring, Master.",
    " Shall we leave him a blanket?\""}},
};
// Dorran's sentence is split mid-phrase across two lines. That split is fixed here in the data, so
// rewording a line means rechecking where it breaks.
constexpr DialoguePage kPellowBeatTolvar[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_007.ogg", kNameDorran,
   {"\"A fine shot, hunter, but my",
    " lady's spell was finer still.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_001.ogg", kNamePellow,
   {"\"Come on, Dorran.",
    " The Spire will not wait for us.\""}},
};
// Dorran's page has one line and Pellow's has two; pages in one script need not match in line
// count.
constexpr DialoguePage kPellowBeatSennit[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_013.ogg", kNameDorran,
   {"\"Paper burns, as my lady said.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_003.ogg", kNamePellow,
   {"\"I did say it, didn't I?",
    " Dorran, write that one down.\""}},
};
// Pellow's page has no voice of its own, so Dorran's clip from the page before plays on under her
// lines. Giving her page a path would start a new clip at the turn instead.
constexpr DialoguePage kPellowBeatDunmor[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_010.ogg", kNameDorran,
   {"\"The gate stands open, my lady.\""}},
  {kUpperBand, kPortraitPellow, nullptr, kNamePellow,
   {"\"Thank you, big one.",
    " I am sorry about the gate.\""}},
};
// Only Dorran speaks; Pellow, the winner, has no page after beating Mirrak.
constexpr DialoguePage kPellowBeatMirrak[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_003.ogg", kNameDorran,
   {"\"The witch flew off, my lady.",
    " Her bird too, still cursing.\""}},
};
// Three upper-band pages, with Dorran at both ends. Each page has its own clip: s_027, then
// Pellow's, then s_028.
constexpr DialoguePage kPellowBeatPair[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_027.ogg", kNameDorran,
   {"\"The smoke clears, my lady.\""}},
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_011.ogg", kNamePellow,
   {"\"Their lamps were pretty,",
    " though. I almost miss them.\""}},
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_028.ogg", kNameDorran,
   {"\"Let us not miss them too much.\""}},
};
// Pellow speaks alone in three lines; this is the only page in her row that shows her portrait
// alone.
constexpr DialoguePage kPellowBeatOstrel[] = {
  {kUpperBand, kPortraitPellow, "wave\\pellow\\scenario\\s_009.ogg", kNamePellow,
   {"\"The bell called my name, so",
    " I answered it. Now I know why.",
    " I will keep the seal, keeper.\""}},
};
// Dorran speaks alone again, in two lines.
constexpr DialoguePage kPellowBeatGarvin[] = {
  {kUpperBand, kPortraitDorran, "wave\\dorran\\scenario\\s_020.ogg", kNameDorran,
   {"\"He owns a little less stone",
    " now, I think. Well done, my lady.\""}},
};
// Each of Sennit's pages runs four short lines, the most that any page in this file holds.
constexpr DialoguePage kSennitBeatTolvar[] = {
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_004.ogg", kNameSennit,
   {"\"Follow me no further.",
    " Take your boy home, hunter.",
    " The stair is mine.",
    " Mine alone.\""}},
};
// The same four-line shape, under Sennit's own portrait and name.
constexpr DialoguePage kSennitBeatPellow[] = {
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_009.ogg", kNameSennit,
   {"\"You listened at last.",
    " Good. Go home, little mage.",
    " Dorran will be worried.",
    " So will your hat.\""}},
};
// A single page; neither Dunmor nor Kestle answers her.
constexpr DialoguePage kSennitBeatDunmor[] = {
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_006.ogg", kNameSennit,
   {"\"He did not move.",
    " So I went around.",
    " Tell him the bridge is fine.",
    " Only his pride is bruised.\""}},
};
// Four lines covered by a single voice clip.
constexpr DialoguePage kSennitBeatMirrak[] = {
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_002.ogg", kNameSennit,
   {"\"Your words were slow.",
    " My blade was not.",
    " Keep your dolls, witch.",
    " I have no use for them.\""}},
};
// This script is Sennit's row at the pair's slot: Sennit (id 2) beating the pair gives
// kSennitPostFightScripts[5]. Kestle's page and then Mallek's fill the lower band. Sennit answers
// in the upper band, and Mallek closes in the lower band again.
constexpr DialoguePage kSennitBeatPair[] = {
  // tissel's portrait on kestle's page, as the game always had it
  {kLowerBand, kPortraitTissel, "wave\\kestle\\scenario\\s_032.ogg", kNameKestle,
   {"\"Dunmor and I saw it all.",
    " The lamplighters are done.\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_035.ogg", kNameMallek,
   {"\"Done? Not at all. We only",
    " slipped, that is all. Ow.\""}},
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_022.ogg", kNameSennit,
   {"\"Stay down, both of you.",
    " Next time I cut the wicks.\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_036.ogg", kNameMallek,
   {"\"Tissel, she is so rude.",
    " Tissel? Wake up, Tissel.\""}},
};
// Sennit speaks alone, in four lines, with her own clip.
constexpr DialoguePage kSennitBeatOstrel[] = {
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_018.ogg", kNameSennit,
   {"\"The bell is silent.",
    " I can sleep now.",
    " Hold your seal, keeper.",
    " I will hold the stair.\""}},
};
// Four one-clause lines under one voice clip.
constexpr DialoguePage kSennitBeatGarvin[] = {
  {kUpperBand, kPortraitSennit, "wave\\sennit\\scenario\\s_015.ogg", kNameSennit,
   {"\"Still slow.",
    " Still loud.",
    " Still on the floor.",
    " Goodbye, brute.\""}},
};
// Every page in Dunmor's row shows Kestle's portrait and name; Dunmor himself never heads a page.
constexpr DialoguePage kDunmorBeatTolvar[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_006.ogg", kNameKestle,
   {"\"Dunmor says good shooting.",
    " He also says ouch. Mostly ouch.\""}},
};
// One two-line Kestle page, as in each script of Dunmor's row.
constexpr DialoguePage kDunmorBeatPellow[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_009.ogg", kNameKestle,
   {"\"Dunmor is not shy any more.",
    " Magic tickles, he says.\""}},
};
// Kestle again, with her clip s_013.
constexpr DialoguePage kDunmorBeatSennit[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_013.ogg", kNameKestle,
   {"\"See? He did not fall over.",
    " You did. That is the difference.\""}},
};
// Kestle speaks alone; Mirrak does not answer.
constexpr DialoguePage kDunmorBeatMirrak[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_003.ogg", kNameKestle,
   {"\"No pins in him at all.",
    " Dunmor, put the witch down now.\""}},
};
// The pair's slot in Dunmor's row.
constexpr DialoguePage kDunmorBeatPair[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_026.ogg", kNameKestle,
   {"\"The lamps are out, Dunmor.",
    " No more sparks on your nose.\""}},
};
// Kestle speaks alone, with two lines.
constexpr DialoguePage kDunmorBeatOstrel[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_021.ogg", kNameKestle,
   {"\"The ringing stopped, keeper.",
    " Dunmor can sleep. Thank you.\""}},
};
// This is the last script of Dunmor's row, at Garvin's index 7.
constexpr DialoguePage kDunmorBeatGarvin[] = {
  {kUpperBand, kPortraitKestle, "wave\\kestle\\scenario\\s_018.ogg", kNameKestle,
   {"\"That was a fine noise too.",
    " Dunmor liked it. Go home now.\""}},
};
// Wendo speaks alone after Mirrak beats Tolvar.
constexpr DialoguePage kMirrakBeatTolvar[] = {
  {kUpperBand, kPortraitWendo, "wave\\wendo\\scenario\\s_004.ogg", kNameWendo,
   {"\"Kaa! The bow stays with him,",
    " but his pride is ours, Mirrak!\""}},
};
// Wendo and then Mirrak, both in the upper band, each page with its own clip.
constexpr DialoguePage kMirrakBeatPellow[] = {
  {kUpperBand, kPortraitWendo, "wave\\wendo\\scenario\\s_009.ogg", kNameWendo,
   {"\"The old man lost his voice!\""}},
  {kUpperBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_004.ogg", kNameMirrak,
   {"\"And the girl lost her hat.",
    " I will keep it. For a doll.\""}},
};
// Mirrak speaks alone, in two lines.
constexpr DialoguePage kMirrakBeatSennit[] = {
  {kUpperBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_007.ogg", kNameMirrak,
   {"\"Your cold blade broke.",
    " I will stitch it back for you.\""}},
};
// The same Wendo-then-Mirrak order as against Pellow, over two upper pages.
constexpr DialoguePage kMirrakBeatDunmor[] = {
  {kUpperBand, kPortraitWendo, "wave\\wendo\\scenario\\s_007.ogg", kNameWendo,
   {"\"The giant sleeps on the bridge.\""}},
  {kUpperBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_003.ogg", kNameMirrak,
   {"\"Such a large and sturdy doll.",
    " Wendo, the pins. All of them.\""}},
};
// Tissel and Mallek speak first in the lower band, and Wendo closes in the upper band. Mirrak
// herself has no page in this script.
constexpr DialoguePage kMirrakBeatPair[] = {
  // the voice from tolvar's folder, as the game always had it
  {kLowerBand, kPortraitTissel, "wave\\tolvar\\scenario\\s_023.ogg", kNameTissel,
   {"\"Brother, the witch won.",
    " That was not in the plan.\""}},
  // the voice from tolvar's folder, as the game always had it
  {kLowerBand, kPortraitMallek, "wave\\tolvar\\scenario\\s_024.ogg", kNameMallek,
   {"\"There was a plan?",
    " Nobody told me of a plan.\""}},
  // the voice from tolvar's folder, as the game always had it
  {kUpperBand, kPortraitWendo, "wave\\tolvar\\scenario\\s_015.ogg", kNameWendo,
   {"\"Kaa! Lamps out, lamps out!\""}},
};
// The beaten Ostrel opens in the lower band before Mirrak answers in the upper band.
constexpr DialoguePage kMirrakBeatOstrel[] = {
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_034.ogg", kNameOstrel,
   {"\"Your anger was enough, witch.",
    " The seal is yours to hold now.\""}},
  {kUpperBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_015.ogg", kNameMirrak,
   {"\"Then I hold it. Quietly.",
    " In the marsh, where it is dark.\""}},
};
// Mirrak speaks alone, in two lines.
constexpr DialoguePage kMirrakBeatGarvin[] = {
  {kUpperBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_011.ogg", kNameMirrak,
   {"\"So many bones to count.",
    " Wendo, fetch the long thread.\""}},
};
// Ostrel's row gives a single upper-band page against every foe except Garvin.
constexpr DialoguePage kOstrelBeatTolvar[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_006.ogg", kNameOstrel,
   {"\"A steady hand, hunter.",
    " Not steady enough. Go home.\""}},
};
// Ostrel speaks alone, with his clip s_010.
constexpr DialoguePage kOstrelBeatPellow[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_010.ogg", kNameOstrel,
   {"\"Your spells are bright, but",
    " the seal needs more than light.\""}},
};
// A single two-line page.
constexpr DialoguePage kOstrelBeatSennit[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_014.ogg", kNameOstrel,
   {"\"You cut well, silent blade.",
    " The bell was not for you.\""}},
};
// A single two-line page.
constexpr DialoguePage kOstrelBeatDunmor[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_009.ogg", kNameOstrel,
   {"\"Your strength is great.",
    " Go back to your gate, friend.\""}},
};
// A single two-line page.
constexpr DialoguePage kOstrelBeatMirrak[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_003.ogg", kNameOstrel,
   {"\"Needles will not hold a seal.",
    " Sleep, witch. It is over.\""}},
};
// The pair's slot in Ostrel's row.
constexpr DialoguePage kOstrelBeatPair[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_030.ogg", kNameOstrel,
   {"\"The lamps go out tonight.",
    " Find another master, you two.\""}},
};
// This is the only two-page script in Ostrel's row: Garvin, the beaten fighter, answers in the
// lower band.
constexpr DialoguePage kOstrelBeatGarvin[] = {
  {kUpperBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_025.ogg", kNameOstrel,
   {"\"A hammer, still. Go home.\""}},
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_052.ogg", kNameGarvin,
   {"\"I will be back, keeper!",
    " With a bigger hammer!\""}},
};
// Every script in Garvin's row is a single upper-band page.
constexpr DialoguePage kGarvinBeatTolvar[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_005.ogg", kNameGarvin,
   {"\"Ha! Waiting was foolish!",
    " Now you know, hunter!\""}},
};
// Garvin speaks alone, in two lines.
constexpr DialoguePage kGarvinBeatPellow[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_011.ogg", kNameGarvin,
   {"\"I told you. Everyone fights.",
    " And everyone falls. Ha!\""}},
};
// A page with a single line.
constexpr DialoguePage kGarvinBeatSennit[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_015.ogg", kNameGarvin,
   {"\"Who is slow now, girl? Ha!\""}},
};
// Garvin speaks alone, with his clip s_008.
constexpr DialoguePage kGarvinBeatDunmor[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_008.ogg", kNameGarvin,
   {"\"What a noise! Best fight of",
    " the year, big lad! Ha ha!\""}},
};
// Garvin speaks alone, in two lines.
constexpr DialoguePage kGarvinBeatMirrak[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_003.ogg", kNameGarvin,
   {"\"Not one pin broke my skin!",
    " Tell your bird to sing that!\""}},
};
// The pair's slot in Garvin's row.
constexpr DialoguePage kGarvinBeatPair[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_026.ogg", kNameGarvin,
   {"\"Two rats, two bumps.",
    " Lamps out for good!\""}},
};
// This is the last script in the file, reached at index 6, Ostrel's id, of Garvin's row.
constexpr DialoguePage kGarvinBeatOstrel[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_023.ogg", kNameGarvin,
   {"\"The bell is mine! Ha!",
    " Now I go home and sleep a week!\""}},
};
// clang-format on

}  // namespace

// This is Tolvar's row. It is indexed by the beaten fighter's id, in the same order as the rows of
// post_fight.cpp's table: 0 Tolvar, 1 Pellow, 2 Sennit, 3 Dunmor, 4 Mirrak, 5 the pair, 6 Ostrel,
// 7 Garvin. Moving an entry out of its slot would play another pairing's lines. The empty entry is
// a script with no pages, so RunPostFightLines ends it at once and the battle fades out.
const DialogueScript kTolvarPostFightScripts[kCharacterCount] = {
    {},  // no lines after the mirror match
    Script(kTolvarBeatPellow),
    Script(kTolvarBeatSennit),
    Script(kTolvarBeatDunmor),
    Script(kTolvarBeatMirrak),
    Script(kTolvarBeatPair),
    Script(kTolvarBeatOstrel),
    Script(kTolvarBeatGarvin),
};
// Pellow's row; its empty entry sits at index 1, her own id.
const DialogueScript kPellowPostFightScripts[kCharacterCount] = {
    Script(kPellowBeatTolvar),
    {},  // no lines after the mirror match
    Script(kPellowBeatSennit),
    Script(kPellowBeatDunmor),
    Script(kPellowBeatMirrak),
    Script(kPellowBeatPair),
    Script(kPellowBeatOstrel),
    Script(kPellowBeatGarvin),
};
// Sennit's row. For example, Sennit beating Ostrel reads index 6, kSennitBeatOstrel; her own id,
// 2, holds the empty entry.
const DialogueScript kSennitPostFightScripts[kCharacterCount] = {
    Script(kSennitBeatTolvar),
    Script(kSennitBeatPellow),
    {},  // no lines after the mirror match
    Script(kSennitBeatDunmor),
    Script(kSennitBeatMirrak),
    Script(kSennitBeatPair),
    Script(kSennitBeatOstrel),
    Script(kSennitBeatGarvin),
};
// Dunmor's row, in which every filled entry holds only Kestle pages.
const DialogueScript kDunmorPostFightScripts[kCharacterCount] = {
    Script(kDunmorBeatTolvar),
    Script(kDunmorBeatPellow),
    Script(kDunmorBeatSennit),
    {},  // no lines after the mirror match
    Script(kDunmorBeatMirrak),
    Script(kDunmorBeatPair),
    Script(kDunmorBeatOstrel),
    Script(kDunmorBeatGarvin),
};
// Mirrak's row; the empty entry is at index 4.
const DialogueScript kMirrakPostFightScripts[kCharacterCount] = {
    Script(kMirrakBeatTolvar),
    Script(kMirrakBeatPellow),
    Script(kMirrakBeatSennit),
    Script(kMirrakBeatDunmor),
    {},  // no lines after the mirror match
    Script(kMirrakBeatPair),
    Script(kMirrakBeatOstrel),
    Script(kMirrakBeatGarvin),
};
// Ostrel's row. His empty entry is at index 6, past the pair's slot at 5, which makes it the
// seventh initializer rather than the sixth.
const DialogueScript kOstrelPostFightScripts[kCharacterCount] = {
    Script(kOstrelBeatTolvar),
    Script(kOstrelBeatPellow),
    Script(kOstrelBeatSennit),
    Script(kOstrelBeatDunmor),
    Script(kOstrelBeatMirrak),
    Script(kOstrelBeatPair),
    {},  // no lines after the mirror match
    Script(kOstrelBeatGarvin),
};
// Garvin's row, with the empty entry last of the eight. No row is declared here for the pair, id
// 5.
const DialogueScript kGarvinPostFightScripts[kCharacterCount] = {
    Script(kGarvinBeatTolvar),
    Script(kGarvinBeatPellow),
    Script(kGarvinBeatSennit),
    Script(kGarvinBeatDunmor),
    Script(kGarvinBeatMirrak),
    Script(kGarvinBeatPair),
    Script(kGarvinBeatOstrel),
    {},  // no lines after the mirror match
};
