// Screen: size from the render device or input, and the per-world safe area and density.
#include "engine/ui/Screen.h"

#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

// Answers questions about the display from whichever source exists at the moment of the call, so
// the size is never cached here. The renderer is asked first, then the input system, then a fixed
// size stands in. Overrides for safe area and density live in the UI system: getters and the reset
// merely look it up, while setters check the value first, then the world, before calling Ensure.
glm::vec2 Size() {
    if (!World::Exists()) return {1080.0f, 1920.0f};
    if (const auto* r = World::Get().FindSubsystem<Renderer2D>()) return r->screenSize();
    if (const auto* in = World::Get().FindSubsystem<InputSystem>()) return in->screenSize();
    return {1080.0f, 1920.0f};
}

} // namespace

// Rounds to the nearest pixel instead of cutting off, so 1079.6 gives 1080; safeArea() keeps the
// unrounded size.
int Screen::width() { return static_cast<int>(std::lround(Size().x)); }
int Screen::height() { return static_cast<int>(std::lround(Size().y)); }

Rect Screen::safeArea() {
    if (const UISystem* ui = UISystem::Current(); ui && ui->safeAreaOverride()) return *ui->safeAreaOverride();
    return {0.0f, 0.0f, Size().x, Size().y};
}

void Screen::SetSafeArea(const Rect& area) {
    // The negated comparisons also refuse NaN, which a plain "<= 0" test would let through.
    if (!(area.width > 0.0f) || !(area.height > 0.0f)) {
        Log::Warningf("Screen: safe area {}x{} at ({}, {}) refused: it has no area", area.width, area.height, area.x,
                      area.y);
        return;
    }
    if (!World::Exists()) {
        Log::Warning("Screen: no running world; safe area not set");
        return;
    }
    UISystem::Ensure().SetSafeAreaOverride(area);
}

void Screen::ResetSafeArea() {
    if (UISystem* ui = UISystem::Current()) ui->SetSafeAreaOverride(std::nullopt);
}

float Screen::dpi() {
    if (const UISystem* ui = UISystem::Current(); ui && ui->dpiOverride()) return *ui->dpiOverride();
    // The displays can be queried only while SDL's video subsystem is up. The figure is that of
    // display 0, whichever display the window is on.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0) {
        float ddpi = 0.0f;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) return ddpi;
    }
    return 0.0f;
}

void Screen::SetDpi(float dpi) {
    // Refuses NaN as well as negatives. Zero is accepted and, once set, is returned by dpi()
    // without asking the display.
    if (!(dpi >= 0.0f)) {
        Log::Warningf("Screen: dpi {} refused", dpi);
        return;
    }
    if (!World::Exists()) {
        Log::Warning("Screen: no running world; dpi not set");
        return;
    }
    UISystem::Ensure().SetDpiOverride(dpi);
}

} // namespace engine
