// The named easing curves a tween can follow, and their evaluation.
#pragma once

namespace engine {

/// How a tween's progress (0 at its start, 1 at its end) is shaped over time.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The ease every tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress t. t is clamped to [0, 1]; 0 maps to 0 and 1 to 1 exactly, while back
/// and elastic eases may leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);

/// The ease's name as written in data ("OutQuad", "InOutBack", ...).
const char* EaseName(Ease ease);

} // namespace engine
