// FrameProbe: runs a check after each frame's routines and tweens, for the hazard tests' timelines.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"

#include <functional>
#include <utility>

namespace hazard_test {

/// Calls `look` in every frame's late phase, after the routines that move the hazards on have run.
class FrameProbe : public engine::Behaviour {
public:
    std::function<void()> look;
    void LateUpdate() override {
        if (look) look();
    }
    /// A probe on an object of its own.
    static FrameProbe* Watch(std::function<void()> look) {
        auto* probe = engine::CreateGameObject("Probe")->AddComponent<FrameProbe>();
        probe->look = std::move(look);
        return probe;
    }
};

} // namespace hazard_test
