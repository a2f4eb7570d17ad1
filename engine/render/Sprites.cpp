// The name-keyed sprite cache.
#include "engine/render/Sprites.h"

#include "engine/base/DataPaths.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <unordered_map>

namespace engine {
namespace {

// Maps each asset name to one shared sprite, beside the folder that names are joined to, in a
// static built on first use. Get fills the map and Clear empties it, after which the next Get
// makes a separate sprite.
struct SpriteCache {
    std::string assetDir = DataPaths::Assets();
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
};

SpriteCache& Cache() {
    static SpriteCache cache;
    return cache;
}

} // namespace

std::shared_ptr<Sprite> Sprites::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteCache& c = Cache();
    auto it = c.sprites.find(name);
    if (it != c.sprites.end()) return it->second;
    const std::filesystem::path path = std::filesystem::path(c.assetDir) / name;
    std::error_code ec;
    // With the error code overload, a file system error counts as not found instead of throwing.
    std::shared_ptr<Sprite> sprite = std::filesystem::is_regular_file(path, ec)
        ? std::make_shared<Sprite>(name, path.string())
        : nullptr;
    if (!sprite) {
        Log::Errorf("Sprite \"{}\" not found (no file {}): drawing a magenta placeholder", name, path.string());
        sprite = std::make_shared<Sprite>(name);
    }
    // Placeholders are stored too, so a file added later is not picked up until the map is
    // cleared.
    c.sprites.emplace(name, sprite);
    return sprite;
}

const std::string& Sprites::assetDir() { return Cache().assetDir; }

void Sprites::SetAssetDir(const std::string& dir) {
    Cache().assetDir = dir;
    // Keys leave out the folder, so old entries would otherwise still answer for the new one.
    Clear();
}

void Sprites::Clear() { Cache().sprites.clear(); }

int Sprites::count() { return static_cast<int>(Cache().sprites.size()); }

void Sprites::ReleaseTextures(SDL_Renderer* renderer) { Sprite::ReleaseAllTextures(renderer); }

} // namespace engine
