// The largest single heap allocation made while a piece of code runs, for tests that check a decoder
// refuses a file before it allocates what the file claims, and the most heap it held at once in big blocks.
// Seen through the address sanitizer's allocation hooks; in a build without it nothing is seen.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace testsupport {

// The size of the largest allocation made by run, or nothing when allocations cannot be seen here.
std::optional<size_t> LargestAllocationDuring(const std::function<void()>& run);

// The most heap held at once while run runs in blocks of at least `least` bytes each, made while it ran (on
// every thread), or nothing when allocations cannot be seen here. What the program's other threads hold in
// ordinary allocations at that moment (sound, the system's libraries) cannot move it, as it would move a
// count of the whole heap.
std::optional<size_t> MostHeldInBlocksDuring(size_t least, const std::function<void()>& run);

}  // namespace testsupport
