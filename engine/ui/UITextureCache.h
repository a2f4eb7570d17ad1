// TextTextureCache: rendered text kept as textures, keyed by what they show.
#pragma once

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

/// Textures of rendered text for one world's renderer, keyed by their content (font, size, lines,
/// alignment), so a label is rendered once and drawn every frame from then on. Entries not drawn for a while
/// are dropped. When the renderer is replaced (a device reopened or resized) every entry is forgotten, since
/// the textures went with it: a tiny placeholder sprite's texture serves as the sign, because the render
/// device drops every sprite's textures before it destroys a renderer.
class TextTextureCache {
public:
    /// Frames an unused entry is kept.
    static constexpr int kKeepFrames = 300;
    /// Most entries kept at once (the least recently drawn go first).
    static constexpr int kMaxEntries = 512;

    TextTextureCache();
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    /// Starts a frame of drawing on `renderer`: forgets everything if the renderer changed, drops stale entries.
    void BeginFrame(SDL_Renderer* renderer);
    /// The texture for `key`, made by `render` (a white-on-clear surface, which the cache frees) when missing.
    /// Null when there is no renderer or rendering failed. `size` receives its pixel size.
    SDL_Texture* Get(const std::string& key, const std::function<SDL_Surface*()>& render, glm::ivec2& size);
    /// Number of textures kept.
    int count() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};
        long long lastUsed = 0;
    };
    void DestroyAll();
    void Evict();

    std::unordered_map<std::string, Entry> m_entries;
    std::unique_ptr<Sprite> m_canary;
    SDL_Renderer* m_renderer = nullptr;
    long long m_frame = 0;
};

} // namespace engine
