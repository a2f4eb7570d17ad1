// The "TopUp" scene.
#include "content/TopUpScene.h"

#include "content/TopUpScreen.h"
#include "content/TopUpStateProvider.h"

namespace content {

// Registers the state dump's top-up fields, then hands the scene to TopUpScreen to build.
void BuildTopUpScene(engine::Scene& scene) {
    TopUpStateProvider::Register();
    TopUpScreen::Build(scene);
}

} // namespace content
