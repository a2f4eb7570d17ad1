// A headless world with an empty build list and a clean log capture, for the core tests.
#pragma once

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace coretest {

/// Runs each test in a fresh headless world; scenes are added by name and loaded like the game loads them.
class HeadlessWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ClearBuildList();
        engine::Log::ClearCaptured();
        m_World = std::make_unique<engine::World>(engine::WorldDef{.headless = true});
    }
    void TearDown() override {
        m_World.reset();
        engine::SceneManager::ClearBuildList();
    }

    /// Adds a scene to the build list.
    void AddScene(const std::string& name, std::function<void(engine::Scene&)> build) {
        engine::SceneManager::AddToBuildList(name, std::move(build));
    }
    /// Replaces the loaded scenes with the named one now, as the end of a frame would.
    void Load(const std::string& name) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(name));
        m_World->ApplyPendingLoads();
    }
    /// Runs one frame.
    void Frame() { m_World->Frame(); }

    std::unique_ptr<engine::World> m_World;
};

} // namespace coretest
