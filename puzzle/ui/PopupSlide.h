// PopupSlide: the motion the puzzle's popups share: a fading shadow and a panel sliding in from above.
#pragma once

#include <functional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Kelvo::Trezmo::UI {

/// The shop, the settings and the coming-soon popup enter and leave the same way; each passes its own tween ids.
class PopupSlide {
public:
    /// The tween ids of one popup, so restarting its motion first stops the running one.
    struct Ids {
        const char* shadow;
        const char* panel;
    };

    /// Fades the shadow in to `shadowAlpha` over 0.3 s and slides the panel from `hiddenY` to 0 over 0.5 s.
    static void In(engine::Image* shadow, engine::RectTransform* panel, Ids ids, float shadowAlpha, float hiddenY);
    /// Fades the shadow out and slides the panel back up to `hiddenY` over 0.5 s; then clears and hides the shadow
    /// and calls `done` (at once when there is no panel).
    static void Out(engine::Image* shadow, engine::RectTransform* panel, Ids ids, float hiddenY,
                    std::function<void()> done);
    /// The anchored y at which the panel waits wholly above its parent's top edge: `atLeast`, or more when the
    /// parent is taller than the design (a tall phone's canvas) or the panel is taller than its lift.
    static float HiddenY(const engine::RectTransform* panel, float atLeast);
};

} // namespace Kelvo::Trezmo::UI
