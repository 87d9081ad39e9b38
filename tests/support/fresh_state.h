// The state a fresh process starts with, put back on demand: the game's globals, the kit (stopped, with
// its start settings), the environment and the working folder. Every test gets it through a listener of
// its own (support.cpp); a program that runs the game several times over, as the benchmarks do, keeps it
// at its start and restores it before each run.
#pragma once

#include <string>
#include <vector>

// Takes note of the state as it is now; called once, before any of the game runs.
void KeepProgramStartState();
// Puts back what KeepProgramStartState noted.
void RestoreProgramStartState();
// The names of the game's globals that the two put back, as written in the game's code.
std::vector<std::string> KeptGlobalNames();
