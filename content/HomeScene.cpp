// The "Home" scene: the menu the application opens on.
#include "content/HomeScene.h"

#include "content/HomeScreen.h"

namespace content {

void BuildHomeScene(engine::Scene& scene) { HomeScreen::Build(scene); }

} // namespace content
