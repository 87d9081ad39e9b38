// Why the sources of the latest call that made pictures were refused, kept so that ReportImageSource names
// the file at fault from what planning and making found, reading none of its bytes again. For the kit's
// picture files only.
#pragma once

#include "kit/kit.h"
#include "kit/picture_making.h"

namespace kit {

// Forgets every refusal kept: each call that makes pictures starts so.
void ForgetRefusals();

// Keeps why a source of the call making pictures now was not made, with the sizes its plan read.
void KeepRefusal(const ImageSource& source, Refusal why, const Planned& plan);

}  // namespace kit
