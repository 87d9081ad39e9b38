// Garvin's story: the talk before each of his fights; he speaks alone in the upper band.
#include "story/figures.h"
#include "story/pre_fight_scripts.h"

namespace {

// clang-format off
// side  portrait  voice (none: the last one plays on)  speaker  lines
constexpr DialoguePage kGarvinAgainstTolvar[] = {
  {kLowerBand, kPortraitPova, "wave\\pova\\scenario\\s_030.ogg", kNamePova,
   {"\"Master, it is the loud one again!",
    " He found us on the mountain road.\""}},
  {kLowerBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_015.ogg", kNameTolvar,
   {"\"Quiet, Pova. Let him come.",
    " He has been hunting us for days.",
    " Best to end it here, in the open.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_004.ogg", kNameGarvin,
   {"\"Ha! The hunter waits for me!",
    " That is good. Waiting is brave.\""}},
  {kLowerBand, kPortraitTolvar, "wave\\tolvar\\scenario\\s_016.ogg", kNameTolvar,
   {"\"Or foolish. We will see which.",
    " Pova, keep the packs off the path.",
    " This will not take long.",
    " One way or the other.\""}},
};
// Each page follows the column order in the header note above: band, portrait, voice clip path,
// speaker name, then the text lines shown together. The doubled backslashes in each path are C
// escapes, so the stored path holds single backslashes. Against Pellow only Dorran answers Garvin,
// and Pellow herself has no page in this script.
constexpr DialoguePage kGarvinAgainstPellow[] = {
  {kLowerBand, kPortraitDorran, "wave\\dorran\\scenario\\s_036.ogg", kNameDorran,
   {"\"Stay back, brute. My lady is",
    " not for your fists.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_009.ogg", kNameGarvin,
   {"\"I do not fight little girls.\""}},
  {kLowerBand, kPortraitDorran, "wave\\dorran\\scenario\\s_037.ogg", kNameDorran,
   {"\"My lady is no little girl. She",
    " is the lady Pellow of the old house.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_010.ogg", kNameGarvin,
   {"\"Old house, new house. I do not",
    " care. But if she stands on my road,",
    " then she fights like everyone else.\""}},
  {kLowerBand, kPortraitDorran, "wave\\dorran\\scenario\\s_038.ogg", kNameDorran,
   {"\"My lady, he insists on it.",
    " Very well. I will keep the lamps.",
    " Mind his left hand, he favours it.\""}},
};
// The six pages alternate strictly, lower band then upper band, so each of Garvin's pages answers
// the one before it; his clips s_012 to s_014 run in order alongside Sennit's s_031 to s_033.
constexpr DialoguePage kGarvinAgainstSennit[] = {
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_031.ogg", kNameSennit,
   {"\"Brute.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_012.ogg", kNameGarvin,
   {"\"That is all? Brute? No hello?\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_032.ogg", kNameSennit,
   {"\"Hello, brute.",
    " Now move.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_013.ogg", kNameGarvin,
   {"\"You move first!\""}},
  {kLowerBand, kPortraitSennit, "wave\\sennit\\scenario\\s_033.ogg", kNameSennit,
   {"\"I do not move for shouting.",
    " I move for my sword.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_014.ogg", kNameGarvin,
   {"\"Then bring your sword, girl!",
    " I have fists enough for both of you!\""}},
};
// Garvin opens here, so his upper-band page is shown first; Dunmor himself never speaks, and
// Kestle answers for him in the lower band with Kestle's own portrait and name.
constexpr DialoguePage kGarvinAgainstDunmor[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_006.ogg", kNameGarvin,
   {"\"A giant on the bridge! Finally",
    " a proper fight! Out of the way, boy!\""}},
  {kLowerBand, kPortraitKestle, "wave\\kestle\\scenario\\s_036.ogg", kNameKestle,
   {"\"Dunmor has waited for you too.",
    " You broke the east gate last spring.",
    " He still remembers the noise.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_007.ogg", kNameGarvin,
   {"\"I remember it too. A fine noise.",
    " Let us make another one, big lad!\""}},
};
// The raven Wendo speaks first, with its own portrait, name and clip folder; Mirrak's single page
// comes third, after Garvin calls for her.
constexpr DialoguePage kGarvinAgainstMirrak[] = {
  {kLowerBand, kPortraitWendo, "wave\\wendo\\scenario\\s_022.ogg", kNameWendo,
   {"\"Kaa! The loud man returns!\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_001.ogg", kNameGarvin,
   {"\"Bird! Tell your witch to come out",
    " and fight. I have no time for birds",
    " or their little songs. Get her!\""}},
  {kLowerBand, kPortraitMirrak, "wave\\mirrak\\scenario\\s_023.ogg", kNameMirrak,
   {"\"I am right here, brute.",
    " I have been here all along.",
    " Were you not looking at me?\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_002.ogg", kNameGarvin,
   {"\"I look at nothing but the stair.",
    " And you stand on it. So, move!\""}},
};
// The lower band holds two speakers here, Mallek and Tissel, each with its own portrait and clip
// folder. Three lower-band pages run back to back before Garvin answers, so the band alone does
// not tell who speaks; the portrait and name fields do.
constexpr DialoguePage kGarvinAgainstPair[] = {
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_041.ogg", kNameMallek,
   {"\"Oh look, Tissel. A big strong man",
    " who thinks he can climb the stair.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_024.ogg", kNameGarvin,
   {"\"Lamp rats! Out of my way!\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_035.ogg", kNameTissel,
   {"\"Rats? How rude!\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_042.ogg", kNameMallek,
   {"\"Rats bite, big man. And we bite",
    " in pairs. One at the front, one at",
    " the back. You will never see us.\""}},
  {kLowerBand, kPortraitTissel, "wave\\tissel\\scenario\\s_036.ogg", kNameTissel,
   {"\"Never. Not once. Not ever.",
    " Ready, brother? He looks slow.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_025.ogg", kNameGarvin,
   {"\"Lamp rats, I will put both of you out!\""}},
  {kLowerBand, kPortraitMallek, "wave\\mallek\\scenario\\s_043.ogg", kNameMallek,
   {"\"That is what they all say, big man.",
    " Just before the lamps go out for good. Ha!\""}},
};
// Five pages alternate from an upper-band opening to an upper-band close, with Garvin's clips
// s_020 to s_022 in order around Ostrel's s_045 and s_046.
constexpr DialoguePage kGarvinAgainstOstrel[] = {
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_020.ogg", kNameGarvin,
   {"\"Keeper! Your bell is mine!\""}},
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_045.ogg", kNameOstrel,
   {"\"Then take it. If you can.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_021.ogg", kNameGarvin,
   {"\"I will take it! And the stair,",
    " and the tower, and the seal, and",
    " everything else you are hiding!\""}},
  {kLowerBand, kPortraitOstrel, "wave\\ostrel\\scenario\\s_046.ogg", kNameOstrel,
   {"\"Greed is a heavy thing to carry",
    " up so many steps. Set it down.\""}},
  {kUpperBand, kPortraitGarvin, "wave\\garvin\\scenario\\s_022.ogg", kNameGarvin,
   {"\"Set it down? Never! I carry",
    " everything! Even you, keeper!",
    " Especially you, once you are down!\""}},
};
// clang-format on

}  // namespace

// One script per opponent id, in the order every row shares: Tolvar, Pellow, Sennit, Dunmor,
// Mirrak, the pair, Ostrel, Garvin. The slot at Garvin's own id is value-initialised by {}, an
// empty script, and must stay at that index. Moving any entry changes which opponent its script
// plays against. Each Script call takes one of the page arrays above.
const DialogueScript kGarvinPreFightScripts[kCharacterCount] = {
    Script(kGarvinAgainstTolvar),
    Script(kGarvinAgainstPellow),
    Script(kGarvinAgainstSennit),
    Script(kGarvinAgainstDunmor),
    Script(kGarvinAgainstMirrak),
    Script(kGarvinAgainstPair),
    Script(kGarvinAgainstOstrel),
    {},  // no talk in the mirror match
};
