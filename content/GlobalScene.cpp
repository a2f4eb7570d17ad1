// GlobalScene: the run-wide scene data.
#include "content/GlobalScene.h"

#include "puzzle/ui/FrameSetting.h"

#include "engine/object/Objects.h"

namespace content {

void BuildGlobalScene(engine::Scene&) {
    engine::CreateGameObject("FrameSetting")->AddComponent<Kelvo::Trezmo::UI::FrameSetting>();
}

} // namespace content
