// FontCache: TrueType fonts opened through SDL_ttf once per file, size and style.
#pragma once

#include <string>

struct _TTF_Font;

namespace engine {

/// Opens fonts by asset name ("fonts/Comfortaa-Regular.ttf", relative to the game's asset folder, or an
/// absolute path) at a pixel size. Each file is read once; each size and style is opened once and kept
/// (the least recently used go past a small limit). A file that cannot be read is logged once and gives
/// nullptr, and text in it draws nothing.
class FontCache {
public:
    /// Most sizes and styles kept open at once.
    static constexpr int kMaxOpenFonts = 48;

    /// The font at `pixelSize` (clamped to 1..512), bold when asked (synthetic unless it is the default font,
    /// whose bold cut is used). Null when the file cannot be read or SDL_ttf fails.
    static _TTF_Font* Get(const std::string& name, int pixelSize, bool bold = false);
    /// The full path a font name resolves to.
    static std::string Resolve(const std::string& name);
    /// Number of fonts open.
    static int openCount();
};

} // namespace engine
