// Story mode from the title to the ending on the placeholder tree: one fighter's six fights, one of them
// lost and continued, every talk turned by player one's confirm, both intermissions, the ending's picture,
// roll and movie, and back to the title, with the story-clear flag written at exit. The fights themselves
// are the fighters' tests' business: here each is decided as soon as it has begun, by the test taking the
// loser's life, so the run is the story's own road and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "shell/scene.h"
#include "story/dialogue.h"
#include "story/intermission.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 11;
constexpr int kRunner = kCharacterTolvar;
constexpr int kLostStage = 3;  // the first fight of this stage is lost, then continued
constexpr int kStages = 6;
constexpr int kRunFrameLimit = 40000;
constexpr int kMaxScenes = 48;
constexpr int kHashEvery = 30;  // frames between the samples of the run's hash chain
constexpr int kClearFlags = 10;
constexpr int kMovieFrames = 5;  // the ending movie's length on the headless kit

// What one run left behind; plain data, so a child process can hand it over through a pipe.
struct StoryRun {
  int reachedSelect = 0;
  int scenes[kMaxScenes] = {};  // every scene the run entered after the title, in order
  int sceneCount = 0;
  int frames = 0;
  int endingMovieFrames = 0;             // frames of the last movie played
  uint32_t chain = 0;                    // every sampled frame and the first frame of every scene, chained
  uint32_t lastHash = 0;                 // the title's first frame after the ending
  int32_t clearFlags[kClearFlags] = {};  // the story-clear file as the exit wrote it
  int clearFileBytes = 0;
  int tracksOffTheTree = 0;  // voices started that the run's tree does not hold
};

uint32_t Chain(uint32_t chain, uint32_t hash) { return (chain ^ hash) * 16777619u; }

// The tree as real folders holding links to its files, so the story-clear file the exit writes lands in
// this run's folder and not in the build's tree.
void LinkTree(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const fs::path target = to / e.path().filename();
    if (e.is_directory()) {
      fs::create_directory(target);
      LinkTree(e.path(), target);
    } else {
      fs::create_symlink(e.path(), target);
    }
  }
}

// Player one's pad in the run's present state: confirm pressed and let go on alternate frames wherever
// the story waits for it or a press cuts it short (the stage preview, the talks, the continue, the
// ending's roll), nothing elsewhere.
int RunPad(bool* pressedLast) {
  const bool waits = (sceneIndex == kSceneBattle &&
                      (battlePhaseTimer == kPhaseDialogue || koTimer == kKoHold || continueCountdown > 10)) ||
                     sceneIndex == kSceneStagePreview || sceneIndex == kSceneIntermission ||
                     sceneIndex == kSceneEnding;
  *pressedLast = waits && !*pressedLast;
  return *pressedLast ? kPadButton1 : 0;
}

std::vector<std::string> TracksPlayed() {
  std::vector<std::string> tracks;
  for (const std::string& line : KitSoundLog()) {
    if (line.rfind("track ", 0) == 0) tracks.push_back(line.substr(6));
  }
  return tracks;
}

// A few frames of the run to PNG files in the build folder, for looking at: the last win's lines typed
// out, the first intermission's harrov, the ending's roll; saved marks the ones already written.
void SaveLandmarks(const GameHarness& game, int* saved) {
  struct Landmark {
    const char* file;
    bool reached;
  };
  const Landmark landmarks[] = {
      {"story_run_post_fight.png", sceneIndex == kSceneBattle && storyStage == kStages &&
                                       koTimer == kKoHold &&
                                       dialogueReveal[kDialogueLines - 1] == kRevealAll},
      {"story_run_intermission.png", sceneIndex == kSceneIntermission && dialoguePage == 9},
      {"story_run_ending.png", sceneIndex == kSceneEnding && fadeCounter > 600},
  };
  for (int i = 0; i < 3; ++i) {
    if ((*saved >> i & 1) != 0 || !landmarks[i].reached) continue;
    game.SavePng(landmarks[i].file);
    *saved |= 1 << i;
  }
}

