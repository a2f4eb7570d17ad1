// The sprite cache: sprites loaded once by asset name and shared by every renderer that draws them.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

/// Loads sprites by name (a path relative to the asset folder) and keeps them for the run.
class Sprites {
public:
    /// The sprite of that name, loaded on first use. A missing or broken file gives a placeholder that is
    /// logged once and draws magenta. An empty name gives null (no sprite).
    static std::shared_ptr<Sprite> Get(const std::string& name);
    /// The folder that names are relative to (the game's asset folder unless set).
    static const std::string& assetDir();
    /// Changes the asset folder and forgets every cached sprite.
    static void SetAssetDir(const std::string& dir);
    /// Forgets every cached sprite (renderers that hold one keep it alive).
    static void Clear();
    /// Number of cached sprites.
    static int count();
    /// Drops every sprite texture made for `renderer` (cached sprites or not), before that renderer goes away.
    static void ReleaseTextures(SDL_Renderer* renderer);
};

} // namespace engine
