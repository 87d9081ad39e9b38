// The real program in a real (virtual) window: it starts in a copy of the placeholder tree, plays the
// opening movie, shows the title, takes key presses, goes into a training fight and back and exits on
// Escape, writing its settings, naming no file on stderr (and the one deleted from the tree, in a run
// without it); and it starts and exits cleanly in an empty folder too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/program_output.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Drives the program inside the virtual display: screenshots by ImageMagick, keys by xdotool (held for a
// few frames so a frame's poll sees them). Writes name=value lines to results: the exit status, the movie's
// own report of what it showed, the mean brightness of each screenshot, the pixels that differ between two
// of them, and when the window opened, how many times Escape was sent and when the program had gone, for a
// failure's message. Every wait ends as soon as the program has gone, so a crash fails the run at once.
constexpr const char* kDriver = R"SH(
set -u
work="$1"; program="$2"; out="$3"; mode="$4"; windowWait="$5"
results="$out/results"
: > "$results"
note() { echo "$1" >> "$results"; }
cd "$work"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null CORVANE_MOVIE_REPORT=1
# Libraries below the kit (D-Bus) keep some memory to the end; that is theirs, not the game's.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
# What it says on stdout (the movie's report) and on stderr (the files it cannot use) are kept apart.
"$program" > "$out/program.log" 2> "$out/program.err" &
pid=$!
alive() { kill -0 "$pid" 2>/dev/null; }
# Every xdotool call is bounded: a focus that never arrives (--sync) must not stall the run.
x() { timeout 5 xdotool "$@" 2>/dev/null; }
window() { x search --onlyvisible --pid "$pid" | head -1; }
# Screenshots are raw RGB, taken with one program call each; they are measured after the run.
shot() { import -window root -depth 8 "rgb:$out/$1.rgb" 2>/dev/null; }
same() { cmp -s "$out/$1.rgb" "$out/$2.rgb"; }
# The same but for the top 56 rows, where the fight shows its frame rate (which moves under a paused fight).
alike() { cmp -s -i $((640 * 3 * 56)) "$out/$1.rgb" "$out/$2.rgb"; }
# Takes shot $1 again until two in a row are alike (the screen has stopped changing): 1 when it has not
# within some seconds.
settle() {
  shot "$1"
  for i in $(seq 1 20); do
    mv "$out/$1.rgb" "$out/prev.rgb"; sleep 0.2; shot "$1"
    alike "$1" prev && return 0
  done
  return 1
}
# Takes shot $2 until it differs from shot $1 ($3 tries, some seconds; 50 unless given), then lets it
# settle: 1 when it neither changed nor settled.
settle_after() {
  for i in $(seq 1 "${3:-50}"); do
    shot "$2"
    alike "$1" "$2" || break
    sleep 0.2
  done
  alike "$1" "$2" && return 1
  settle "$2"
}
press() { x keydown "$1"; sleep 0.15; x keyup "$1"; sleep 0.3; }
# The movie's line in the program's output: it comes when the movie has ended, however slowly it played.
movie() { grep -m 1 '^movie op.mpg: ' "$out/program.log"; }
# The waits are bounded by time, not by a count of tries, as each try is slow when the machine is (and the
# sanitized build starts slowly).
win=""
while [ "$SECONDS" -lt "$windowWait" ] && alive; do
  win=$(window)
  [ -n "$win" ] && break
  sleep 0.1
done
note "window=${win:-none}"
note "window_after=${SECONDS}s"
# Without a window nothing can be pressed: the run ends here, with what there was to see instead.
if [ -z "$win" ]; then
  if alive; then program_was="running"; else program_was="gone"; fi
  unmapped=$(x search --pid "$pid" | paste -sd ' ' -)
  shown=$(timeout 5 xwininfo -root -children 2>/dev/null | grep -E '^ +0x' | sed 's/^ *//' | head -8 | paste -sd ';' -)
  note "seen=the program ${program_was}; its windows, mapped or not: ${unmapped:-none}; on the display: ${shown:-nothing}"
  if alive; then kill "$pid"; sleep 1; kill -KILL "$pid" 2>/dev/null; fi
  note "status=no window"
  exit 0
