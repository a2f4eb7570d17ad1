// Fuzz target: scenario script lines, checked by the runner (nothing is run, so no input can take long).
#include "FuzzScratch.h"

#include "engine/host/ScenarioRunner.h"
#include "engine/host/TestHost.h"
#include "engine/scene/SceneManager.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzz::FuzzScratch::Folder();  // the quiet log
    // The game's scene names, empty here, so the shipped scripts get past their first line.
    static const bool scenes = [] {
        for (const char* name : {"Home", "GamePlay", "Global"}) engine::SceneManager::AddToBuildList(name, [](engine::Scene&) {});
        return true;
    }();
    (void)scenes;
    static engine::TestHost host;
    std::ostringstream out;
    std::ostringstream err;
    engine::ScenarioRunner runner(host, out, err);
    const int code = runner.CheckText(std::string(reinterpret_cast<const char*>(data), size), "fuzzed.scn");
    if (code != engine::ScenarioRunner::kPassed && code != engine::ScenarioRunner::kBadLine) __builtin_trap();
    if (code == engine::ScenarioRunner::kBadLine && err.str().empty()) __builtin_trap();
    return 0;
}
