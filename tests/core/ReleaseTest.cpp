// The release of references when a BaseBehaviour is destroyed: containers emptied even when shared, the rest reset.
#include "core/Array.h"
#include "core/BaseBehaviour.h"
#include "core/Dict.h"
#include "core/Field.h"
#include "core/List.h"
#include "core/RefField.h"
#include "core/String.h"
#include "tests/core/HeadlessWorld.h"

#include "engine/object/Objects.h"

#include <string>

namespace coretest {

// Destroys components whose fields were filled with known values and checks what is left of them.
// The fixture builds a target and two Holders in a scene and fills both; a test then destroys an
// object and runs a frame, which carries out the destruction. Holder copies its fields into
// g_Snapshot during OnDestroy, since the object cannot be read afterwards, while other tests watch
// shared lists from outside. The last tests cover a component larger than a memory page and the
// count of registered fields.
enum class Mood { CALM, ANGRY, SAD };

struct Pose {
    int x = 0;
    std::string label;
    Kelvo::List<int> marks; // a list inside a structure field is emptied as well
};

// What a destroyed Holder's fields read right after its release.
struct Snapshot {
    // The start values differ from those expected after a release, and from the kept ones, so a
    // field that was not copied makes the test fail.
    bool taken = false;
    int itemCount = -1, tableCount = -1, inheritedCount = -1;
    int slot0 = -1, slot2 = -1;
    bool targetSet = true;
    std::string label = "<unset>";
    int poseX = -1;
    std::string poseLabel = "<unset>";
    int poseMarks = -1;
    Mood mood = Mood::SAD;
    int count = 0;
    bool flag = false;
    float speed = 0;
    char letter = 0;
};
Snapshot g_Snapshot;

class Base : public Kelvo::Trezmo::BaseBehaviour {
public:
    // Declared one class above Holder, to show that the release reaches fields of base classes
    // too.
    Kelvo::List<int> inherited;
};

class Holder : public Base {
public:
    Kelvo::List<int> items;
    Kelvo::Dict<std::string, int> table;
    Kelvo::Array<int, 3> slots;
    Kelvo::RefField<engine::GameObject> target;
    Kelvo::String label;
    Kelvo::Field<Pose> pose;
    Kelvo::Field<Mood> mood;
    int count = 0;
    bool flag = false;
    float speed = 0;
    char letter = 0;

    void OnDestroy() override {
        // The base call does the release, so the snapshot must come after it; before it, the
        // fields would still hold their filled values.
        Base::OnDestroy();
        // Filled by position, so the order here must follow the members of Snapshot.
        g_Snapshot = {true,
                      items.Count(),
                      table.Count(),
                      inherited.Count(),
                      slots[0],
                      slots[2],
                      static_cast<bool>(target),
                      label.str(),
                      pose->x,
                      pose->label,
                      pose->marks.Count(),
                      mood,
                      count,
                      flag,
                      speed,
                      letter};
    }
};

// Bigger than a memory page: its first and last fields lie pages apart.
class Wide : public Kelvo::Trezmo::BaseBehaviour {
public:
    Kelvo::List<int> front;
    // 9000 bytes exceed two pages of 4096, so front and back cannot share a page of that size.
    char padding[9000] = {};
    Kelvo::List<int> back;
};

class ReleaseTest : public HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        g_Snapshot = {};
        AddScene("Room", [this](engine::Scene&) {
            m_Target = engine::CreateGameObject("target");
            m_Holder = engine::CreateGameObject("holder")->AddComponent<Holder>();
            m_Neighbour = engine::CreateGameObject("neighbour")->AddComponent<Holder>();
        });
        Load("Room");
        // Filled only after Load, which runs the scene function that sets the pointers.
        Fill(*m_Holder);
        Fill(*m_Neighbour);
    }

    void Fill(Holder& h) {
        h.items = {1, 2, 3};
        h.inherited = {4};
        h.table["a"] = 1;
        h.table["b"] = 2;
        // Slot 1 is left as it was created; the tests check 0 and 2, the ends of the array.
        h.slots[0] = 7;
        h.slots[2] = 9;
        h.target = m_Target;
        h.label = "hello";
        h.pose = Pose{5, "up", {1, 2}};
        h.mood = Mood::ANGRY;
        h.count = 42;
        h.flag = true;
        h.speed = 2.5f;
        h.letter = 'k';
    }

    engine::GameObject* m_Target = nullptr;
    Holder* m_Holder = nullptr;
    Holder* m_Neighbour = nullptr;
};

