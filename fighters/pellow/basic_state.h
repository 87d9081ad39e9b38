// Which frame-table cell pellow's basic states show (no move running): one choice, by a fixed order of
// tests, that the body box and the hurt boxes make the same way. Where a clock points past the end of its
// row the choice corrects the clock in the record first, by the caller's end-of-row rules.
#pragma once

#include "common/fighter_record.h"

enum class PellowBasicShow {
  kCell,     // the cell (row, column)
  kNothing,  // no cell: the caller writes nothing
  kNoBoxes,  // the thrown reaction standing: every edge at kBodyBoxNone
};

struct PellowBasicCell {
  PellowBasicShow show = PellowBasicShow::kNothing;
  int row = 0;
  int column = 0;
};

// Where the callers differ at the end of a row.
struct PellowBasicRules {
  int standRestartColumn;  // the standing row starts over here when it runs out
};

PellowBasicCell PellowBasicStateCell(int player, const PellowBasicRules& rules);
