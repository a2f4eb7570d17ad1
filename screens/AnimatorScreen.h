// AnimatorScreen: a screen whose entrance and exit are animator states played by name.
#pragma once

#include "screens/BaseScreen.h"

#include "engine/object/Ref.h"
#include "engine/render/Animator.h"
#include "engine/time/Routine.h"

#include <string>

namespace ScreenMgr {

/// Plays the state `animationIn` to enter and `animationOut` to leave, each for the length of the clip that
/// is current once it started. Asked to leave during its entrance, it stops the entrance and plays the exit.
/// Its routines run on the screen itself.
class AnimatorScreen : public BaseScreen {
public:
    /// Scene data: the animator playing the states.
    engine::Ref<engine::Animator> animator;
    /// Scene data: the entrance state.
    std::string animationIn = "In";
    /// Scene data: the exit state.
    std::string animationOut = "Out";

protected:
    /// Stops a running exit and plays the entrance.
    void OnAnimationIn() override;
    /// Stops a running entrance and plays the exit.
    void OnAnimationOut() override;

private:
    engine::Routine PlayInRoutine();
    engine::Routine PlayOutRoutine();
    engine::Routine PlayState(const std::string& state);

    engine::RoutineHandle inRoutine;
    engine::RoutineHandle outRoutine;
};

} // namespace ScreenMgr