TEST_F(ReleaseTest, EmptiesContainersClearsReferencesResetsValuesAndKeepsPrimitives) {
    engine::Destroy(&m_Holder->gameObject());
    Frame();
    ASSERT_TRUE(g_Snapshot.taken);
    EXPECT_EQ(g_Snapshot.itemCount, 0);
    EXPECT_EQ(g_Snapshot.tableCount, 0);
    EXPECT_EQ(g_Snapshot.inheritedCount, 0);
    EXPECT_EQ(g_Snapshot.slot0, 0);
    EXPECT_EQ(g_Snapshot.slot2, 0);
    EXPECT_FALSE(g_Snapshot.targetSet);
    EXPECT_EQ(g_Snapshot.label, "");
    EXPECT_EQ(g_Snapshot.poseX, 0);
    EXPECT_EQ(g_Snapshot.poseLabel, "");
    EXPECT_EQ(g_Snapshot.poseMarks, 0);
    EXPECT_EQ(g_Snapshot.mood, Mood::CALM);
    // Plain ints, bools, floats and chars are not field wrappers, so the release leaves them as
    // filled.
    EXPECT_EQ(g_Snapshot.count, 42);
    EXPECT_TRUE(g_Snapshot.flag);
    EXPECT_EQ(g_Snapshot.speed, 2.5f);
    EXPECT_EQ(g_Snapshot.letter, 'k');
    // The referenced object itself lives on.
    EXPECT_NE(engine::FindByName("target"), nullptr);
}

TEST_F(ReleaseTest, SharedListsAndDictionariesAreEmptiedForTheirOtherHolders) {
    // Copying a List, Dict or Array shares its contents, so these outside holders see the release;
    // Clone makes a separate list that keeps 1, 2, 3.
    Kelvo::List<int> heldOutside = m_Holder->items;
    Kelvo::Dict<std::string, int> tableOutside = m_Holder->table;
    Kelvo::Array<int, 3> slotsOutside = m_Holder->slots;
    m_Neighbour->items = m_Holder->items; // handed to a component that outlives it
    Kelvo::List<int> ownCopy = m_Holder->items.Clone();

    engine::Destroy(&m_Holder->gameObject());
    Frame();
    EXPECT_EQ(heldOutside.Count(), 0);
    EXPECT_EQ(tableOutside.Count(), 0);
    EXPECT_EQ(slotsOutside[0], 0);
    EXPECT_EQ(slotsOutside[2], 0);
    EXPECT_EQ(m_Neighbour->items.Count(), 0);
    EXPECT_EQ(ownCopy.items(), (std::vector<int>{1, 2, 3}));
}

TEST_F(ReleaseTest, LeavesTheFieldsOfOtherObjectsAlone) {
    engine::Destroy(&m_Holder->gameObject());
    Frame();
    EXPECT_EQ(m_Neighbour->items.items(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_Neighbour->inherited.Count(), 1);
    EXPECT_EQ(m_Neighbour->table.Count(), 2);
    EXPECT_EQ(m_Neighbour->slots[2], 9);
    EXPECT_EQ(m_Neighbour->target.get(), m_Target);
    EXPECT_EQ(m_Neighbour->label, "hello");
    EXPECT_EQ(m_Neighbour->pose->marks.Count(), 2);
    EXPECT_EQ(m_Neighbour->mood, Mood::ANGRY);
}

TEST_F(ReleaseTest, FindsFieldsOnEveryPageOfALargeComponent) {
    Wide* wide = engine::CreateGameObject("wide")->AddComponent<Wide>();
    wide->front = {1, 2};
    wide->back = {3};
    Kelvo::List<int> front = wide->front, back = wide->back;  // the same lists, held outside
    engine::Destroy(&wide->gameObject());
    Frame();
    EXPECT_EQ(front.Count(), 0);
    EXPECT_EQ(back.Count(), 0);
    EXPECT_EQ(m_Holder->items.Count(), 3);
}

TEST_F(ReleaseTest, FieldsLeaveTheRegistryWithTheirObjects) {
    // The fixture's world goes first, taking its Holders' fields along, so the baseline counts
    // just what is registered without them.
    m_World.reset();
    const std::size_t baseline = Kelvo::ReleasableField::RegisteredCount();
    {
        engine::World world({.headless = true});
        // The old target died with the fixture's world, and Fill copies m_Target, so it needs a
        // new one.
        m_Target = engine::CreateGameObject("target");
        engine::GameObject* go = engine::CreateGameObject("holder");
        Holder* h = go->AddComponent<Holder>();
        Fill(*h);
        // Without a rise here, the equal count at the end would prove nothing.
        EXPECT_GT(Kelvo::ReleasableField::RegisteredCount(), baseline);
        engine::Destroy(go);
        world.Frame();
    }
    EXPECT_EQ(Kelvo::ReleasableField::RegisteredCount(), baseline);
}

} // namespace coretest
