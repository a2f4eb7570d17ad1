// FontCache: file bytes kept in memory, TTF_Font handles opened from them per size and style.
#include "engine/ui/detail/FontCache.h"
#include "engine/ui/Text.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {
namespace {

// Opens fonts by name, pixel size and style, and keeps at most kMaxOpenFonts handles in one
// process-wide cache. Get searches the open list first; on a miss it starts SDL_ttf if needed,
// loads the file's bytes and opens a handle over them. The cache owns the handles, and a later Get
// may close one that has not been asked for recently, so callers should ask again rather than
// store it.
struct OpenFont {
    std::string name;
    int size;
    bool bold;
    TTF_Font* font;
};

struct Cache {
    // Open handles keep reading from these bytes, so a loaded file stays here unchanged even after
    // its fonts are closed.
    std::map<std::string, std::shared_ptr<std::vector<char>>> files;
    // Holds two kinds of key: a plain name stops an unreadable file from being read again, while
    // "name@size" only keeps a failed open from being logged twice.
    std::set<std::string> failed;
    std::list<OpenFont> open; // most recently used first
    bool ttfReady = false;
};

Cache& TheCache() {
    // Never torn down: fonts may be asked for until the process ends, and SDL_ttf outlives every world.
    static Cache* cache = new Cache();
    return *cache;
}

const std::vector<char>* FileBytes(Cache& c, const std::string& name) {
    if (auto it = c.files.find(name); it != c.files.end()) return it->second.get();
    if (c.failed.count(name)) return nullptr;
    const std::string path = FontCache::Resolve(name);
    std::ifstream in(path, std::ios::binary);
    auto bytes = std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) bytes->clear();
    // A missing file and an empty one both arrive here as empty bytes and are treated alike.
    if (bytes->empty()) {
        Log::Errorf("Font \"{}\" could not be read from {}; text in it is not drawn", name, path);
        c.failed.insert(name);
        return nullptr;
    }
    return (c.files[name] = bytes).get();
}

} // namespace

std::string FontCache::Resolve(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    return Application::dataPath() + "/" + name;
}

TTF_Font* FontCache::Get(const std::string& requested, int pixelSize, bool bold) {
    Cache& c = TheCache();
    // Clamped before the lookup, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const bool useBoldCut = bold && requested == Text::kDefaultFont;
    const std::string name = useBoldCut ? Text::kDefaultBoldFont : requested;
    // Only the default font switches to a separate bold file; any other bold is a style set on the
    // regular font. The bold file is therefore listed under its own name with bold false.
    const bool synthetic = bold && !useBoldCut;
    for (auto it = c.open.begin(); it != c.open.end(); ++it)
        if (it->name == name && it->size == pixelSize && it->bold == synthetic) {
            // Splicing moves the node to the front without copying it, which keeps the list in
            // order of use.
            c.open.splice(c.open.begin(), c.open, it);
            return it->font;
        }
    if (!c.ttfReady) {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Errorf("SDL_ttf could not start: {}", TTF_GetError());
            return nullptr;
        }
        c.ttfReady = true;
    }
    const std::vector<char>* bytes = FileBytes(c, name);
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The argument 1 hands rw to SDL_ttf, which closes it with the font or when opening fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        if (c.failed.insert(name + "@" + std::to_string(pixelSize)).second)
            Log::Errorf("Font \"{}\" at {} px could not be opened: {}", name, pixelSize, TTF_GetError());
        return nullptr;
    }
    if (synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    c.open.push_front({name, pixelSize, synthetic, font});
    // The new font is at the front, so closing from the back drops the least recently used ones
    // first.
    while (static_cast<int>(c.open.size()) > kMaxOpenFonts) {
        TTF_CloseFont(c.open.back().font);
        c.open.pop_back();
    }
    return font;
}

int FontCache::openCount() { return static_cast<int>(TheCache().open.size()); }

} // namespace engine
