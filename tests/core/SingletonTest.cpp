// Scene singletons: duplicates remove their own object, Instance finds or creates one, persistent ones survive loads.
#include "core/PersistentSingleton.h"
#include "core/Singleton.h"
#include "tests/core/HeadlessWorld.h"

#include "engine/object/Objects.h"

namespace coretest {

class Jukebox : public Singleton<Jukebox> {};
class Radio : public PersistentSingleton<Radio> {};

using SingletonTest = HeadlessWorld;

TEST_F(SingletonTest, SecondInOneSceneDestroysItsWholeObject) {
    Jukebox* first = nullptr;
    AddScene("Hall", [&](engine::Scene&) {
        first = engine::CreateGameObject("first")->AddComponent<Jukebox>();
        engine::GameObject* second = engine::CreateGameObject("second");
        second->AddComponent<Jukebox>();
        engine::CreateGameObject("second child")->transform().SetParent(&second->transform());
    });
    Load("Hall");
    EXPECT_EQ(Jukebox::Instance(), first);
    Frame();
    EXPECT_EQ(engine::FindByName("second", true), nullptr);
    EXPECT_EQ(engine::FindByName("second child", true), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Jukebox>().size(), 1u);
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_TRUE(Jukebox::s_InstanceExists());
}

TEST_F(SingletonTest, InstanceWithNoneCreatesANamedObjectThatOutlivesALoad) {
    AddScene("Empty", [](engine::Scene&) {});
    AddScene("Other", [](engine::Scene&) { engine::CreateGameObject("scenery"); });
    Load("Empty");
    EXPECT_FALSE(Jukebox::s_InstanceExists());

    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "coretest.Jukebox (Singleton)");
    EXPECT_TRUE(Jukebox::s_InstanceExists());

    engine::Ref<Jukebox> kept = made;
    engine::SceneManager::LoadScene("Other");
    Frame();
    ASSERT_NE(engine::FindByName("scenery"), nullptr); // the replacing load did happen
    ASSERT_TRUE(kept);                                  // a fresh one could sit at the same address
    EXPECT_EQ(made->gameObject().scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(Jukebox::Instance(), made);
    EXPECT_EQ(engine::FindObjectsOfType<Jukebox>().size(), 1u);
    EXPECT_EQ(engine::FindByName("coretest.Jukebox (Singleton)"), &made->gameObject());
}

TEST_F(SingletonTest, AReloadedSceneHandsOverToItsFreshInstance) {
    Jukebox* placed = nullptr;
    AddScene("GamePlay", [&](engine::Scene&) {
        placed = engine::CreateGameObject("manager")->AddComponent<Jukebox>();
    });
    Load("GamePlay");
    engine::Ref<Jukebox> old = placed;
    EXPECT_EQ(Jukebox::Instance(), old.get());

    engine::SceneManager::LoadScene("GamePlay");
    Frame();
    EXPECT_FALSE(old); // destroyed with its scene (the fresh one may even sit at the same address)
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsAlive());
    EXPECT_TRUE(Jukebox::s_InstanceExists());
    EXPECT_EQ(Jukebox::Instance(), placed);
    EXPECT_EQ(engine::FindByName("coretest.Jukebox (Singleton)", true), nullptr);
}

TEST_F(SingletonTest, InstanceWriteTakesPrecedenceOverTheSceneSearch) {
    AddScene("Hall", [](engine::Scene&) {});
    Load("Hall");
    Jukebox* made = Jukebox::Instance();
    // Inactive, so its creation hook has not run and only the setter can make it the instance.
    engine::GameObject* spare = engine::CreateGameObject("spare");
    spare->SetActive(false);
    Jukebox* other = spare->AddComponent<Jukebox>();
    Jukebox::Instance(other);
    EXPECT_EQ(Jukebox::Instance(), other);
    EXPECT_NE(Jukebox::Instance(), made);
}

TEST_F(SingletonTest, PersistentOneSurvivesLoadsAndTheNextSceneCopyRemovesItself) {
    Radio* placed = nullptr;
    AddScene("Menu", [&](engine::Scene&) { placed = engine::CreateGameObject("radio")->AddComponent<Radio>(); });
    Load("Menu");
    Radio* first = placed;

    engine::SceneManager::LoadScene("Menu");
    Frame(); // the reload builds a second radio, which finds the first alive
    ASSERT_NE(placed, first);
    Frame(); // and is gone at the end of the next frame
    EXPECT_EQ(Radio::Instance(), first);
    const auto radios = engine::FindObjectsOfType<Radio>(true);
    ASSERT_EQ(radios.size(), 1u);
    EXPECT_EQ(radios[0], first);
    EXPECT_EQ(first->gameObject().scene()->name(), "DontDestroyOnLoad");
}

} // namespace coretest

namespace coretest {

TEST(SingletonWithoutWorldTest, InstanceLogsAndReturnsNothing) {
    ASSERT_FALSE(engine::World::Exists());
    engine::Log::ClearCaptured();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("coretest.Jukebox: no world is running", engine::LogLevel::Error));
}

} // namespace coretest
