// The largest single heap allocation made while a piece of code runs, for tests that check a decoder
// refuses a file before it allocates what the file claims, and the most heap it held at once. Seen through
// the address sanitizer's allocation hooks; in a build without it nothing is seen.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace testsupport {

// The size of the largest allocation made by run, or nothing when allocations cannot be seen here.
std::optional<size_t> LargestAllocationDuring(const std::function<void()>& run);

// The most heap in use at once while run runs, above what was in use when it began (on every thread), or
// nothing when allocations cannot be seen here.
std::optional<size_t> MostHeldDuring(const std::function<void()>& run);

}  // namespace testsupport
