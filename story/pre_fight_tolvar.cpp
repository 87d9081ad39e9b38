// Tolvar's story: the talk before each of his fights, pova at his side in the upper band.
#include "story/figures.h"
#include "story/pre_fight_scripts.h"

namespace {

// clang-format off
// side  portrait  voice (none: the last one plays on)  speaker  lines
constexpr DialoguePage kTolvarAgainstPellow[] = {
  {kLowerBand, kPortraitDorran, "wave\\dorran\\scenario\\s_031.ogg", kNameDorran,
   {"\"Halt there, archer. This road is",
    " closed to travellers past sundown,",
    " by order of the young lady I serve.",
    " Turn back and no one needs to bleed.\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_008.ogg", kNamePova,
   {"\"Closed by whose order? We have a",
    " letter for the Spire, sealed and all.",
    " Master Tolvar does not turn back.\""}},
  {kLowerBand, kPortraitDorran, "wave\\dorran\\scenario\\s_032.ogg", kNameDorran,
   {"\"A letter will not stop a spell.",
    " My lady has been waiting for a",
    " fighter of your kind. I am sorry.\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_009.ogg", kNamePova,
   {"\"Waiting for us? Then she knows",
    " about the bell that rang at noon.",
    " Master, they know something.",
    " Shall we ask them the hard way?\""}},
  {kLowerBand, kPortraitPellow, "wave\\pellow\\scenario\\s_012.ogg", kNamePellow,
   {"\"Dorran, step aside, please.",
    " I want to see his aim for myself.\""}},
};
// Tolvar's row puts Pova and Tolvar together in the upper band, each with their own portrait, name
// and clip folder. Against Sennit, Tolvar answers alone and Pova has no page. The four pages
// alternate lower then upper, with Sennit's s_025 and s_026 interleaved with Tolvar's s_002 and
// s_003.
constexpr DialoguePage kTolvarAgainstSennit[] = {
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_025.ogg", kNameSennit,
   {"\"You walk like a hunter.",
    " Quiet feet, loud thoughts.",
    " What do you want at the Spire?\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_002.ogg", kNameTolvar,
   {"\"Answers. The bell rang for me",
    " and I mean to learn why.\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_026.ogg", kNameSennit,
   {"\"The bell rang for all of us.",
    " Only one climbs the stair.",
    " Draw, if you have a blade to draw.\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_003.ogg", kNameTolvar,
   {"\"I have a bow. It will do.\""}},
};
// Kestle speaks for Dunmor in the lower band. The last two pages are both in the upper band, Pova
// then Tolvar, so only the portrait and name fields mark the change of speaker there.
constexpr DialoguePage kTolvarAgainstDunmor[] = {
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_005.ogg", kNamePova,
   {"\"Master, look at the size of him!",
    " He is blocking the whole bridge.\""}},
  {kLowerBand, kPortraitKestle, "wave\\kestle\\scenario\\s_030.ogg", kNameKestle,
   {"\"Dunmor does not move for strangers.",
    " Pay the toll or cross through him.\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_006.ogg", kNamePova,
   {"\"We paid a toll at the last bridge.",
    " And the one before. Master, please?\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_001.ogg", kNameTolvar,
   {"\"Stand behind me, Pova.",
    " Big man, I will cross through you.",
    " No offence meant.\""}},
};
// Six pages alternate strictly between the raven Wendo in the lower band and Pova in the upper;
// neither Tolvar nor Mirrak speaks. The clips run Wendo s_016 to s_018 and Pova s_001 to s_003.
constexpr DialoguePage kTolvarAgainstMirrak[] = {
  {kLowerBand, kPortraitWendo, "wave\\wendo\\scenario\\s_016.ogg", kNameWendo,
   {"\"Kaa! Strangers on the tower road!\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_001.ogg", kNamePova,
   {"\"A talking crow? Master, did that",
    " crow just talk to us?\""}},
  {kLowerBand, kPortraitWendo, "wave\\wendo\\scenario\\s_017.ogg", kNameWendo,
   {"\"Crow? I am a raven of good family!\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_002.ogg", kNamePova,
   {"\"Sorry, sir raven. Sorry.\""}},
  {kLowerBand, kPortraitWendo, "wave\\wendo\\scenario\\s_018.ogg", kNameWendo,
   {"\"Mirrak, they mock us! Curse them!\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_003.ogg", kNamePova,
   {"\"Nobody is mocking anybody!",
    " Oh, she is drawing a circle in the",
    " dirt. Master, that is a bad sign.",
    " Master, is that a bad sign?\""}},
};
// The fifth page has a null voice. By the column note above, no new clip starts for it and
// Mallek's s_025 from the page before keeps playing. Since the fourth and fifth pages are both
// Mallek, one clip covers both. A null voice fits only a page whose speaker continues from the
// previous one.
constexpr DialoguePage kTolvarAgainstPair[] = {
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_024.ogg", kNameTissel,
   {"\"Look, Mallek. A hunter and his",
    " little helper. Shall we keep them?",
    " They would look nice in a cage.\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_017.ogg", kNamePova,
   {"\"We are not pets, thank you!\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_010.ogg", kNameTolvar,
   {"\"Pova, hush. These two smell of",
    " the same smoke as the bell tower.\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_025.ogg", kNameMallek,
   {"\"Clever nose, hunter. We light",
    " the lamps the Spire keeps burning.",
    " No one passes us without a fight.\""}},
  {kLowerBand, kPortraitMallek, nullptr, kNameMallek,
   {"\"Not that anyone ever wins.",
    " The last one who tried is still",
    " looking for his left boot.",
    " Tissel, show him the way down.\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_025.ogg", kNameTissel,
   {"\"With pleasure, brother dear.",
    " Stay still, hunter. This will be",
    " quicker than you deserve.\""}},
};
// Three pages: Ostrel opens and closes in the lower band around Tolvar's one answer in the upper
// band. Ostrel's clips s_035 and s_036 differ from those Garvin's and Pellow's rows use.
constexpr DialoguePage kTolvarAgainstOstrel[] = {
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_035.ogg", kNameOstrel,
   {"\"So the bell found you at last.\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_008.ogg", kNameTolvar,
   {"\"You rang it. Tell me why,",
    " before I put an arrow through it.\""}},
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_036.ogg", kNameOstrel,
   {"\"Because the old seal is failing,",
    " and I need a hand strong enough",
    " to hold it. Show me yours.\""}},
};
// Seven pages alternate strictly, with Garvin in the lower band on the first, third, fifth and
// seventh. His clips s_031 to s_034 run in order, and Pova speaks once before Tolvar takes over.
constexpr DialoguePage kTolvarAgainstGarvin[] = {
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_031.ogg", kNameGarvin,
   {"\"Ha! More meat for the stair!\""}},
  {kUpperBand, kPortraitPova, "wave\\pova\\scenario\\s_015.ogg", kNamePova,
   {"\"Master, he is twice your size.\""}},
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_032.ogg", kNameGarvin,
   {"\"Twice his size and thrice his",
    " spite. I climbed this road with my",
    " fists. What did you bring, boy?\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_005.ogg", kNameTolvar,
   {"\"A steady hand and a long wait.",
    " Both are good for big targets.\""}},
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_033.ogg", kNameGarvin,
   {"\"Talk, talk. Talk is for the dead!\""}},
  {kUpperBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_006.ogg", kNameTolvar,
   {"\"Then let us not talk.\""}},
  {kLowerBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_034.ogg", kNameGarvin,
   {"\"Good! COME ON!\""}},
};
// clang-format on

}  // namespace

// The mirror slot leads this row because Tolvar's id is the first index, and Pellow's script
// follows at the second. Each Script call takes one of the page arrays above, and the order must
// match opponent ids, or a script plays against the wrong fighter. Eight initialisers are listed
// for the kCharacterCount slots the header declares.
const DialogueScript kTolvarPreFightScripts[kCharacterCount] = {
    {},  // no talk in the mirror match
    Script(kTolvarAgainstPellow),
    Script(kTolvarAgainstSennit),
    Script(kTolvarAgainstDunmor),
    Script(kTolvarAgainstMirrak),
    Script(kTolvarAgainstPair),
    Script(kTolvarAgainstOstrel),
    Script(kTolvarAgainstGarvin),
};
