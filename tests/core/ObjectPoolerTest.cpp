// The object pool: copies made before the first frame, free objects handed out by tag, growth only when allowed.
#include "core/ObjectPooler.h"
#include "tests/core/HeadlessWorld.h"

#include "engine/object/Objects.h"

#include <string>
#include <vector>

namespace coretest {

int g_EffectAwakes = 0;

class Effect : public engine::Behaviour {
public:
    void Awake() override { ++g_EffectAwakes; }
};

engine::PrefabPtr EffectTemplate(const std::string& name, const std::string& tag) {
    return engine::MakePrefab(name, [tag](engine::GameObject& go) {
        go.tag = tag;
        go.AddComponent<Effect>();
    });
}

class ObjectPoolerTest : public HeadlessWorld {
protected:
    // Loads a scene whose pooler has the items, and runs the first frame (the pooler's Start).
    Kelvo::ObjectPooler& PoolerWith(std::vector<Kelvo::ObjectPoolItem> items) {
        g_EffectAwakes = 0;
        AddScene("Pool", [this, items](engine::Scene&) {
            m_Pooler = engine::CreateGameObject("pooler")->AddComponent<Kelvo::ObjectPooler>();
            for (const auto& item : items) m_Pooler->itemsToPool.Add(item);
        });
        Load("Pool");
        EXPECT_EQ(m_Pooler->pooledObjects.Count(), 0); // nothing is copied before the first frame
        Frame();
        return *m_Pooler;
    }

    Kelvo::ObjectPooler* m_Pooler = nullptr;
};

TEST_F(ObjectPoolerTest, FixedPoolRunsOutAndHandsBackADeactivatedCopy) {
    auto& pool = PoolerWith({{EffectTemplate("Burst", "Landing Effect"), 2, false}});
    ASSERT_EQ(pool.pooledObjects.Count(), 2);
    for (const auto& ref : pool.pooledObjects) {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(ref->activeInHierarchy());
        EXPECT_EQ(ref->transform().parent(), nullptr);
    }

    engine::GameObject* a = pool.GetPooledObject("Landing Effect");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pool.GetPooledObject("Landing Effect"), a); // still free until the caller activates it
    a->SetActive(true);
    engine::GameObject* b = pool.GetPooledObject("Landing Effect");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    b->SetActive(true);
    EXPECT_EQ(pool.GetPooledObject("Landing Effect"), nullptr);

    b->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject("Landing Effect"), b);
    EXPECT_EQ(pool.pooledObjects.Count(), 2);
    EXPECT_EQ(pool.GetPooledObject("Coin"), nullptr);
}

TEST_F(ObjectPoolerTest, ExpandingPoolKeepsTheCopyItMadeWhenAllWereBusy) {
    auto& pool = PoolerWith({{EffectTemplate("Burst", "Landing Effect"), 1, true}});
    engine::GameObject* a = pool.GetPooledObject("Landing Effect");
    ASSERT_NE(a, nullptr);
    a->SetActive(true);

    engine::GameObject* grown = pool.GetPooledObject("Landing Effect");
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, a);
    EXPECT_FALSE(grown->activeInHierarchy());
    EXPECT_EQ(grown->tag, "Landing Effect");
    ASSERT_EQ(pool.pooledObjects.Count(), 2);
    EXPECT_EQ(pool.pooledObjects[1].get(), grown);

    grown->SetActive(true);
    grown->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject("Landing Effect"), grown); // kept and reused, not grown again
    EXPECT_EQ(pool.pooledObjects.Count(), 2);
}

TEST_F(ObjectPoolerTest, ItemThatMayNotGrowDoesNotEndTheSearch) {
    auto fixed = EffectTemplate("Fixed", "Spark");
    auto growing = EffectTemplate("Growing", "Spark");
    auto& pool = PoolerWith({{EffectTemplate("Other", "Smoke"), 0, true}, {fixed, 0, false}, {growing, 0, true}});
    EXPECT_EQ(pool.pooledObjects.Count(), 0);
    EXPECT_EQ(g_EffectAwakes, 0);

    engine::GameObject* go = pool.GetPooledObject("Spark");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->prefab(), growing);
    // Reading the templates' tags runs none of their hooks: only the one copy woke.
    EXPECT_EQ(g_EffectAwakes, 1);
    Frame();
    EXPECT_EQ(g_EffectAwakes, 1);
    EXPECT_EQ(pool.pooledObjects.Count(), 1);
}

} // namespace coretest
