// Popup: the panel's grow and shrink, and the message.
#include "screens/Popup.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"

namespace ScreenMgr {

// Grows the object's second child from nothing on entry and shrinks it on exit. With fewer than
// two children there is no panel, and the hooks end at once so that the screen's lifecycle still
// moves on. Both directions share one tween id built from the screen's ID, so each stops the other
// without touching other popups.
engine::Transform* Popup::Panel() const {
    return transform().childCount() > 1 ? transform().GetChild(1) : nullptr;
}

std::string Popup::TweenId() const { return "ScreenMgr.Popup." + std::to_string(ID); }

void Popup::OnShow() {
    if (engine::Text* label = textMessage.get()) label->SetText(Message);
}

void Popup::OnAnimationIn() {
    engine::TweenManager::Get().Kill(TweenId());
    engine::Transform* panel = Panel();
    if (!panel) {
        OnAnimationInEnd();
        return;
    }
    panel->SetLocalScale(glm::vec3(0.0f));
    engine::TweenScale(*panel, 1.0f, kInSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetId(TweenId())
        .OnComplete([self = engine::Ref<Popup>(this)] {
            if (self) self->OnAnimationInEnd();
        });
}

void Popup::OnAnimationOut() {
    engine::TweenManager::Get().Kill(TweenId());
    engine::Transform* panel = Panel();
    if (!panel) {
        OnAnimationOutEnd();
        return;
    }
    // The scale is not reset first, so an interrupted entrance shrinks from the size it had
    // reached.
    engine::TweenScale(*panel, 0.0f, kOutSeconds)
        .SetEase(engine::Ease::InBack)
        .SetId(TweenId())
        .OnComplete([self = engine::Ref<Popup>(this)] {
            if (self) self->OnAnimationOutEnd();
        });
}

} // namespace ScreenMgr
