// Text in the default font: Shift-JIS (CP932) strings drawn with a Mincho face into the framebuffer.
//
// Whatever face the game asks for, it gets the Mincho face that fontconfig finds (IPA Mincho on Debian);
// without one, text draws nothing and the game goes on. Fonts need no display, so headless runs draw text
// exactly as the program does.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

constexpr int kTextLimit = 256;      // bytes of one string the game may draw
constexpr int kFaceThickness = 6;    // the stroke weight the face has of its own; above it is emboldened
constexpr int kAntialiased = 2;
constexpr int kLargestSize = 512;

struct Text {
  int size = 16;
  int thickness = kFaceThickness;
  int type = 0;
  bool fontSearched = false;
  std::string fontFile;
  bool ttfStarted = false;
  TTF_Font* font = nullptr;
  int fontSize = 0;
  bool converterOpened = false;
  iconv_t converter = reinterpret_cast<iconv_t>(-1);
};

Text text;

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool IsMinchoFamily(const FcChar8* family) {
  const char* f = reinterpret_cast<const char*>(family);
  return f && (std::strstr(f, "Mincho") || std::strstr(f, "mincho") || std::strstr(f, "明朝"));
}

std::string FindMinchoFile() {
  if (!FcInit()) return "";
  std::string found;
  // First the face we ship with, then any Mincho face that can show Japanese.
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("IPAMincho:lang=ja"));
  if (wanted) {
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
      FcChar8* family = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && IsMinchoFamily(family) &&
          FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
  }
  if (!found.empty()) return found;
  FcPattern* japanese = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
  if (japanese && fields) {
    if (FcFontSet* set = FcFontList(nullptr, japanese, fields)) {
      for (int i = 0; i < set->nfont && found.empty(); ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && IsMinchoFamily(family) &&
            FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
          found = reinterpret_cast<const char*>(file);
        }
      }
      FcFontSetDestroy(set);
    }
  }
  if (fields) FcObjectSetDestroy(fields);
  if (japanese) FcPatternDestroy(japanese);
  return found;
}

TTF_Font* CurrentFont() {
  if (!text.ttfStarted) {
    if (TTF_Init() != 0) return nullptr;
    text.ttfStarted = true;
  }
  const std::string file = kit::FontFilePath();
  if (file.empty()) return nullptr;
  if (!text.font) {
    text.font = TTF_OpenFont(file.c_str(), text.size);
    text.fontSize = text.size;
    if (!text.font) return nullptr;
    TTF_SetFontHinting(text.font, TTF_HINTING_LIGHT);
  }
  if (text.fontSize != text.size && TTF_SetFontSize(text.font, text.size) == 0) text.fontSize = text.size;
  const int style = text.thickness > kFaceThickness ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (TTF_GetFontStyle(text.font) != style) TTF_SetFontStyle(text.font, style);
  return text.font;
}

}  // namespace

namespace kit {

std::string DecodeShiftJis(const char* source) {
  if (!source) return "";
  // Whole characters only: a lead byte whose second byte is missing (zero or past the limit) is dropped.
  std::string whole;
  for (int i = 0; i < kTextLimit && source[i] != 0;) {
    const uint8_t b = static_cast<uint8_t>(source[i]);
    if (IsLeadByte(b)) {
      if (i + 1 >= kTextLimit || source[i + 1] == 0) break;
      whole.append(source + i, 2);
      i += 2;
    } else {
      whole.push_back(source[i]);
      i += 1;
    }
  }
  if (!text.converterOpened) {
    text.converter = iconv_open("UTF-8", "CP932");
    text.converterOpened = true;
  }
  if (text.converter == reinterpret_cast<iconv_t>(-1)) return "";
  iconv(text.converter, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  char buffer[kTextLimit * 4];
  char* in = whole.data();
  size_t inLeft = whole.size();
  while (inLeft > 0) {
    char* to = buffer;
    size_t toLeft = sizeof buffer;
    const size_t done = iconv(text.converter, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<size_t>(to - buffer));
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      // A byte pair CP932 does not define: leave that character out and go on with the next.
      const size_t skip = IsLeadByte(static_cast<uint8_t>(*in)) && inLeft >= 2 ? 2 : 1;
      in += skip;
      inLeft -= skip;
      iconv(text.converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string FontFilePath() {
  if (!text.fontSearched) {
    text.fontFile = FindMinchoFile();
    text.fontSearched = true;
  }
  return text.fontFile;
}

void EndText() {
  if (text.font) TTF_CloseFont(text.font);
  text.font = nullptr;
  if (text.ttfStarted) TTF_Quit();
  text.ttfStarted = false;
  if (text.converterOpened && text.converter != reinterpret_cast<iconv_t>(-1)) iconv_close(text.converter);
  text.converterOpened = false;
  text.converter = reinterpret_cast<iconv_t>(-1);
  // The settings and the font found stay: they belong to the game, not to one start of the kit.
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------------------------
int SetDefaultFontSize(int size) {
  text.size = size < 1 ? 1 : size > kLargestSize ? kLargestSize : size;
  return 0;
}

int SetDefaultFontThickness(int thickness) {
  text.thickness = thickness;
  return 0;
}

int SetDefaultFontFace(const char*, int) { return 0; }  // every face asked for is the Mincho face

int SetDefaultFontType(int type) {
  text.type = type;
  return 0;
}

int DrawTextAt(int x, int y, const char* source, int colour, int) {
  // The edge colour only matters to edged font types, which the game never asks for.
  const std::string utf8 = kit::DecodeShiftJis(source);
  if (utf8.empty()) return 0;
  TTF_Font* font = CurrentFont();
  if (!font) return 0;
  const SDL_Color white{255, 255, 255, 255};
  const bool smooth = text.type == kAntialiased;
  SDL_Surface* glyphs =
      smooth ? TTF_RenderUTF8_Blended(font, utf8.c_str(), white) : TTF_RenderUTF8_Solid(font, utf8.c_str(), white);
  if (!glyphs) return 0;
  std::vector<uint8_t> coverage(static_cast<size_t>(glyphs->w) * glyphs->h);
  if (SDL_LockSurface(glyphs) == 0) {
    for (int row = 0; row < glyphs->h; ++row) {
      const uint8_t* src = static_cast<const uint8_t*>(glyphs->pixels) + row * glyphs->pitch;
      uint8_t* dst = coverage.data() + static_cast<size_t>(row) * glyphs->w;
      for (int col = 0; col < glyphs->w; ++col) {
        if (smooth) {
          const Uint32 pixel = reinterpret_cast<const Uint32*>(src)[col];
          dst[col] = static_cast<uint8_t>((pixel & glyphs->format->Amask) >> glyphs->format->Ashift);
        } else {
          dst[col] = src[col] != 0 ? 255 : 0;  // palette index 0 is the background
        }
      }
    }
    SDL_UnlockSurface(glyphs);
    kit::BlitCoverage(x, y, coverage.data(), glyphs->w, glyphs->h, glyphs->w, static_cast<uint32_t>(colour));
  }
  SDL_FreeSurface(glyphs);
  return 0;
}
