// A sprite asset: an SVG or PNG image with its world size and pivot, rasterised per drawn pixel size.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// An image to draw. SVGs are rasterised at the exact pixel size they are drawn at (kept sharp at any zoom)
/// and each size is cached as a texture; PNGs are scaled once per size the same way. A file that is missing
/// or cannot be read makes a placeholder that draws solid magenta, so the fault shows on screen.
/// Sprites are shared assets owned by the Sprites cache; renderers hold them by shared pointer.
class Sprite {
public:
    /// What the pixels come from.
    enum class Kind { Svg, Raster, Placeholder };

    /// Loads the file at `path`; on failure logs an error naming `name` and becomes a placeholder.
    Sprite(std::string name, const std::string& path);
    /// A placeholder named `name` (no file read).
    explicit Sprite(std::string name);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// The asset name, a path relative to the asset folder ("sprites/player/idle_0.svg").
    const std::string& name() const { return m_Name; }
    /// False for a placeholder (missing or broken file).
    bool valid() const { return m_Kind != Kind::Placeholder; }
    /// Where the pixels come from.
    Kind kind() const { return m_Kind; }
    /// The image's own size in pixels (an SVG's intrinsic size; 100 x 100 for a placeholder).
    glm::ivec2 nativeSize() const { return m_NativeSize; }

    /// Image pixels per world unit (100 unless set); ignored while a world size is set.
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    /// Sets the pixels per world unit (values <= 0 are ignored with a warning).
    void SetPixelsPerUnit(float pixelsPerUnit);
    /// Size in world units: the world size when set, else the native size over pixels per unit.
    glm::vec2 worldSize() const;
    /// Fixes the size in world units; (0, 0) goes back to pixels per unit.
    void SetWorldSize(glm::vec2 size) { m_WorldSize = size; }
    /// The point drawn at the transform's position, in [0, 1] of the image from its lower-left corner.
    glm::vec2 pivot() const { return m_Pivot; }
    /// Sets the pivot (centre is (0.5, 0.5)).
    void SetPivot(glm::vec2 pivot) { m_Pivot = pivot; }

    /// The image as a texture of exactly `pixelSize` for `renderer`, made on first use and cached (least
    /// recently used ones are dropped past a small limit). A tint other than white (0xRRGGBBAA) is multiplied
    /// into the texture's pixels, for renderers whose colour modulation is slow (the software one). Null only
    /// when SDL fails.
    SDL_Texture* Texture(SDL_Renderer* renderer, glm::ivec2 pixelSize, uint32_t tint = 0xffffffffu);
    /// The image as a surface of exactly `pixelSize`, for blitting straight into a picture surface (see
    /// RenderDevice::drawsToSurface), tinted like Texture and cached the same way (not tied to a renderer).
    /// It asks SDL for run-length encoding, so blits copy its opaque runs and skip its clear ones; SDL then
    /// owns the pixels (do not lock or read it). Null only when SDL fails. With `quarterTurns` (1 to 3) the
    /// pixels are turned that many quarter turns counter-clockwise (the surface is then `pixelSize` turned).
    SDL_Surface* Surface(glm::ivec2 pixelSize, uint32_t tint = 0xffffffffu, int quarterTurns = 0);
    /// Number of textures currently cached.
    int cachedTextureCount() const { return static_cast<int>(m_Textures.size()); }
    /// Number of blit surfaces currently cached (sizes times tints).
    int cachedSurfaceCount() const { return static_cast<int>(m_Surfaces.size()); }
    /// Number of untinted rasters currently cached (one per drawn size).
    int cachedRasterCount() const { return static_cast<int>(m_Rasters.size()); }
    /// Drops the textures made for `renderer` (all when null).
    void ReleaseTextures(SDL_Renderer* renderer);
    /// Drops the textures made for `renderer` from every live sprite, cached or not (before it is destroyed).
    static void ReleaseAllTextures(SDL_Renderer* renderer);

    /// Most textures of one sprite kept at once (sizes times tints).
    static constexpr int kMaxCachedTextures = 32;
    /// Most rasterised sizes of one sprite kept at once.
    static constexpr int kMaxCachedSizes = 16;

private:
    struct CachedTexture {
        SDL_Renderer* renderer;
        glm::ivec2 size;
        uint32_t tint;
        SDL_Texture* texture;
    };
    struct CachedRaster {
        glm::ivec2 size;
        SDL_Surface* pixels;
    };
    struct CachedSurface {
        glm::ivec2 size;
        uint32_t tint;
        SDL_Surface* surface;
        int quarterTurns;
    };
    struct SvgDocument;

    bool LoadSvg(const std::string& path, std::string& error);
    bool LoadRaster(const std::string& path, std::string& error);
    SDL_Surface* Rasterise(glm::ivec2 size);
    SDL_Surface* Raster(glm::ivec2 size);
    SDL_Surface* TakeRaster(glm::ivec2 size);
    void DropRaster(glm::ivec2 size);
    SDL_Surface* Tinted(glm::ivec2 size, uint32_t tint);

    std::string m_Name;
    Kind m_Kind = Kind::Placeholder;
    glm::ivec2 m_NativeSize{100, 100};
    float m_PixelsPerUnit = 100.0f;
    glm::vec2 m_WorldSize{0.0f, 0.0f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    std::unique_ptr<SvgDocument> m_Svg;
    SDL_Surface* m_Raster = nullptr;
    std::list<CachedTexture> m_Textures;  // most recently used first
    std::list<CachedRaster> m_Rasters;    // most recently used first
    std::list<CachedSurface> m_Surfaces;  // most recently used first
    // Set by the first tinted draw: from then on rasters are kept, so a colour tween never rasterises again.
    // Until then a raster is given up once its surface or texture exists.
    bool m_Tinted = false;
};

} // namespace engine
