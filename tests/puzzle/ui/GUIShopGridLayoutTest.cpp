// The shop's card grid: it places its cards when they or the grid's shape change, and leaves them alone on
// frames where nothing did.
#include "puzzle/ui/GUIShopGridLayout.h"

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kelvo::Trezmo::UI::GUIShopGridLayout;

// A holder of 820 x 660 (rows hang from y = 330) with a grid of two 300 x 200 cells a row, 20 x 16 apart,
// and the cards "A", "B" and "C": A at (-160, 230), B at (160, 230), C alone on the second row at (0, 14).
struct GridStage {
    GridStage() {
        m_Holder = engine::RectTransform::Create("Content");
        m_Holder->SetSizeDelta({820.0f, 660.0f});
        m_Grid = m_Holder->gameObject().AddComponent<GUIShopGridLayout>();
        m_Grid->m_Columns = 2;
        m_Grid->m_CellSize = {300.0f, 200.0f};
        m_Grid->m_Spacing = {20.0f, 16.0f};
        for (const char* name : {"A", "B", "C"}) m_Cards.push_back(Card(name));
        m_Host.Step();
    }

    engine::RectTransform* Card(const std::string& name) {
        return engine::RectTransform::Create(name, m_Holder);
    }

    engine::TestHost m_Host;
    engine::RectTransform* m_Holder = nullptr;
    GUIShopGridLayout* m_Grid = nullptr;
    std::vector<engine::RectTransform*> m_Cards;
};

TEST(ShopGrid, FramesWithNothingChangedSetNothing) {
    GridStage s;
    ASSERT_EQ(s.m_Cards[2]->anchoredPosition(), glm::vec2(0.0f, 14.0f));
    // Set by hand where the grid would never put it: a grid that placed its cards every frame puts it back.
    s.m_Cards[2]->SetAnchoredPosition({999.0f, 999.0f});
    s.m_Cards[2]->SetSizeDelta({1.0f, 1.0f});
    s.m_Host.Step(3);
    EXPECT_EQ(s.m_Cards[2]->anchoredPosition(), glm::vec2(999.0f, 999.0f));
    EXPECT_EQ(s.m_Cards[2]->sizeDelta(), glm::vec2(1.0f, 1.0f));
}

TEST(ShopGrid, TheCardsFollowEveryChangeThatDecidesTheirPlaces) {
    struct Case {
        const char* change;
        std::function<engine::RectTransform*(GridStage&)> make; // makes the change, answers the card to look at
        glm::vec2 expected;
    };
    const std::vector<Case> cases = {
        {"a card added", [](GridStage& s) { return s.Card("D"); }, {160.0f, 14.0f}},
        {"a card switched off",
         [](GridStage& s) {
             s.m_Cards[1]->gameObject().SetActive(false);
             return s.m_Cards[2];
         },
         {160.0f, 230.0f}},
        {"a card destroyed",
         [](GridStage& s) {
             engine::Destroy(&s.m_Cards[1]->gameObject());
             return s.m_Cards[2];
         },
         {160.0f, 230.0f}},
        {"a card moved to the front",
         [](GridStage& s) {
             s.m_Cards[2]->SetAsFirstSibling();
             return s.m_Cards[2];
         },
         {-160.0f, 230.0f}},
        {"the holder taller",
         [](GridStage& s) {
             s.m_Holder->SetSizeDelta({820.0f, 860.0f});
             return s.m_Cards[0];
         },
         {-160.0f, 330.0f}},
        {"three a row",
         [](GridStage& s) {
             s.m_Grid->m_Columns = 3;
             return s.m_Cards[2];
         },
         {320.0f, 230.0f}},
        {"wider gaps",
         [](GridStage& s) {
             s.m_Grid->m_Spacing = {60.0f, 16.0f};
             return s.m_Cards[1];
         },
         {180.0f, 230.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GridStage stage; // a fresh one a case: each change is made to a grid that has settled
        engine::RectTransform* card = c.make(stage);
        stage.m_Host.Step(2); // a destroyed card goes at the end of its frame
        EXPECT_EQ(card->anchoredPosition(), c.expected);
    }
}

} // namespace