// The run from start-up to the title after the ending; the voices it started, in order, into tracks when
// given, and with them a few pictures into the build folder.
StoryRun PlayStoryRun(std::vector<std::string>* tracks) {
  const bool savePictures = tracks != nullptr;
  StoryRun run;
  GameHarness game;
  LinkTree(fs::path(CORVANE_BINARY_DIR) / "assets", game.Dir().Path());
  game.WriteFile("op.dat", Ints({1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  sceneIndex = kSceneOpeningMovie;
  if (game.Start() != 0) return run;
  SeedRandom(kSeed);
  for (int i = 0; i < 5 && sceneIndex != kSceneTitle; ++i) game.Frame();
  game.Frame();             // nothing held clears the confirm latch the movie set
  game.Frame(kPadButton1);  // story, the title's first item
  for (int i = 0; i < 60 && sceneIndex != kSceneSelect; ++i) game.Frame();
  if (sceneIndex != kSceneSelect) return run;
  game.Frame();
  if (!PointSelectCursorAt(game, 0, kRunner)) return run;
  run.reachedSelect = 1;
  KitClearSoundLog();
  KitSetMovieLength(kMovieFrames);
  game.Frame(kPadButton1);  // turns the card
  game.Frame();
  game.Frame(kPadButton1);  // keeps control variant 0
  run.scenes[run.sceneCount++] = sceneIndex;

  bool pressedLast = false;
  bool lost = false;
  int scene = sceneIndex;
  int saved = 0;
  while (run.frames < kRunFrameLimit) {
    if (sceneIndex == kSceneBattle && battlePhaseTimer == 0 && koTimer == 0 && fighters[0].life > 0 &&
        fighters[1].life > 0) {
      const int loser = storyStage == kLostStage && !lost ? 0 : 1;
      lost = lost || loser == 0;
      fighters[loser].life = 0;
      fighters[loser].recoverableLife = 0;  // nothing to grow back before the knock-out is seen
      fighters[loser].extraLifeBars = 0;
    }
    game.Frame(RunPad(&pressedLast));
    run.frames += 1;
    if (run.frames % kHashEvery == 0) run.chain = Chain(run.chain, game.Hash());
    if (savePictures) SaveLandmarks(game, &saved);
    if (sceneIndex == scene) continue;
    scene = sceneIndex;
    run.chain = Chain(run.chain, game.Hash());
    if (run.sceneCount < kMaxScenes) run.scenes[run.sceneCount++] = scene;
    if (scene == kSceneTitle || scene == kSceneGameOver) break;
  }
  run.lastHash = game.Hash();
  run.endingMovieFrames = kit::LastMovieStats().framesShown;
  KitSetMovieLength(0);
  const std::vector<std::string> played = TracksPlayed();
  for (const std::string& track : played)
    run.tracksOffTheTree += ResolveGamePath(track.c_str()).empty() ? 1 : 0;
  if (tracks != nullptr) *tracks = played;
  game.ShutDown();
  const std::vector<uint8_t> file = game.ReadFile("dat\\se\\vek.dat");
  run.clearFileBytes = static_cast<int>(file.size());
  const std::vector<int32_t> flags = ReadInts(file);
  for (int i = 0; i < kClearFlags && i < static_cast<int>(flags.size()); ++i) run.clearFlags[i] = flags[i];
  return run;
}

// The scenes a won run with one continued loss goes through after the select screen.
std::vector<int> ExpectedScenes() {
  std::vector<int> scenes = {kSceneSelect};
  for (int stage = 1; stage <= kStages; ++stage) {
    const int attempts = stage == kLostStage ? 2 : 1;
    for (int a = 0; a < attempts; ++a)
      scenes.insert(scenes.end(), {kSceneStagePreview, kSceneVs, kSceneBattle});
    if (stage == 2 || stage == 5) scenes.push_back(kSceneIntermission);
  }
  scenes.insert(scenes.end(), {kSceneEnding, kSceneTitle});
  return scenes;
}

void AddVoices(const DialogueScript* script, const bool* beaten, std::vector<std::string>* voices) {
  if (script == nullptr) return;
  for (int p = 0; p < script->pageCount; ++p) {
    const DialoguePage& page = script->pages[p];
    const bool passedOver = page.skipIfBeaten != kAlwaysShown && beaten[page.skipIfBeaten];
    if (page.voice != nullptr && !passedOver) voices->push_back(page.voice);
  }
}

// Every voice the run's talks start, in order: each fight's talk before it (twice for the lost stage), the
// lines after each win, the intermissions with the pages about fighters beaten so far passed over.
std::vector<std::string> ExpectedVoices() {
  std::vector<std::string> voices;
  bool beaten[kCharacterCount] = {};
  for (int stage = 1; stage <= kStages; ++stage) {
    const int opponent = StoryOpponent(kRunner, stage - 1);
    AddVoices(PreFightScript(kRunner, opponent), beaten, &voices);
    if (stage == kLostStage) AddVoices(PreFightScript(kRunner, opponent), beaten, &voices);
    AddVoices(PostFightScript(kRunner, opponent), beaten, &voices);
    beaten[opponent] = true;
    if (stage == 2) AddVoices(&kIntermissionOne, beaten, &voices);
    if (stage == 5) AddVoices(&kIntermissionTwo, beaten, &voices);
  }
  return voices;
}

}  // namespace

TEST(StoryRun, FromTheTitleThroughSixFightsAndBothIntermissionsToTheEndingAndBack) {
  // The second run is started before this process has run any of the game, so both begin alike.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ends[0]);
    const StoryRun r = PlayStoryRun(nullptr);
    const ssize_t written = write(ends[1], &r, sizeof r);
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 3);
  }
  close(ends[1]);

  std::vector<std::string> tracks;
  const StoryRun a = PlayStoryRun(&tracks);
  ASSERT_EQ(a.reachedSelect, 1) << "title and select screen";
  const std::vector<int> scenes(a.scenes, a.scenes + a.sceneCount);
  EXPECT_EQ(scenes, ExpectedScenes())
      << "select, six stages of preview, VS and battle (the lost one twice), the intermissions after the "
         "second and fifth wins, the ending and the title";
  EXPECT_LT(a.frames, kRunFrameLimit);
  EXPECT_EQ(a.endingMovieFrames, kMovieFrames)
      << "the ending movie, played out, between the roll and the title";
  EXPECT_EQ(tracks, ExpectedVoices()) << "every page's voice of every talk, once, in order";
  EXPECT_EQ(a.tracksOffTheTree, 0) << "every voice is on the tree";
  EXPECT_EQ(a.clearFileBytes, kClearFlags * 4);
  for (int id = 0; id < kClearFlags; ++id) {
    EXPECT_EQ(a.clearFlags[id], id == kRunner ? 1 : 0) << "story-clear flag " << id;
  }
  std::printf("story run: %d frames, chain %08x, last %08x\n", a.frames, a.chain, a.lastHash);

  StoryRun b;
  ssize_t got = 0;
  while (got < static_cast<ssize_t>(sizeof b)) {
    const ssize_t n = read(ends[0], reinterpret_cast<char*>(&b) + got, sizeof b - got);
    if (n <= 0) break;
    got += n;
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof b)) << "the second run reports back";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(b.frames, a.frames) << "the same seed: the same run";
  EXPECT_EQ(b.sceneCount, a.sceneCount);
  EXPECT_EQ(b.chain, a.chain) << "every sampled frame the same";
  EXPECT_EQ(b.lastHash, a.lastHash);
}
