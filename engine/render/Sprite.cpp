// Loading SVG and PNG sprites and rasterising them into SDL textures per pixel size.
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

/// The parsed SVG document; librsvg renders it again for every new size.
struct Sprite::SvgDocument {
    RsvgHandle* handle = nullptr;
    // LoadSvg stores the handle here as soon as it has one, so its later failure returns need no
    // cleanup of their own.
    ~SvgDocument() {
        if (handle) g_object_unref(handle);
    }
};

namespace {

// Compares backwards from the last character and lower-cases only `s`, so the suffix must be given
// in lower case: "A.SVG" matches ".svg".
bool EndsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Cairo keeps premultiplied alpha; SDL's blending expects straight alpha.
void Unpremultiply(uint8_t* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Alpha 0 would divide by zero and has no colour to recover; at 255 the premultiplied
            // and straight values are the same.
            if (a == 0 || a == 255) continue;
            // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The cap keeps a result above 255 from spilling into the neighbouring channel.
            const uint32_t r = std::min(255u, (((p >> 16) & 0xff) * 255 + a / 2) / a);
            const uint32_t g = std::min(255u, (((p >> 8) & 0xff) * 255 + a / 2) / a);
            const uint32_t b = std::min(255u, ((p & 0xff) * 255 + a / 2) / a);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// Every sprite alive, so a renderer going away can take its textures back from all of them.
std::unordered_set<Sprite*>& LiveSprites() {
    // Being local, the set is built on first use, so it is ready even for a sprite constructed
    // during static initialisation.
    static std::unordered_set<Sprite*> live;
    return live;
}

} // namespace

Sprite::Sprite(std::string name) : m_Name(std::move(name)) { LiveSprites().insert(this); }

Sprite::Sprite(std::string name, const std::string& path) : m_Name(std::move(name)) {
    LiveSprites().insert(this);
    std::string error;
    // The file extension alone picks the loader: anything that does not end in .svg goes to
    // SDL_image.
    const bool ok = EndsWith(path, ".svg") ? LoadSvg(path, error) : LoadRaster(path, error);
    if (!ok) {
        Log::Errorf("Sprite \"{}\" could not be loaded ({}): drawing a magenta placeholder", m_Name, error);
        m_Kind = Kind::Placeholder;
        // A failed load still leaves a usable sprite. The nonzero size gives worldSize something
        // to work with, and Rasterise fills placeholders with magenta.
        m_NativeSize = {100, 100};
        m_Svg.reset();
    }
}

Sprite::~Sprite() {
    // The set holds raw addresses, so a sprite must leave it before it dies, or ReleaseAllTextures
    // would call into freed memory.
    LiveSprites().erase(this);
    ReleaseTextures(nullptr);
    for (CachedSurface& s : m_Surfaces) SDL_FreeSurface(s.surface);
    for (CachedRaster& r : m_Rasters) SDL_FreeSurface(r.pixels);
    if (m_Raster) SDL_FreeSurface(m_Raster);
}

bool Sprite::LoadSvg(const std::string& path, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) {
        error = err ? err->message : "unreadable SVG";
        if (err) g_error_free(err);
        return false;
    }
    m_Svg = std::make_unique<SvgDocument>();
    m_Svg->handle = handle;
    // Set before the size is queried, because physical units are converted through it: a width of
    // 1in becomes 96 pixels.
    rsvg_handle_set_dpi(handle, 96.0);

    double w = 0.0;
    double h = 0.0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0.0 || h <= 0.0) {
        // No absolute width/height: fall back to the view box.
        gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
        RsvgLength lw, lh;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
        if (!hasViewBox || viewBox.width <= 0.0 || viewBox.height <= 0.0) {
            error = "the SVG has neither a size nor a view box";
            return false;
        }
        w = viewBox.width;
        h = viewBox.height;
    }
    // Rounded and kept at 1 or more, since Rasterise divides by it: 24.6 x 0.3 becomes 25 x 1.
    m_NativeSize = {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
    m_Kind = Kind::Svg;
    return true;
}

