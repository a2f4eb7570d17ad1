// FrameSetting: the frame rate set once at start-up.
#include "puzzle/ui/FrameSetting.h"

#include "engine/app/Application.h"
#include "engine/object/Objects.h"

namespace Kelvo::Trezmo::UI {

void FrameSetting::Awake() {
    engine::Application::SetTargetFrameRate(60);
    engine::DontDestroyOnLoad(&gameObject());
}

} // namespace Kelvo::Trezmo::UI
