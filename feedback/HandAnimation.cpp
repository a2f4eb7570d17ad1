// HandAnimation: endless tween sequences demonstrating one swipe direction at a time.
#include "feedback/HandAnimation.h"

#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::Tutorial {

using Kelvo::Trezmo::Player::PlayerMovementType;

namespace {
// Plays a looping swipe demonstration built from one tween sequence. Configure must run first,
// since it fetches the transform and renderer that the rest works on. AnimateByDirection picks one
// of the four swipes, which differ only in the arguments they pass to Demonstrate, and that builds
// the sequence. The shared id lets Hide and the next Demonstrate stop the running one. One
// repetition takes 1 + 0.3 + 1.5 + 0.3 = 3.1 seconds.
constexpr float kPause = 1.0f;
constexpr float kFade = 0.3f;
constexpr float kSlide = 1.5f;
} // namespace

void HandAnimation::Configure() {
    m_Transform = &transform();
    m_Renderer = GetComponent<engine::SpriteRenderer>();
    Hide();
}

void HandAnimation::Hide() {
    // Killed before the reset, or the running tweens would go on moving and fading the hand
    // afterwards.
    engine::TweenManager::Get().Kill(HAND_MOVING_SEQ);
    if (m_Renderer) m_Renderer->SetColor(engine::Color::White().WithAlpha(0.0f));
    if (m_Transform) {
        m_Transform->SetLocalPosition(REST_POSITION);
        m_Transform->SetLocalRotation(0.0f);
    }
    StopTrail();
}

void HandAnimation::AnimateByDirection(PlayerMovementType direction) {
    StopTrail();
    switch (direction) {
    case PlayerMovementType::UP: SwipeUp(); break;
    case PlayerMovementType::DOWN: SwipeDown(); break;
    case PlayerMovementType::LEFT: SwipeLeft(); break;
    case PlayerMovementType::RIGHT: SwipeRight(); break;
    // Only the trail has stopped here; a running sequence starts it again after its next pause.
    case PlayerMovementType::NONE: break;
    }
}

void HandAnimation::SwipeRight() { Demonstrate({-1.0f, -6.5f, 0.0f}, 0.0f, true, 1.0f); }
void HandAnimation::SwipeLeft() { Demonstrate({1.0f, -6.5f, 0.0f}, 0.0f, true, -1.0f); }
// The last argument is an absolute local coordinate on the moving axis, not a distance: y goes
// from -6.5 to -5.5.
void HandAnimation::SwipeUp() { Demonstrate({0.5f, -6.5f, 0.0f}, 90.0f, false, -5.5f); }
void HandAnimation::SwipeDown() { Demonstrate({0.5f, -5.5f, 0.0f}, 90.0f, false, -6.5f); }

void HandAnimation::Demonstrate(glm::vec3 start, float rotation, bool alongX, float end) {
    engine::TweenManager::Get().Kill(HAND_MOVING_SEQ);
    if (!m_Transform || !m_Renderer) return; // not configured: nothing to move
    engine::Transform& t = *m_Transform;
    engine::SpriteRenderer& r = *m_Renderer;
    // Set at once because the sequence opens with a pause, during which the hand must already be
    // invisible and in place.
    r.SetColor(engine::Color::White().WithAlpha(0.0f));
    t.SetLocalPosition(start);
    t.SetLocalRotation(rotation);

    // Only the coordinate on the moving axis is tweened; the other keeps the value from start.
    const float from = alongX ? start.x : start.y;
    auto move = [&t, alongX](float to, float duration) {
        return alongX ? engine::TweenLocalMoveX(t, to, duration) : engine::TweenLocalMoveY(t, to, duration);
    };
    engine::Sequence seq = engine::TweenManager::Get().NewSequence();
    seq.AppendInterval(kPause)
        .AppendCallback([this] { StartTrail(); })
        .Append(move(from, 0.0f)) // back to the start on every repetition
        .Append(engine::TweenFade(r, 1.0f, kFade))
        .Append(move(end, kSlide))
        .Append(engine::TweenFade(r, 0.0f, kFade))
        .AppendCallback([this] { StopTrail(); });
    // A loop count of -1 repeats without end, so only a Kill by this id ends the demonstration
    // from here.
    seq.SetId(HAND_MOVING_SEQ).SetTarget(*this).SetLoops(-1);
}

void HandAnimation::StartTrail() {
    if (m_TrailParticle) m_TrailParticle->Play();
}

void HandAnimation::StopTrail() {
    if (m_TrailParticle) m_TrailParticle->Stop();
}

} // namespace Kelvo::Trezmo::Tutorial
