// Reading images back through SDL_image.
#include "engine/render/Bitmap.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Bitmap Bitmap::Load(const std::string& path) {
    Bitmap out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Errorf("Image {} could not be read: {}", path, IMG_GetError());
        return out;
    }
    // In this packed format red is the top byte of each 32-bit value on any machine, which gives
    // the 0xRRGGBBAA layout of m_Pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    // Freed before the check, so the failure path releases it too.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Errorf("Image {} could not be converted: {}", path, SDL_GetError());
        return out;
    }
    out.m_Width = rgba->w;
    out.m_Height = rgba->h;
    out.m_Pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Pitch counts bytes and may include padding after the pixels, so rows are copied singly.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, out.m_Pixels.begin() + static_cast<size_t>(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

uint32_t Bitmap::PackedAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return 0;
    // Flips the row, as storage starts at the top: with height 4, y = 0 reads stored row 3.
    return m_Pixels[static_cast<size_t>(m_Height - 1 - y) * m_Width + x];
}

Color Bitmap::At(int x, int y) const {
    // Outside the image this is 0, which unpacks to transparent black.
    const uint32_t p = PackedAt(x, y);
    return Color::FromBytes((p >> 24) & 0xff, (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
}

} // namespace engine
