// LandingEffect: the one-shot frame routine of the landing puff.
#include "puzzle/player/LandingEffect.h"

namespace Kelvo::Trezmo::Player {

engine::Transform& LandingEffect::VTransform() {
    if (!m_Transform) m_Transform = &transform();
    return *m_Transform;
}

void LandingEffect::Start() {
    // A pooled effect starts in the frame after its first Show; hiding then would drop that frame.
    if (!m_Showing) Hide();
}

void LandingEffect::Hide() {
    if (m_Renderer) m_Renderer->SetSprite(std::shared_ptr<engine::Sprite>());
}

void LandingEffect::Show(std::function<void()> onCompleted) {
    StopAllRoutines();
    StartRoutine(DoAnimate(std::move(onCompleted)));
}

engine::Routine LandingEffect::DoAnimate(std::function<void()> onCompleted) {
    m_Showing = true;
    const SpriteAnimationData data = m_AnimationData.get();
    for (const auto& sprite : data.sprites) {
        if (m_Renderer) m_Renderer->SetSprite(sprite);
        co_await engine::WaitSeconds{data.animationRate};
    }
    m_Showing = false;
    Hide();
    if (onCompleted) onCompleted();
}

} // namespace Kelvo::Trezmo::Player
