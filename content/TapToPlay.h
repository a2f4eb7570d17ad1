// TapToPlay: the placeholder Home's way into the puzzle: a tap loads "GamePlay".
#pragma once

#include "engine/object/Behaviour.h"

namespace content {

/// Loads the "GamePlay" scene on the first press of the primary pointer (a touch or the left mouse button).
/// Stands in for the real Home screen's play button until that screen exists.
class TapToPlay : public engine::Behaviour {
public:
    /// Every frame: the first press loads "GamePlay".
    void Update() override;

private:
    bool m_Loading = false;
};

} // namespace content
