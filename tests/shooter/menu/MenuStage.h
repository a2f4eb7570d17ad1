// A headless host with the shooter's build list (the real menu and splash, empty level scenes) on a fresh store.
#pragma once

#include "content/shooter/MenuScene.h"
#include "content/shooter/SplashScene.h"
#include "shooter/menu/menu.h"

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shooter_test {

/// Builds the shooter's part of the build list: 0 "Home", 1 "ShooterMenu", 2..7 "level1".."level6",
/// 8 "levelInfinite", 9 "ShooterSplash". Home and the levels are empty scenes here: the tests only check
/// which one loads.
inline void ShooterBuildList() {
    engine::SceneManager::ClearBuildList();
    auto empty = [](engine::Scene&) {};
    engine::SceneManager::AddToBuildList("Home", empty);
    engine::SceneManager::AddToBuildList(content::kShooterMenuScene, content::BuildShooterMenuScene);
    for (int i = 1; i <= 6; ++i) engine::SceneManager::AddToBuildList("level" + std::to_string(i), empty);
    engine::SceneManager::AddToBuildList("levelInfinite", empty);
    engine::SceneManager::AddToBuildList(content::kShooterSplashScene, content::BuildShooterSplashScene);
}

/// The menu loaded on a fresh store (or after `Prepare` wrote some keys), with its first frames run.
class MenuStage : public ::testing::Test {
protected:
    MenuStage() : m_host(std::make_unique<engine::TestHost>()) { ShooterBuildList(); }

    /// Loads the menu and runs its first frames (the map is built in them).
    void Open() {
        ASSERT_TRUE(m_host->LoadScene(content::kShooterMenuScene));
        m_host->Step(2);
    }
    engine::TestHost& host() { return *m_host; }
    menu& Menu() { return *menu::instance; }
    engine::GameObject* Find(const std::string& name) { return m_host->Find(name); }
    engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* go = Find(name);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    /// Presses the named button as a tap would (nothing when it is hidden or not clickable), then runs a frame.
    void Press(const std::string& name) {
        engine::Button* b = ButtonNamed(name);
        ASSERT_NE(b, nullptr) << name;
        b->Press();
        m_host->Step();
    }
    bool Shown(const std::string& name) {
        engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    bool Clickable(const std::string& name) {
        engine::Button* b = ButtonNamed(name);
        return b && b->gameObject().activeInHierarchy() && b->IsInteractable();
    }
    std::string TextOf(const std::string& name) {
        engine::GameObject* go = Find(name);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static int Pref(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -999); }

    std::unique_ptr<engine::TestHost> m_host;
};

} // namespace shooter_test
