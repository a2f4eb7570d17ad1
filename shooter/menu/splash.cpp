// splash: one step of the bar a second, then the menu.
#include "shooter/menu/splash.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"

// Adds one to the bar each second and loads scene 1 when it reads 3, or at once when there is no
// bar.
void splash::Start() { StartRoutine(Fill()); }

engine::Routine splash::Fill() {
    if (!progress) {
        engine::Log::Error("splash: no progress bar; opening the menu");
        engine::SceneManager::LoadScene(1);
        co_return;
    }
    for (;;) {
        co_await engine::WaitSeconds{1.0f};
        if (!progress) co_return;
        progress->SetValue(progress->value() + 1.0f);
        // Steps of 1.0 are exact in a float, so from 0 the test holds on the third step.
        if (progress->value() == 3.0f) {
            engine::SceneManager::LoadScene(1);
            co_return;
        }
    }
}
