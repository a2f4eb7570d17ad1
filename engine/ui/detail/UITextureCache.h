// UITextureCache: textures the UI makes itself (rendered text, composed nine-slices), keyed by what they show.
#pragma once

#include <SDL_rect.h>
#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Sprite;

/// Textures for one world's renderer, keyed by their content (a label's font, size, colour and lines; a
/// slice's sprite, size, borders and tint), so each is made once and then copied every frame. Entries not
/// drawn for a while are dropped. When the renderer is replaced (a device reopened or resized) every entry
/// is forgotten, since the textures went with it: a tiny placeholder sprite's texture serves as the sign,
/// because the render device drops every sprite's textures before it destroys a renderer. On a device that
/// draws to a surface (RenderDevice::drawsToSurface) entries hold run-length encoded surfaces instead.
class UITextureCache {
public:
    /// Frames an unused entry is kept.
    static constexpr int kKeepFrames = 300;
    /// Most entries kept at once (the least recently drawn go first).
    static constexpr int kMaxEntries = 512;

    /// A cached texture.
    struct Entry {
        SDL_Texture* texture = nullptr; ///< null when making it failed (not retried while cached)
        SDL_Surface* surface = nullptr; ///< instead of the texture when the device draws to a surface
        glm::ivec2 size{0};             ///< pixels
        SDL_Rect opaque{0, 0, 0, 0};    ///< a part known to be fully opaque (may be empty)
        long long lastUsed = 0;
    };

    UITextureCache();
    ~UITextureCache();
    UITextureCache(const UITextureCache&) = delete;
    UITextureCache& operator=(const UITextureCache&) = delete;

    /// Starts a frame of drawing on `renderer`, whose device draws to a surface or not: forgets everything if
    /// either changed, drops stale entries.
    void BeginFrame(SDL_Renderer* renderer, bool toSurface);
    /// True when entries are made as surfaces (see BeginFrame).
    bool toSurface() const { return m_toSurface; }
    /// The entry for `key`, made by `make` on the cache's renderer when missing; null without a renderer.
    const Entry* Get(const std::string& key, const std::function<Entry(SDL_Renderer*)>& make);
    /// The entry for `key`, made from the surface `render` returns: kept as it is (encoded) when the device
    /// draws to a surface, else turned into a texture and freed. Null when there is no renderer.
    const Entry* GetFromSurface(const std::string& key, const std::function<SDL_Surface*()>& render);
    /// Number of textures kept.
    int count() const { return static_cast<int>(m_entries.size()); }

private:
    void DestroyAll(bool texturesAlive);
    static void Free(Entry& e, bool textureAlive);
    void Evict();

    std::unordered_map<std::string, Entry> m_entries;
    std::unique_ptr<Sprite> m_canary;
    SDL_Renderer* m_renderer = nullptr;
    bool m_toSurface = false;
    long long m_frame = 0;
};

} // namespace engine