bool Sprite::LoadRaster(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // Converting once to a fixed format matches the surfaces Rasterise creates;
    // SDL_SoftStretchLinear needs source and target in the same format.
    m_Raster = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!m_Raster) {
        error = SDL_GetError();
        return false;
    }
    m_NativeSize = {m_Raster->w, m_Raster->h};
    m_Kind = Kind::Raster;
    return true;
}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Warningf("Sprite \"{}\": pixels per unit must be positive, keeping {}", m_Name, m_PixelsPerUnit);
        return;
    }
    m_PixelsPerUnit = pixelsPerUnit;
}

glm::vec2 Sprite::worldSize() const {
    // An explicit world size counts only when both sides are positive. Otherwise the native size
    // decides: 200 pixels at 100 per unit are 2 units.
    if (m_WorldSize.x > 0.0f && m_WorldSize.y > 0.0f) return m_WorldSize;
    return glm::vec2(m_NativeSize) / m_PixelsPerUnit;
}

// Draws the sprite into a new surface of exactly `size`, stretching it if the aspect differs. The
// caller owns the result, which is null when SDL cannot create the surface.
SDL_Surface* Sprite::Rasterise(glm::ivec2 size) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (m_Kind == Kind::Placeholder) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 0, 255, 255));
        return out;
    }
    if (m_Kind == Kind::Raster) {
        if (size == m_NativeSize) SDL_BlitSurface(m_Raster, nullptr, out, nullptr);
        else SDL_SoftStretchLinear(m_Raster, nullptr, out, nullptr);
        return out;
    }
    // SVG: let librsvg draw straight into the surface's pixels through cairo, stretched to the size asked.
    SDL_LockSurface(out);
    // Both formats are native-endian 32-bit words with alpha in the top byte, so cairo can write
    // into SDL's memory, with the pitch as its stride. SDL zero-fills a new surface, so undrawn
    // areas stay transparent.
    cairo_surface_t* cs = cairo_image_surface_create_for_data(static_cast<unsigned char*>(out->pixels),
                                                              CAIRO_FORMAT_ARGB32, size.x, size.y, out->pitch);
    cairo_t* cr = cairo_create(cs);
    // The document is laid out at its native size and the scale does the stretching: 50 x 50 asked
    // for at 200 x 100 is scaled by 4 and 2.
    cairo_scale(cr, static_cast<double>(size.x) / m_NativeSize.x, static_cast<double>(size.y) / m_NativeSize.y);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(m_NativeSize.x), static_cast<double>(m_NativeSize.y)};
    GError* err = nullptr;
    const bool ok = rsvg_handle_render_document(m_Svg->handle, cr, &viewport, &err);
    cairo_destroy(cr);
    // Cairo has to finish with the pixels before Unpremultiply reads and rewrites them.
    cairo_surface_flush(cs);
    cairo_surface_destroy(cs);
    if (!ok) {
        // Drawing failed for this document: from now on it is a placeholder, logged once.
        Log::Errorf("Sprite \"{}\" could not be drawn ({}): drawing a magenta placeholder", m_Name,
                    err ? err->message : "librsvg error");
        if (err) g_error_free(err);
        m_Kind = Kind::Placeholder;
        SDL_UnlockSurface(out);
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 0, 255, 255));
        return out;
    }
    Unpremultiply(static_cast<uint8_t*>(out->pixels), size.x, size.y, out->pitch);
    SDL_UnlockSurface(out);
    return out;
}

// Returns the pixels for this size from the cache, or rasterises and caches them. The cache keeps
// ownership, so callers must not free the result, and it may be freed once its size is evicted or
// dropped.
SDL_Surface* Sprite::Raster(glm::ivec2 size) {
    for (auto it = m_Rasters.begin(); it != m_Rasters.end(); ++it) {
        if (it->size == size) {
            // Splicing moves the list node to the front without copying it, so `it` remains valid
            // for the return. The list thus runs from most to least recently used.
            m_Rasters.splice(m_Rasters.begin(), m_Rasters, it);
            return it->pixels;
        }
    }
    SDL_Surface* pixels = Rasterise(size);
    if (!pixels) return nullptr;
    m_Rasters.push_front({size, pixels});
    if (static_cast<int>(m_Rasters.size()) > kMaxCachedSizes) {
        SDL_FreeSurface(m_Rasters.back().pixels);
        m_Rasters.pop_back();
    }
    return pixels;
}

