// Tween shortcuts for transforms, rect transforms, colours and alphas: each tween is tied to its object.
#pragma once

#include "engine/object/Object.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>

#include <concepts>
#include <type_traits>

namespace engine {

/// Anything with a world position (Transform).
template <class T>
concept TweenWorldPlaced = requires(T& t, glm::vec3 v) {
    { t.position() } -> std::convertible_to<glm::vec3>;
    t.SetPosition(v);
};
/// Anything with a local position (Transform).
template <class T>
concept TweenLocallyPlaced = requires(T& t, glm::vec3 v) {
    { t.localPosition() } -> std::convertible_to<glm::vec3>;
    t.SetLocalPosition(v);
};
/// Anything with an anchored position (the UI's RectTransform).
template <class T>
concept TweenAnchored = requires(T& t, glm::vec2 v) {
    { t.anchoredPosition() } -> std::convertible_to<glm::vec2>;
    t.SetAnchoredPosition(v);
};
/// Anything tinted by a colour with an alpha (sprite renderer, image, text).
template <class T>
concept TweenColored = requires(T& t) {
    t.color().a;
    t.SetColor(t.color());
};
/// Anything with an alpha of its own (canvas group).
template <class T>
concept TweenAlphaHolder = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

/// Ties a shortcut's tween to its object when the object is an engine object, so its death drops the tween.
template <class T>
Tween& TweenBindTarget(Tween& tween, T& object) {
    if constexpr (std::is_base_of_v<Object, T>) tween.SetTarget(object);
    return tween;
}

/// Moves the world position to `to` over `duration` seconds.
template <TweenWorldPlaced T>
Tween TweenMove(T& t, glm::vec3 to, float duration, bool snapping = false) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return glm::vec3(p->position()); },
                                      [p](const glm::vec3& v) { p->SetPosition(v); }, to, duration);
    return TweenBindTarget(tw, t).SetSnapping(snapping);
}

/// Moves the local position to `to` over `duration` seconds.
template <TweenLocallyPlaced T>
Tween TweenLocalMove(T& t, glm::vec3 to, float duration, bool snapping = false) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return glm::vec3(p->localPosition()); },
                                      [p](const glm::vec3& v) { p->SetLocalPosition(v); }, to, duration);
    return TweenBindTarget(tw, t).SetSnapping(snapping);
}

/// Moves the local x to `x`, leaving y and z free for other motion.
template <TweenLocallyPlaced T>
Tween TweenLocalMoveX(T& t, float x, float duration, bool snapping = false) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->localPosition().x); },
                                      [p](const float& v) {
                                          glm::vec3 l = p->localPosition();
                                          l.x = v;
                                          p->SetLocalPosition(l);
                                      },
                                      x, duration);
    return TweenBindTarget(tw, t).SetSnapping(snapping);
}

/// Moves the local y to `y`, leaving x and z free for other motion.
template <TweenLocallyPlaced T>
Tween TweenLocalMoveY(T& t, float y, float duration, bool snapping = false) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->localPosition().y); },
                                      [p](const float& v) {
                                          glm::vec3 l = p->localPosition();
                                          l.y = v;
                                          p->SetLocalPosition(l);
                                      },
                                      y, duration);
    return TweenBindTarget(tw, t).SetSnapping(snapping);
}

/// Moves a rect transform's anchored position to `to`.
template <TweenAnchored T>
Tween TweenAnchoredPosition(T& t, glm::vec2 to, float duration, bool snapping = false) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return glm::vec2(p->anchoredPosition()); },
                                      [p](const glm::vec2& v) { p->SetAnchoredPosition(v); }, to, duration);
    return TweenBindTarget(tw, t).SetSnapping(snapping);
}

/// Moves a rect transform's anchored y to `y`, leaving x free.
template <TweenAnchored T>
Tween TweenAnchoredPositionY(T& t, float y, float duration, bool snapping = false) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->anchoredPosition().y); },
                                      [p](const float& v) {
                                          glm::vec2 a = p->anchoredPosition();
                                          a.y = v;
                                          p->SetAnchoredPosition(a);
                                      },
                                      y, duration);
    return TweenBindTarget(tw, t).SetSnapping(snapping);
}

