// UITextureCache: texture lifetime tied to the renderer that made them.
#include "engine/ui/UITextureCache.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Keeps rendered textures by key for one SDL renderer, with a small sprite's texture as the sign
// that this renderer still lives. BeginFrame has to run before Get: it sets the renderer, without
// which Get returns null, and advances the frame counter that ages the entries. GetFromSurface
// goes through Get with a maker that turns a surface into a texture.
UITextureCache::UITextureCache() : m_canary(std::make_unique<Sprite>("ui/texture-cache-sign")) {}

UITextureCache::~UITextureCache() {
    // The sign still holds a texture only while the renderer lives; then ours must be freed by hand.
    if (m_renderer && m_canary->cachedTextureCount() > 0) DestroyAll();
}

void UITextureCache::DestroyAll() {
    for (auto& [key, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    m_entries.clear();
}

void UITextureCache::BeginFrame(SDL_Renderer* renderer) {
    ++m_frame;
    // Comparing pointers is not enough, since a new renderer can be given the old one's address. A
    // sign count of 0 shows that the old renderer's textures are already gone, and destroying them
    // again would be a double free.
    const bool alive = m_renderer && m_canary->cachedTextureCount() > 0;
    if (renderer != m_renderer || !alive) {
        if (alive) DestroyAll();
        else m_entries.clear(); // their renderer is gone and took them along
        m_renderer = renderer;
        // Gives the sign a texture on the new renderer, so that the next frame's alive test
        // succeeds.
        if (renderer) m_canary->Texture(renderer, {1, 1});
    }
    if (m_frame % 60 == 0) Evict();
}

void UITextureCache::Evict() {
    std::erase_if(m_entries, [this](auto& kv) {
        // With a limit of 300 and a sweep every 60 frames, an entry last used in frame 60 survives
        // frame 360 (age 300) and goes at 420.
        if (m_frame - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

const UITextureCache::Entry* UITextureCache::Get(const std::string& key,
                                                 const std::function<Entry(SDL_Renderer*)>& make) {
    if (!m_renderer) return nullptr;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }
    // Room is made before the new entry is added, so the map never grows past kMaxEntries. The
    // scan for the oldest is linear but runs only on a miss with a full cache.
    if (static_cast<int>(m_entries.size()) >= kMaxEntries) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        m_entries.erase(oldest);
    }
    // A failed make is remembered too, so it is not retried every frame.
    Entry e = make(m_renderer);
    e.lastUsed = m_frame;
    return &(m_entries[key] = e);
}

SDL_Texture* UITextureCache::GetFromSurface(const std::string& key, const std::function<SDL_Surface*()>& render,
                                            glm::ivec2& size) {
    const Entry* e = Get(key, [&render](SDL_Renderer* r) {
        Entry made;
        if (SDL_Surface* surface = render()) {
            made.texture = SDL_CreateTextureFromSurface(r, surface);
            made.size = {surface->w, surface->h};
            SDL_FreeSurface(surface);
            if (!made.texture) Log::Errorf("UI: texture could not be made: {}", SDL_GetError());
            else SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
        return made;
    });
    size = e ? e->size : glm::ivec2(0);
    return e ? e->texture : nullptr;
}

} // namespace engine