// Like Raster, but ownership passes to the caller: a cached entry is removed without being freed,
// and a new raster is not cached.
SDL_Surface* Sprite::TakeRaster(glm::ivec2 size) {
    for (auto it = m_Rasters.begin(); it != m_Rasters.end(); ++it) {
        if (it->size == size) {
            SDL_Surface* pixels = it->pixels;
            m_Rasters.erase(it);
            return pixels;
        }
    }
    return Rasterise(size);
}

// Frees the cached pixels of this size; a size that is not cached is ignored.
void Sprite::DropRaster(glm::ivec2 size) {
    for (auto it = m_Rasters.begin(); it != m_Rasters.end(); ++it) {
        if (it->size == size) {
            SDL_FreeSurface(it->pixels);
            m_Rasters.erase(it);
            return;
        }
    }
}

SDL_Surface* Sprite::Tinted(glm::ivec2 size, uint32_t tint) {
    // Nothing here clears this flag again. Once it is set, Texture and Surface keep the base
    // raster, so another tint of the same size can start from it.
    if (tint != 0xffffffffu) m_Tinted = true;
    SDL_Surface* base = Raster(size);
    if (!base) return nullptr;
    // A copy of the cached raster with the tint multiplied in: a colour tween never rasterises again.
    SDL_Surface* tinted = SDL_DuplicateSurface(base);
    if (!tinted || tint == 0xffffffffu) return tinted;
    // The tint is packed with red on top and alpha at the bottom, unlike the ARGB pixels:
    // 0xFF8000FF is red 255, green 128, blue 0, alpha 255.
    const uint32_t tr = tint >> 24, tg = (tint >> 16) & 0xff, tb = (tint >> 8) & 0xff, ta = tint & 0xff;
    SDL_LockSurface(tinted);
    for (int y = 0; y < tinted->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(tinted->pixels) + y * tinted->pitch);
        for (int x = 0; x < tinted->w; ++x) {
            const uint32_t p = row[x];
            // Adding 127 rounds the division to nearest: alpha 200 with tint alpha 128 gives
            // (25600 + 127) / 255 = 100. A tint channel of 255 leaves the pixel's value unchanged.
            const uint32_t a = ((p >> 24) * ta + 127) / 255;
            const uint32_t r = (((p >> 16) & 0xff) * tr + 127) / 255;
            const uint32_t g = (((p >> 8) & 0xff) * tg + 127) / 255;
            const uint32_t b = ((p & 0xff) * tb + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(tinted);
    return tinted;
}

SDL_Texture* Sprite::Texture(SDL_Renderer* renderer, glm::ivec2 pixelSize, uint32_t tint) {
    // Clamping before the lookup lets a request for 0 x 5 share the entry of 1 x 5, and no empty
    // surface is asked for.
    pixelSize = glm::max(pixelSize, glm::ivec2(1, 1));
    for (auto it = m_Textures.begin(); it != m_Textures.end(); ++it) {
        // The renderer is part of the key because an SDL texture can be used only with the
        // renderer that created it.
        if (it->renderer == renderer && it->size == pixelSize && it->tint == tint) {
            m_Textures.splice(m_Textures.begin(), m_Textures, it);
            return it->texture;
        }
    }
    SDL_Texture* texture = nullptr;
    if (tint == 0xffffffffu) {
        if (SDL_Surface* base = Raster(pixelSize)) texture = SDL_CreateTextureFromSurface(renderer, base);
        // The texture holds its own copy of the pixels; an untinted sprite needs no second one.
        if (texture && !m_Tinted) DropRaster(pixelSize);
    } else if (SDL_Surface* tinted = Tinted(pixelSize, tint)) {
        texture = SDL_CreateTextureFromSurface(renderer, tinted);
        SDL_FreeSurface(tinted);
    }
    if (!texture) {
        Log::Errorf("Sprite \"{}\": no texture for {}x{}: {}", m_Name, pixelSize.x, pixelSize.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    m_Textures.push_front({renderer, pixelSize, tint, texture});
    // The new texture sits at the front, so the one destroyed is the least recently used. Callers
    // borrow the pointer and should ask again for each draw.
    if (static_cast<int>(m_Textures.size()) > kMaxCachedTextures) {
        SDL_DestroyTexture(m_Textures.back().texture);
        m_Textures.pop_back();
    }
    return texture;
}

namespace {

// The pixels turned one quarter counter-clockwise as seen on screen: the top-right corner becomes the top-left.
SDL_Surface* TurnedQuarter(SDL_Surface* src) {
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!in) return nullptr;
    // Width and height swap, as a quarter turn makes a 3 x 2 picture 2 x 3.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, in->h, in->w, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_LockSurface(in);
        SDL_LockSurface(out);
        for (int y = 0; y < in->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in->pixels) + y * in->pitch);
            for (int x = 0; x < in->w; ++x) {
                // Source column x becomes row w - 1 - x, and source row y becomes column y: in a 3
                // x 2 picture the pixel at (2, 0) lands at (0, 0).
                auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + (in->w - 1 - x) * out->pitch);
                dst[y] = row[x];
            }
        }
        SDL_UnlockSurface(out);
        SDL_UnlockSurface(in);
    }
    SDL_FreeSurface(in);
    return out;
}

} // namespace

