// TweenedScreen: a screen whose elements pop up one and all from nothing, and which fades out.
#pragma once

#include "screens/BaseScreen.h"

#include <string>

namespace ScreenMgr {

/// Entrance: the canvas group is made opaque and every active rect transform below the screen (not the
/// screen's own) starts at scale zero and grows to full size together; exit: the canvas group fades to 0.
/// Without elements the entrance ends at once; without a canvas group, the exit does.
class TweenedScreen : public BaseScreen {
public:
    /// Seconds the elements take to grow.
    static constexpr float kInSeconds = 0.35f;
    /// Seconds of the fade out.
    static constexpr float kOutSeconds = 0.25f;

protected:
    /// Pops the elements up.
    void OnAnimationIn() override;
    /// Fades the screen out.
    void OnAnimationOut() override;

private:
    std::string TweenId() const;
};

} // namespace ScreenMgr
