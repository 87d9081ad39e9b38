// The two short placeholder movies: MPEG-1 video with MPEG audio in an MPEG program stream.
#pragma once

#include <string>

namespace assets {

// Writes a movie of `seconds` to path: a title card with the given caption, a moving bar and the frame
// number, over a short tune. Throws on failure.
void WriteMovie(const std::string& path, const std::string& caption, double seconds, int seed);

}  // namespace assets
