// UITextureCache: texture lifetime tied to the renderer that made them.
#include "engine/ui/detail/UITextureCache.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Keeps the textures and surfaces the UI makes itself and frees them safely when the renderer
// changes. BeginFrame has to run before any Get of a frame: it sets the renderer, the kind of
// entry and the frame number. Get then returns a stored entry or makes one, and GetFromSurface is
// Get with a maker that converts a rendered surface. All freeing goes through Free, which must
// know whether the textures still exist.
UITextureCache::UITextureCache() : m_canary(std::make_unique<Sprite>("ui/texture-cache-sign")) {}

UITextureCache::~UITextureCache() {
    // The sign still holds a texture only while the renderer lives; else the textures went with it.
    DestroyAll(m_renderer && m_canary->cachedTextureCount() > 0);
}

// SDL destroys a renderer's textures along with it, so a dead texture pointer is only forgotten. A
// surface belongs to no renderer and is freed in both cases.
void UITextureCache::Free(Entry& e, bool textureAlive) {
    if (e.texture && textureAlive) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    e.texture = nullptr;
    e.surface = nullptr;
}

void UITextureCache::DestroyAll(bool texturesAlive) {
    for (auto& [key, e] : m_entries) Free(e, texturesAlive);
    m_entries.clear();
}

void UITextureCache::BeginFrame(SDL_Renderer* renderer, bool toSurface) {
    ++m_frame;
    const bool alive = m_renderer && m_canary->cachedTextureCount() > 0;
    if (renderer != m_renderer || !alive || toSurface != m_toSurface) {
        // The old entries go first, judged by the old renderer's state, before the members take
        // the new values.
        DestroyAll(alive);
        m_renderer = renderer;
        m_toSurface = toSurface;
        // Gives the sign a texture on the new renderer; without one the next frame would count the
        // renderer as gone and empty the cache again.
        if (renderer) m_canary->Texture(renderer, {1, 1});
    }
    if (m_frame % 60 == 0) Evict();
}

void UITextureCache::Evict() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Runs only on every 60th frame, so entries outlive the limit a little: last used at 100,
        // one is kept at 360 (260) and dropped at 420 (320 > 300).
        if (m_frame - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        Free(it->second, true);
        it = m_entries.erase(it);
    }
}

// The pointer belongs to the cache and holds until the entry is erased, which a later Get on a
// full cache or a BeginFrame may do, so use it at once.
const UITextureCache::Entry* UITextureCache::Get(const std::string& key,
                                                 const std::function<Entry(SDL_Renderer*)>& make) {
    if (!m_renderer) return nullptr;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }
    if (static_cast<int>(m_entries.size()) >= kMaxEntries) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        Free(oldest->second, true);
        m_entries.erase(oldest);
    }
    // A failed make is remembered too, so it is not retried every frame.
    Entry e = make(m_renderer);
    e.lastUsed = m_frame;
    return &(m_entries[key] = e);
}

const UITextureCache::Entry* UITextureCache::GetFromSurface(const std::string& key,
                                                            const std::function<SDL_Surface*()>& render) {
    return Get(key, [&render, this](SDL_Renderer* r) {
        Entry made;
        SDL_Surface* surface = render();
        // Get stores this empty entry as well, so callers must expect neither texture nor surface.
        if (!surface) return made;
        made.size = {surface->w, surface->h};
        if (m_toSurface) {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(surface, 1);
            made.surface = surface;
            return made;
        }
        made.texture = SDL_CreateTextureFromSurface(r, surface);
        SDL_FreeSurface(surface);
        if (!made.texture) Log::Errorf("UI: texture could not be made: {}", SDL_GetError());
        else SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        return made;
    });
}

} // namespace engine