fi
x windowfocus --sync "$win"
while [ "$SECONDS" -lt 120 ] && alive && [ -z "$(movie)" ]; do sleep 0.1; done
note "movie=$(movie)"
if [ "$mode" = tree ]; then
  # Once the movie has ended the screen holds its last picture until the title's first frame. The title
  # is known by its highlight moving on two presses of Down running: only one change can be the scene's.
  # The menu stops at its last item, so the presses it took are no matter: six more reach the last item,
  # and up from there is the options item.
  shot after
  changes=0
  downs=0
  while [ "$changes" -lt 2 ] && [ "$downs" -lt 30 ] && alive; do
    mv "$out/after.rgb" "$out/before.rgb"
    press Down; shot after
    downs=$((downs + 1))
    if same before after; then changes=0; else changes=$((changes + 1)); fi
  done
  note "downs=$downs"
  mv "$out/before.rgb" "$out/title.rgb"; mv "$out/after.rgb" "$out/cursor.rgb"
  for i in 1 2 3 4 5 6; do alive && press Down; done
  alive && press Up                                # to the options item
  alive && press z && shot options                 # confirm opens the options panel
  alive && press Right                             # difficulty 1 -> 2
  alive && press z && settle closed                # confirm closes the panel
  # Into a training fight and out of it by its pause menu, back to the title; the fight's way out is known
  # by the title coming back as it was left.
  alive && press Up && settle_after closed training  # to the training item
  alive && press z                                 # training: the select screen after the fade
  # The select screen stands still once its cards have slid in: then the cursor's fighter, its control
  # variant and the computer's fighter, one press each.
  settle_after training select
  for i in 1 2 3; do alive && press z; done
  # Then the VS screen and the fight's intro, which take no keys. A round looks twice at the screen: the
  # title as it was left is the way back. One standing still is the pause menu when down and up move its
  # highlight away and back (the VS screen stands still only while it loads, and moves on; a fight of
  # fighters not drawn stands still too); then up (round to the menu's last item, the title) and confirm are
  # pressed and the title is waited for, no key pressed meanwhile (up and confirm would leave it). On any
  # other screen the pause key is pressed. Each round adds a letter to the steps: m moving, s still, p the
  # pause menu.
  rounds=0
  steps=""
  back=no
  until=$((SECONDS + 240))
  while [ "$rounds" -lt 80 ] && [ "$SECONDS" -lt "$until" ] && alive; do
    rounds=$((rounds + 1))
    shot still; sleep 0.2; shot back
    if same back training; then back=yes; break; fi
    if ! alike still back; then steps="${steps}m"; press d; continue; fi
    press Down
    if ! settle_after back down 10; then steps="${steps}s"; press d; continue; fi
    press Up
    if ! settle_after down up 10 || ! alike up back; then steps="${steps}s"; press d; continue; fi
    steps="${steps}p"
    press Up; press z
    for i in $(seq 1 100); do
      shot back
      if same back training; then back=yes; break; fi
      sleep 0.2
    done
    [ "$back" = yes ] && break
  done
  note "fight_steps=$steps"
  note "fight_rounds=$rounds"
  note "back_at_title=$back"
  pictures="title cursor options"
else
  shot empty
  pictures="empty"
fi
# Escape is held for a few frames, and again every few seconds until the program has gone (focusing the
# window again first, in case it opened late or lost the focus), for at most two minutes.
status=timeout
escapes=0
next=0
end=$((SECONDS + 120))
while [ "$SECONDS" -lt "$end" ]; do
  if ! alive; then wait "$pid"; status=$?; break; fi
  if [ "$SECONDS" -ge "$next" ]; then
    win=$(window)
    [ -n "$win" ] && x windowfocus --sync "$win"
    x keydown Escape; sleep 0.2; x keyup Escape
    escapes=$((escapes + 1))
    next=$((SECONDS + 3))
  fi
  sleep 0.1
done
if [ "$status" = timeout ]; then
  note "focused=$(x getwindowfocus) visible=$(window)"
  kill "$pid"
fi
note "status=$status"
note "escapes=$escapes"
note "gone_after=${SECONDS}s"
for p in $pictures; do
  [ -f "$out/$p.rgb" ] || continue
  convert -size 640x480 -depth 8 "rgb:$out/$p.rgb" "$out/$p.png"
  echo "$p=$(convert "$out/$p.png" -format '%[fx:mean]' info:)" >> "$results"
done
if [ "$mode" = tree ]; then
  for pair in "title cursor" "cursor options"; do
    set -- $pair
    [ -f "$out/$1.png" ] && [ -f "$out/$2.png" ] || continue
    # compare gives its count on stderr, last, after anything a library under it may have said there.
    echo "$1_$2=$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 | tail -1)" >> "$results"
  done
fi
)SH";

// The game's own program, and how long the driver waits for its window: under a loaded machine the sanitized
// build opens it in a few seconds; a run that never shows one fails within a minute.
const std::string kGame = std::string(CORVANE_BINARY_DIR) + "/corvane";
constexpr int kWindowWaitSeconds = 45;

