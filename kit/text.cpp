// Text in the default font.
#include "kit/platform.h"

namespace kit {
void EndText() {}
}  // namespace kit