SDL_Surface* Sprite::Surface(glm::ivec2 pixelSize, uint32_t tint, int quarterTurns) {
    pixelSize = glm::max(pixelSize, glm::ivec2(1, 1));
    // C++ keeps the sign of a remainder, so 4 is added before the second one: -1 becomes 3 and 5
    // becomes 1.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    for (auto it = m_Surfaces.begin(); it != m_Surfaces.end(); ++it) {
        if (it->size == pixelSize && it->tint == tint && it->quarterTurns == quarterTurns) {
            m_Surfaces.splice(m_Surfaces.begin(), m_Surfaces, it);
            return it->surface;
        }
    }
    // Encoding gives the pixels to SDL, so a sprite that has been tinted (or is drawn turned) gets a copy and keeps
    // its raster; an untinted upright one hands its raster over and keeps one copy of its pixels, not two.
    const bool handOver = tint == 0xffffffffu && !m_Tinted && quarterTurns == 0;
    // Both branches yield a surface that no other cache holds, so the turning loop may free it and
    // m_Surfaces may own it.
    SDL_Surface* surface = handOver ? TakeRaster(pixelSize) : Tinted(pixelSize, tint);
    for (int k = 0; surface && k < quarterTurns; ++k) {
        SDL_Surface* turned = TurnedQuarter(surface);
        // Each turn allocates a new surface, so the previous one is freed at once. A failed turn
        // leaves null, which ends the loop and is reported below.
        SDL_FreeSurface(surface);
        surface = turned;
    }
    if (!surface) {
        Log::Errorf("Sprite \"{}\": no surface for {}x{}: {}", m_Name, pixelSize.x, pixelSize.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface, 1);
    m_Surfaces.push_front({pixelSize, tint, surface, quarterTurns});
    if (static_cast<int>(m_Surfaces.size()) > kMaxCachedTextures) {
        SDL_FreeSurface(m_Surfaces.back().surface);
        m_Surfaces.pop_back();
    }
    return surface;
}

void Sprite::ReleaseTextures(SDL_Renderer* renderer) {
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        // Null matches textures of all renderers, which is how the destructor empties the cache.
        if (renderer == nullptr || it->renderer == renderer) {
            SDL_DestroyTexture(it->texture);
            it = m_Textures.erase(it);
        } else {
            ++it;
        }
    }
}

void Sprite::ReleaseAllTextures(SDL_Renderer* renderer) {
    // Must run before the renderer is destroyed: SDL frees a renderer's textures along with it,
    // which would leave stale pointers in the caches. Rasters and surfaces belong to no renderer
    // and stay.
    for (Sprite* sprite : LiveSprites()) sprite->ReleaseTextures(renderer);
}

} // namespace engine