/// Fades a tinted object's colour alpha to `alpha`; its red, green and blue stay free for other tweens.
template <TweenColored T>
Tween TweenFade(T& t, float alpha, float duration) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->color().a); },
                                      [p](const float& v) {
                                          auto c = p->color();
                                          c.a = v;
                                          p->SetColor(c);
                                      },
                                      alpha, duration);
    return TweenBindTarget(tw, t);
}

/// Fades an object with an alpha of its own (a canvas group) to `alpha`.
template <TweenAlphaHolder T>
    requires(!TweenColored<T>)
Tween TweenFade(T& t, float alpha, float duration) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->alpha()); }, [p](const float& v) { p->SetAlpha(v); },
                                      alpha, duration);
    return TweenBindTarget(tw, t);
}

/// Tweens a tinted object's whole colour, alpha included, to `to`.
template <TweenColored T, class C>
Tween TweenColor(T& t, const C& to, float duration) {
    using Col = std::decay_t<decltype(t.color())>;
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return Col(p->color()); }, [p](const Col& v) { p->SetColor(v); },
                                      Col(to), duration);
    return TweenBindTarget(tw, t);
}

/// Scales the local scale to `to`.
template <class T>
    requires requires(T& t, glm::vec3 v) { t.localScale(); t.SetLocalScale(v); }
Tween TweenScale(T& t, glm::vec3 to, float duration) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return glm::vec3(p->localScale()); },
                                      [p](const glm::vec3& v) { p->SetLocalScale(v); }, to, duration);
    return TweenBindTarget(tw, t);
}

/// Scales the local scale to `to` on every axis.
template <class T>
    requires requires(T& t, glm::vec3 v) { t.localScale(); t.SetLocalScale(v); }
Tween TweenScale(T& t, float to, float duration) {
    return TweenScale(t, glm::vec3(to), duration);
}

/// Turns the world rotation about the view axis to `degrees` (no wrap: 0 to 360 is a full turn).
template <class T>
    requires requires(T& t, float d) { t.rotation(); t.SetRotation(d); }
Tween TweenRotate(T& t, float degrees, float duration) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->rotation()); }, [p](const float& v) { p->SetRotation(v); },
                                      degrees, duration);
    return TweenBindTarget(tw, t);
}

/// Turns the local rotation about the view axis to `degrees` (no wrap).
template <class T>
    requires requires(T& t, float d) { t.localRotation(); t.SetLocalRotation(d); }
Tween TweenLocalRotate(T& t, float degrees, float duration) {
    T* p = &t;
    Tween tw = TweenManager::Get().To([p] { return float(p->localRotation()); },
                                      [p](const float& v) { p->SetLocalRotation(v); }, degrees, duration);
    return TweenBindTarget(tw, t);
}

/// Shakes the local position around where it is and brings it back there after `duration` seconds.
/// With randomness 0 the path is the same every time.
template <TweenLocallyPlaced T>
Tween TweenShakePosition(T& t, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.f,
                         bool snapping = false, bool fadeOut = true) {
    T* p = &t;
    ShakeDef s;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.snapping = snapping;
    s.fadeOut = fadeOut;
    Tween tw = TweenManager::Get().Shake([p] { return glm::vec3(p->localPosition()); },
                                         [p](const glm::vec3& v) { p->SetLocalPosition(v); }, duration, s);
    return TweenBindTarget(tw, t);
}

/// A shake with the same reach along x and y (none along the view axis).
template <TweenLocallyPlaced T>
Tween TweenShakePosition(T& t, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                         bool snapping = false, bool fadeOut = true) {
    return TweenShakePosition(t, duration, glm::vec3(strength, strength, 0.f), vibrato, randomness, snapping, fadeOut);
}

} // namespace engine