std::map<std::string, std::string> RunInWindow(const std::string& work, const std::string& mode, const TempDir& out,
                                               const std::string& program = kGame,
                                               int windowWait = kWindowWaitSeconds) {
  const std::string driver = out.Join("driver.sh");
  std::ofstream(driver) << kDriver;
  // Each run starts looking for a free display at a number of its own, so runs side by side do not race.
  const std::string display = std::to_string(100 + ::getpid() % 800);
  const std::string command = "xvfb-run -a -n " + display + " -s '-screen 0 640x480x24' bash " + driver + " '" +
                              work + "' '" + program + "' '" + out.Path() + "' " + mode + " " +
                              std::to_string(windowWait) + " > /dev/null 2>&1";
  std::system(command.c_str());
  std::map<std::string, std::string> results;
  std::ifstream in(out.Join("results"));
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) results[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return results;
}

double Number(const std::map<std::string, std::string>& r, const std::string& key) {
  auto it = r.find(key);
  return it == r.end() || it->second.empty() ? -1.0 : std::atof(it->second.c_str());
}

// What the program wrote to stdout (program.log) or stderr (program.err).
std::string ProgramOutput(const TempDir& out, const char* file) {
  std::ifstream in(out.Join(file));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using testsupport::GameErrors;
using testsupport::SanitizerReport;

std::string GameErrors(const TempDir& out) { return GameErrors(ProgramOutput(out, "program.err")); }
std::string SanitizerReport(const TempDir& out) { return SanitizerReport(ProgramOutput(out, "program.err")); }

// What the driver saw of the run, and the program's own output: the message of a failed exit. A
// sanitizer's report is given whole, from its first line; other output only at its end.
std::string RunReport(const std::map<std::string, std::string>& r, const TempDir& out) {
  std::ostringstream report;
  for (const char* key : {"window", "window_after", "seen", "movie", "downs", "fight_rounds", "fight_steps", "back_at_title",
                          "escapes", "gone_after", "focused"}) {
    if (r.count(key)) report << key << "=" << r.at(key) << " ";
  }
  std::string log = ProgramOutput(out, "program.log") + ProgramOutput(out, "program.err");
  size_t from = std::string::npos;
  for (const char* start : {"==ERROR: ", "runtime error: ", "==WARNING: "})
    from = std::min(from, log.find(start));
  if (from != std::string::npos) {
    from = log.rfind('\n', from);
    log = log.substr(from == std::string::npos ? 0 : from + 1, 30000);
  } else if (log.size() > 2000) {
    log = "..." + log.substr(log.size() - 2000);
  }
  report << "\nprogram output:\n" << log;
  return report.str();
}

// The pictures the opening movie reported showing, -1 without its report or when it was cut short.
int MoviePictures(const std::map<std::string, std::string>& r) {
  auto it = r.find("movie");
  int pictures = -1;
  char rest = 0;
  if (it == r.end() ||
      std::sscanf(it->second.c_str(), "movie op.mpg: %d pictures%c", &pictures, &rest) != 1) {
    return -1;
  }
  return pictures;
}

std::vector<int32_t> Ints(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<int32_t> values;
  int32_t v;
  while (in.read(reinterpret_cast<char*>(&v), 4)) values.push_back(v);
  return values;
}

std::string Result(const std::map<std::string, std::string>& r, const std::string& key) {
  return r.count(key) ? r.at(key) : "none";
}

// What other libraries print is not the game's, and a sanitizer's report is never let go with it.
TEST(EndToEnd, OnlyTheGamesOwnLinesAndASanitizersReportCountOnStderr) {
  const std::string err =
      "CRITICAL: You are using the SDL disk i/o audio driver!\n"
      "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n"
      "Fontconfig error: Cannot load default config file: No such file: (null)\n"
      "corvane: dat/mirrak/mirrake.dat: missing\n"
      "== a library's banner ==\n"
      "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n"
      "    #0 0x4f2a in Draw battle/draw.cpp:12\n"
      "SUMMARY: AddressSanitizer: heap-use-after-free battle/draw.cpp:12 in Draw\n"
      "kit/render.cpp:40:7: runtime error: signed integer overflow\n"
      "==4242==ERROR: LeakSanitizer: detected memory leaks\n"
      "corvane: awp/title.awp: does not decode\n";
  EXPECT_EQ(GameErrors(err), "corvane: dat/mirrak/mirrake.dat: missing\ncorvane: awp/title.awp: does not decode\n");
  EXPECT_EQ(SanitizerReport(err),
            "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n"
            "SUMMARY: AddressSanitizer: heap-use-after-free battle/draw.cpp:12 in Draw\n"
            "kit/render.cpp:40:7: runtime error: signed integer overflow\n"
            "==4242==ERROR: LeakSanitizer: detected memory leaks\n");
}

// The placeholder tree, from the movie through the title's options into a training fight and back to the
// title: every file the game uses is there, so it names none.
TEST(EndToEnd, PlaysTheMovieShowsTheTitleTakesKeysAndExitsOnEscape) {
  TempDir work, out;
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", work.Path(), fs::copy_options::recursive);
  const auto r = RunInWindow(work.Path(), "tree", out);
  ASSERT_EQ(Result(r, "status"), "0") << "exits with status 0 on Escape; " << RunReport(r, out);
  EXPECT_EQ(Result(r, "back_at_title"), "yes") << "into the fight and out by its pause menu; " << RunReport(r, out);
  EXPECT_EQ(GameErrors(out), "") << "the placeholder tree has every file the game uses";
  EXPECT_EQ(SanitizerReport(out), "") << RunReport(r, out);
  EXPECT_GE(MoviePictures(r), 50) << "the opening movie plays all its few seconds at 25 pictures a second";
  EXPECT_GT(Number(r, "title"), 0.01) << "the title is on the screen";
  EXPECT_GT(Number(r, "title_cursor"), 0) << "a cursor key moves the menu's highlight";
  EXPECT_GT(Number(r, "cursor_options"), 0) << "confirm on the options item opens the panel";
  // The options edited with the keys are written back at exit, and the story-clear file with them.
  const std::vector<int32_t> options = Ints(fs::path(work.Path()) / "op.dat");
  ASSERT_EQ(options.size(), 10u);
  EXPECT_EQ(options[0], 2) << "difficulty raised from 1 by one press of right";
  EXPECT_EQ(options[1], 1);
  EXPECT_EQ(options[2], 1);
  EXPECT_EQ(fs::file_size(fs::path(work.Path()) / "dat" / "se" / "vek.dat"), 40u);
}

// The same run with one fighter's frame table gone (both fighters are mirrak, so neither is drawn): the
// file is named once, nothing else is, and the run goes as before.
TEST(EndToEnd, NamesAFileDeletedFromTheTreeOnceAndPlaysOn) {
  TempDir work, out;
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", work.Path(), fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove(fs::path(work.Path()) / "dat" / "mirrak" / "mirrake.dat"));
  const auto r = RunInWindow(work.Path(), "tree", out);
  ASSERT_EQ(Result(r, "status"), "0") << RunReport(r, out);
  EXPECT_EQ(Result(r, "back_at_title"), "yes") << RunReport(r, out);
  EXPECT_EQ(GameErrors(out), "corvane: dat/mirrak/mirrake.dat: missing\n");
  EXPECT_EQ(SanitizerReport(out), "") << RunReport(r, out);
}

TEST(EndToEnd, StartsInAnEmptyFolderShowsBlackAndExitsOnEscape) {
  TempDir work, out;
  const auto r = RunInWindow(work.Path(), "empty", out);
  ASSERT_EQ(r.count("status") ? r.at("status") : "none", "0")
      << "no crash without any asset file; " << RunReport(r, out);
  EXPECT_EQ(r.count("movie") ? r.at("movie") : "none", "movie op.mpg: not played");
  EXPECT_GE(Number(r, "empty"), 0.0) << "a screenshot was taken";
  EXPECT_LT(Number(r, "empty"), 0.01) << "black frames";
  EXPECT_TRUE(fs::exists(fs::path(work.Path()) / "op.dat"));
  EXPECT_EQ(SanitizerReport(out), "") << RunReport(r, out);
}

// A program that never opens a window (one that only sleeps) ends the run once the wait for its window is
// over: no key is pressed, no Escape sent, and the run says what it saw instead.
TEST(EndToEnd, AWindowNeverShownEndsTheRunAtOnceSayingWhatWasSeen) {
  TempDir work, out;
  const std::string sleeper = out.Join("sleeper.sh");
  std::ofstream(sleeper) << "#!/bin/sh\nexec sleep 600\n";
  fs::permissions(sleeper, fs::perms::owner_all);
  const auto started = std::chrono::steady_clock::now();
  const auto r = RunInWindow(work.Path(), "tree", out, sleeper, 3);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(r.count("status") ? r.at("status") : "none", "no window");
  EXPECT_EQ(r.count("window") ? r.at("window") : "none", "none");
  EXPECT_EQ(r.count("downs") + r.count("escapes") + r.count("movie"), 0u) << "nothing pressed, nothing waited for";
  ASSERT_EQ(r.count("seen"), 1u);
  EXPECT_NE(r.at("seen").find("the program running"), std::string::npos) << r.at("seen");
  EXPECT_LT(took, std::chrono::seconds(40)) << "ended once the wait for the window was over";
}

}  // namespace
