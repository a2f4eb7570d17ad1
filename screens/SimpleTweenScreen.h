// SimpleTweenScreen: a screen that fades its canvas group in and out.
#pragma once

#include "screens/BaseScreen.h"

#include <string>

namespace ScreenMgr {

/// Entrance: the canvas group's alpha goes to 1 from wherever it is (so a first show of an opaque screen
/// only takes the fade's time); exit: it fades to 0. A screen without a canvas group enters and leaves at once.
class SimpleTweenScreen : public BaseScreen {
public:
    /// Seconds of each fade.
    static constexpr float kFadeSeconds = 0.25f;

protected:
    /// Fades in.
    void OnAnimationIn() override;
    /// Fades out.
    void OnAnimationOut() override;

private:
    void Fade(float alpha, bool entering);
    std::string TweenId() const;
};

} // namespace ScreenMgr
