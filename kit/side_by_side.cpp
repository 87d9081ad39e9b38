// Whether decoding may use threads at all.
#include "kit/side_by_side.h"

#include "kit/internal.h"

namespace {

bool decodeThreads = true;

}  // namespace

namespace kit {

void UseDecodeThreads(bool on) { decodeThreads = on; }
bool DecodeThreadsOn() { return decodeThreads; }

}  // namespace kit
