// UI ray casts: front-to-back order over siblings, children and canvases; targets that let pointers through.
#include "UIFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

#include <functional>
#include <vector>

namespace engine::test {
namespace {

// Casts a screen point through the UI and compares the names of everything hit, front to back,
// with an expected list. Each table case starts from the same three images, lets its setup
// function change one thing and casts at once, with no frame in between. Comparing whole lists
// catches wrong order, missing hits and extra ones alike. A separate test does the same across two
// canvases. This helper turns hits into names and writes "?" for a result without an object.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const RaycastResult& h : hits) out.push_back(h.gameObject ? h.gameObject->name : "?");
    return out;
}

struct RaycastCase {
    const char* name;
    std::function<void(Image& lower, Image& upper)> setup;
    std::vector<std::string> hits;
    // Inside both images: Lower covers 340 to 740 by 760 to 1160, and Upper the same square moved
    // by (50, 50). Cases that name no point use this one.
    glm::vec2 at{560, 980};
};

void PrintTo(const RaycastCase& c, std::ostream* os) { *os << c.name; }

class RaycastOrder : public UIFixture, public ::testing::WithParamInterface<RaycastCase> {};

// "Lower" is drawn first, "Upper" after it over the same point; "Far" is elsewhere.
TEST_P(RaycastOrder, TopmostFirstAndSkippedTargetsLetThePointThrough) {
    const RaycastCase& c = GetParam();
    Image* lower = MakeImage("Lower", canvas(), {0, 0}, {400, 400}, Color::Red());
    Image* upper = MakeImage("Upper", canvas(), {50, 50}, {400, 400}, Color::Blue());
    // Should not turn up in any list; it would show a cast that ignores the point.
    MakeImage("Far", canvas(), {-450, -800}, {100, 100}, Color::Green());
    c.setup(*lower, *upper);
    EXPECT_EQ(Names(m_EventSystem->RaycastAll(c.at)), c.hits);
}

// Being a target depends on the flag, on the image being enabled and on its group, not on
// visibility: a fully clear image still blocks. "ChildOverParent" passes true to SetParent to keep
// Upper where it was, over the point.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastOrder,
    ::testing::Values(
        RaycastCase{"UpperFirst", [](Image&, Image&) {}, {"Upper", "Lower"}},
        RaycastCase{"SiblingOrderDecides", [](Image& lower, Image&) { lower.transform().SetAsLastSibling(); },
                    {"Lower", "Upper"}},
        RaycastCase{"NotATarget", [](Image&, Image& upper) { upper.SetRaycastTarget(false); }, {"Lower"}},
        RaycastCase{"ClearImageStillHit", [](Image&, Image& upper) { upper.SetColor(Color::Clear()); },
                    {"Upper", "Lower"}},
        RaycastCase{"DisabledImage", [](Image&, Image& upper) { upper.SetEnabled(false); }, {"Lower"}},
        RaycastCase{"GroupNotBlocking",
                    [](Image&, Image& upper) { upper.gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
                    {"Lower"}},
        RaycastCase{"ChildOverParent",
                    [](Image& lower, Image& upper) { upper.transform().SetParent(&lower.transform(), true); },
                    {"Upper", "Lower"}},
        // A child larger than its parent is hit beside the parent, unless the parent masks it.
        RaycastCase{"ChildBesideParent",
                    [](Image& lower, Image& upper) {
                        // Upper becomes 1000 wide around Lower's centre and reaches x = 1040,
                        // while Lower ends at 740. The point at x = 800 is therefore over the
                        // child alone.
                        upper.transform().SetParent(&lower.transform(), false);
                        upper.GetComponent<RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                                      {1000, 1000}, {0, 0});
                    },
                    {"Upper"}, {800, 960}},
        RaycastCase{"MaskedChildBesideParent",
                    [](Image& lower, Image& upper) {
                        upper.transform().SetParent(&lower.transform(), false);
                        upper.GetComponent<RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                                      {1000, 1000}, {0, 0});
                        // The mask cuts the child's hits to Lower's own rectangle, so the same
                        // point now finds nothing.
                        lower.gameObject().AddComponent<RectMask2D>();
                    },
                    {}, {800, 960}}),
    [](const ::testing::TestParamInfo<RaycastCase>& info) { return std::string(info.param.name); });

TEST_F(UIFixture, HigherSortingCanvasIsHitFirst) {
    MakeImage("Back", canvas(), {0, 0}, {400, 400}, Color::Red());
    GameObject* front = CreateGameObject("Popup Canvas");
    front->AddComponent<RectTransform>();
    Canvas* popup = front->AddComponent<Canvas>();
    popup->SetSortingOrder(10);
    MakeImage("Front", front->transform(), {0, 0}, {100, 100}, Color::Blue());
    EXPECT_EQ(Names(m_EventSystem->RaycastAll({540, 960})), (std::vector<std::string>{"Front", "Back"}));
    // The popup was also created later, so the first check alone could pass on creation order.
    // Dropping it below the other canvas proves that the sorting order decides.
    popup->SetSortingOrder(-10);
    EXPECT_EQ(Names(m_EventSystem->RaycastAll({540, 960})), (std::vector<std::string>{"Back", "Front"}));
    EXPECT_TRUE(m_EventSystem->RaycastAll({10, 10}).empty());
}

} // namespace
} // namespace engine::test
