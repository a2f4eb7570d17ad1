// Popup: a screen whose panel (its second child) pops up from nothing, with an optional message label.
#pragma once

#include "screens/BaseScreen.h"

#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace ScreenMgr {

/// Entrance: the second child of the screen's object (the panel; the first is usually the backdrop) starts
/// at scale zero and grows to full size; exit: it shrinks back to nothing. A screen without a second child
/// enters and leaves at once. At each show the label, when set, takes the message.
class Popup : public BaseScreen {
public:
    /// Scene data: the message shown.
    std::string Message;
    /// Scene data: the label that shows it.
    engine::Ref<engine::Text> textMessage;

    /// Seconds the panel takes to grow.
    static constexpr float kInSeconds = 0.3f;
    /// Seconds the panel takes to shrink.
    static constexpr float kOutSeconds = 0.2f;

protected:
    /// Puts the message on the label.
    void OnShow() override;
    /// Grows the panel from zero.
    void OnAnimationIn() override;
    /// Shrinks the panel to zero.
    void OnAnimationOut() override;

private:
    engine::Transform* Panel() const;
    std::string TweenId() const;
};

} // namespace ScreenMgr
