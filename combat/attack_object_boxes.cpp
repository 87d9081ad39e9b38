// The hit boxes of every kind, set every frame: all nine reset to far-off values, then the kind's boxes in
// the x pair of the row's direction (the other pair keeps the reset values) and the tops and bottoms.
#include "combat/attack_objects.h"

namespace {

// The reset value of the facing-left right edges differs from the others, as the game has it.
constexpr int kObjectBoxRightFacingLeftNone = -100000;

struct ObjectBox {
  int kind;
  int box;
  int rightLeft, rightRight;  // x edges while moving right
  int leftLeft, leftRight;    // x edges while moving left
  int top, bottom;
};

// clang-format off
// kind box  moving right    moving left     top   bottom
constexpr ObjectBox kObjectBoxes[] = {
  {  1, 0,    1,  59,         0,  58,        17,   41 },
  {  9, 0,    1,  59,         0,  58,        17,   41 },
  { 10, 0,    1,  59,         0,  58,        17,   41 },
  {  2, 0,    6, 128,         4, 121,         9,   41 },
  {  3, 0,   11,  54,        49,  92,        12,   37 },
  {  3, 1,   53,  97,         6,  50,        32,   59 },
  {  4, 0,  177, 244,        54, 122,        87,  147 },
  {  8, 0,   97, 375,       334, 621,        73,  417 },
  {  8, 1,  362, 870,         0, 470,        96,  366 },
  { 11, 0,    4, 206,         1, 203,         0,    6 },
  { 12, 0,  146, 172,         3,  29,         1,   22 },
  { 13, 0,   31, 115,         4,  87,        10,   19 },
  { 14, 0,   36, 132,         3,  99,         9,   21 },
  { 15, 0,   41, 116,         3,  78,         4,   18 },
  { 16, 0,   97, 173,         2,  78,         1,   20 },
  { 18, 0,   10, 126,         3, 119,        18,  166 },
  { 19, 0,  245, 315,       134, 204,       239,  306 },
  { 20, 0,  466, 745,        54, 333,       207,  332 },
  { 21, 0,   21, 222,        55, 256,        36,  244 },  // moving left the top is 25 (below)
  { 22, 0,   41, 116,         3,  78,         4,   18 },
  { 23, 0,    5,  36,         3,  34,         3,   13 },
  { 24, 0,  105, 179,        20,  94,       101,  148 },
  { 25, 0,   99, 149,        50, 100,        94,  137 },
  { 26, 0,   99, 154,        45, 100,       102,  143 },
  { 27, 0,   95, 150,        49, 104,        93,  135 },
  { 28, 0,  109, 187,        12,  90,       107,  164 },
  { 29, 0,  100, 173,        26,  99,        98,  152 },
  { 30, 0,   33,  95,        14,  76,        29,   53 },
  { 31, 0,  220, 318,        40,  89,       194,  272 },
  { 31, 1,  134, 216,       182, 264,       148,  236 },
};
// clang-format on

constexpr int kBeamTopMovingLeft = 25;  // kind 21

constexpr int kPillarLeft = 22;  // kind 17: every box, both directions
constexpr int kPillarRight = 68;

void SetBox(AttackObject& row, int b, int left, int right, int top, int bottom) {
  if (b < 0 || b >= kAttackObjectBoxes) return;
  if (row.direction == 0) {
    row.boxLeftFacingRight[b] = left;
    row.boxRightFacingRight[b] = right;
  } else {
    row.boxLeftFacingLeft[b] = left;
    row.boxRightFacingLeft[b] = right;
  }
  row.boxTop[b] = top;
  row.boxBottom[b] = bottom;
}

// The pillar rises out of the floor, stands, then sinks again: its boxes follow the picture.
void SetPillarBoxes(AttackObject& row) {
  const int age = row.age;
  if (age == 2 || age == 3 || age == 46 || age == 47) {
    SetBox(row, 0, kPillarLeft, kPillarRight, 546, 654);
  } else if (age == 4 || age == 5 || age == 44 || age == 45) {
    for (int j = 0; j < 2; ++j) SetBox(row, j, kPillarLeft, kPillarRight, 199 + 65 * j, 264 + 65 * j);
  } else if (age == 6 || age == 7 || age == 42 || age == 43) {
    for (int j = 0; j < 3; ++j) SetBox(row, j, kPillarLeft, kPillarRight, 199 + 80 * j, 283 + 80 * j);
  } else if (age >= 8 && age <= 41) {
    for (int j = 0; j < 5; ++j) SetBox(row, j, kPillarLeft, kPillarRight, 132 * j, 132 * j + 132);
  }
}

}  // namespace

void SetAttackObjectBoxes(int i) {
  if (i < 0 || i >= kAttackObjectCount) return;
  AttackObject& row = attackObjects[i];
  for (int b = 0; b < kAttackObjectBoxes; ++b) {
    row.boxLeftFacingLeft[b] = kBoxNone;
    row.boxLeftFacingRight[b] = kBoxNone;
    row.boxRightFacingRight[b] = kBoxNone;
    row.boxTop[b] = kBoxNone;
    row.boxBottom[b] = kBoxNone;
    row.boxRightFacingLeft[b] = kObjectBoxRightFacingLeftNone;
  }
  if (row.kind == 17) {
    SetPillarBoxes(row);
    return;
  }
  for (const ObjectBox& box : kObjectBoxes) {
    if (box.kind != row.kind) continue;
    if (row.direction == 0) {
      SetBox(row, box.box, box.rightLeft, box.rightRight, box.top, box.bottom);
    } else {
      const int top = row.kind == 21 ? kBeamTopMovingLeft : box.top;
      SetBox(row, box.box, box.leftLeft, box.leftRight, top, box.bottom);
    }
  }
}
