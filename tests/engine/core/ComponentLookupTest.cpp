// Finding components by class: the cached cast against dynamic_cast, set-up before waking, subsystems by type.
#include "engine/base/CachedCast.h"
#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how components are found by class, set up before they wake, and how subsystems are kept
// one per type. The small component classes cover a cast that fails, one to an interface beside
// the component base, and one to interfaces reached through a derived class. Woken writes its
// setting to a shared log from its hooks, which shows whether set-up came first. The fixture
// clears that log and makes a new headless world for each test.
struct Bell {
    virtual ~Bell() = default;
    virtual int Ring() = 0;
};
struct Marker {
    virtual ~Marker() = default;
    int mark = 7;
};

struct Plain : engine::Component {};
// The interfaces sit after the component base, so a correct cast moves the pointer.
struct Ringing : engine::Component, Bell {
    int Ring() override { return 1; }
};
// Ring answers 2 here and 1 in the base, so a call through a Bell pointer shows which class it
// reached.
struct LoudRinging : Ringing, Marker {
    int Ring() override { return 2; }
};

std::vector<std::string> g_log;

struct Woken : engine::Behaviour {
    // The hooks log this value, so a hook that ran before set-up would show 0.
    int setting = 0;
    void Awake() override { g_log.push_back("Awake " + std::to_string(setting)); }
    void OnEnable() override { g_log.push_back("OnEnable " + std::to_string(setting)); }
};

struct First : engine::Subsystem {};
struct Second : engine::Subsystem {};

class ComponentLookupTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    engine::World world{{.headless = true}};
};

TEST_F(ComponentLookupTest, CachedCastGivesTheSameAnswersAsDynamicCastEveryTime) {
    engine::GameObject* go = engine::CreateGameObject("bells");
    // The last two share a class but are separate objects, so an answer remembered for the class
    // must still give each object its own pointer. The transform and Plain have neither interface
    // and must give null.
    std::vector<engine::Component*> all = {&go->transform(), go->AddComponent<Plain>(), go->AddComponent<Ringing>(),
                                           go->AddComponent<LoudRinging>(), go->AddComponent<LoudRinging>()};
    for (int round = 0; round < 3; ++round) {  // the first round works the answers out, later ones look them up
        for (engine::Component* c : all) {
            EXPECT_EQ(engine::CachedCast<Bell>(c), dynamic_cast<Bell*>(c));
            EXPECT_EQ(engine::CachedCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(engine::CachedCast<Ringing>(c), dynamic_cast<Ringing*>(c));
            EXPECT_EQ(engine::CachedCast<const Bell>(static_cast<const engine::Component*>(c)),
                      dynamic_cast<const Bell*>(c));
        }
    }
    EXPECT_EQ(engine::CachedCast<Bell>(static_cast<engine::Component*>(nullptr)), nullptr);
    EXPECT_EQ(engine::CachedCast<Bell>(all[3])->Ring(), 2);
    EXPECT_EQ(engine::CachedCast<Marker>(all[4])->mark, 7);
    // Ringing was added before the two LoudRinging components, so the lookup finds it first and
    // gets 1, not 2.
    EXPECT_EQ(go->GetComponent<Bell>()->Ring(), 1);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 2u);
}

TEST_F(ComponentLookupTest, SetUpRunsBeforeAwakeAndOnEnable) {
    engine::GameObject* go = engine::CreateGameObject("active");
    Woken* woken = go->AddComponentWith<Woken>([](Woken& w) {
        g_log.push_back(w.gameObject().name);  // already on its object
        w.setting = 5;
    });
    EXPECT_EQ(go->GetComponent<Woken>(), woken);
    // The set-up function logs the object's name first, and both hooks already see 5.
    EXPECT_EQ(g_log, (std::vector<std::string>{"active", "Awake 5", "OnEnable 5"}));

    g_log.clear();
    engine::GameObject* asleep = engine::CreateGameObject("inactive");
    // Switched off before the component is added, so set-up runs at once while both hooks wait for
    // the activation below.
    asleep->SetActive(false);
    asleep->AddComponentWith<Woken>([](Woken& w) { w.setting = 3; });
    // This set-up function logs nothing, so an entry here could only come from a hook that ran too
    // early.
    EXPECT_TRUE(g_log.empty());
    asleep->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Awake 3", "OnEnable 3"}));
}

TEST_F(ComponentLookupTest, OneSubsystemPerTypeMadeOnFirstUse) {
    // FindSubsystem only looks and gives null for a type not made yet; GetSubsystem makes it.
    EXPECT_EQ(world.FindSubsystem<First>(), nullptr);
    First& first = world.GetSubsystem<First>();
    EXPECT_EQ(&world.GetSubsystem<First>(), &first);
    EXPECT_EQ(world.FindSubsystem<First>(), &first);
    EXPECT_EQ(world.FindSubsystem<Second>(), nullptr);
    // The two types are unrelated, so both are cast to their common base to compare addresses.
    EXPECT_NE(static_cast<engine::Subsystem*>(&world.GetSubsystem<Second>()), static_cast<engine::Subsystem*>(&first));
}

} // namespace
