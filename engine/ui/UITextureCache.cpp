// TextTextureCache: texture lifetime tied to the renderer that made them.
#include "engine/ui/TextTextureCache.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

TextTextureCache::TextTextureCache() : m_canary(std::make_unique<Sprite>("ui/text-cache-sign")) {}

TextTextureCache::~TextTextureCache() {
    // The sign still holds a texture only while the renderer lives; then ours must be freed by hand.
    if (m_renderer && m_canary->cachedTextureCount() > 0) DestroyAll();
}

void TextTextureCache::DestroyAll() {
    for (auto& [key, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    m_entries.clear();
}

void TextTextureCache::BeginFrame(SDL_Renderer* renderer) {
    ++m_frame;
    const bool alive = m_renderer && m_canary->cachedTextureCount() > 0;
    if (renderer != m_renderer || !alive) {
        if (alive) DestroyAll();
        else m_entries.clear(); // their renderer is gone and took them along
        m_renderer = renderer;
        if (renderer) m_canary->Texture(renderer, {1, 1});
    }
    if (m_frame % 60 == 0) Evict();
}

void TextTextureCache::Evict() {
    std::erase_if(m_entries, [this](auto& kv) {
        if (m_frame - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

SDL_Texture* TextTextureCache::Get(const std::string& key, const std::function<SDL_Surface*()>& render,
                                   glm::ivec2& size) {
    if (!m_renderer) return nullptr;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        size = it->second.size;
        return it->second.texture;
    }
    if (static_cast<int>(m_entries.size()) >= kMaxEntries) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        m_entries.erase(oldest);
    }
    Entry e;
    e.lastUsed = m_frame;
    if (SDL_Surface* surface = render()) {
        e.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        e.size = {surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!e.texture) Log::Errorf("UI text: texture could not be made: {}", SDL_GetError());
        else SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is remembered too, so it is not retried every frame.
    m_entries[key] = e;
    size = e.size;
    return e.texture;
}

} // namespace engine
