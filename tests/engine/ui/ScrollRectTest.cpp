// Scroll views: a fast drag released coasts and slows, a content pulled past its end stretches and springs
// back, and normalized positions map to the ends.
#include "UIFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace engine::test {
namespace {

// A 600 x 1000 view over a 600 x 4000 list whose top starts at the view's top.
class ScrollRectTest : public UIFixture {
protected:
    ScrollRectTest() {
        Image* view = MakeImage("Scroll View", canvas(), {0, 0}, {600, 1000}, Color::Clear());
        m_Scroll = view->gameObject().AddComponent<ScrollRect>();
        m_Scroll->SetHorizontal(false);
        m_Content = RectTransform::Create("Content", &view->transform());
        m_Content->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 4000}, {0, 0});
        m_Scroll->SetContent(m_Content);
        m_Scroll->onValueChanged().AddListener([this](glm::vec2 p) { m_Positions.push_back(p.y); });
        host().Step();
    }

    // A finger drag from `from` by `by` over `frames` frames, lifted at the end.
    void Drag(glm::vec2 from, glm::vec2 by, int frames, bool release = true) {
        InputInjector::TouchDown(from);
        host().Step();
        for (int i = 1; i <= frames; ++i) {
            InputInjector::TouchMove(from + by * (static_cast<float>(i) / frames));
            host().Step();
        }
        if (!release) return;
        InputInjector::TouchUp(from + by);
        host().Step();
    }

    float y() const { return m_Content->anchoredPosition().y; }

    ScrollRect* m_Scroll = nullptr;
    RectTransform* m_Content = nullptr;
    std::vector<float> m_Positions;
};

TEST_F(ScrollRectTest, ReleasedFastDragCoastsAndSlows) {
    Drag({540, 700}, {0, 600}, 4);
    const float released = y();
    EXPECT_GT(released, 600.0f) << "the list followed the finger and went on in the frame it was lifted";
    EXPECT_FALSE(m_Scroll->dragging());
    const float v0 = m_Scroll->velocity().y;
    EXPECT_GT(v0, 3000.0f) << "600 units in 4 frames";
    std::vector<float> steps;
    for (int i = 0; i < 60; ++i) {
        const float before = y();
        host().Step();
        steps.push_back(y() - before);
    }
    EXPECT_GT(y(), released + 300.0f) << "it kept moving after the finger left";
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0.0f) << "frame " << i;
        EXPECT_LT(steps[i], steps[i - 1]) << "frame " << i;
    }
    EXPECT_LT(m_Scroll->velocity().y, v0 * 0.25f);
    EXPECT_FALSE(m_Positions.empty());
}

TEST_F(ScrollRectTest, PulledPastTheTopStretchesLessThanTheDragAndSpringsBack) {
    Drag({540, 1300}, {0, -400}, 8, false); // pulling the list down from its top end
    host().Step(30);                         // held still, so the release carries no speed
    const float pulled = y();
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -400.0f * 0.6f) << "rubber band";
    InputInjector::TouchUp({540, 900});
    host().Step();
    float prev = y();
    for (int i = 0; i < 60; ++i) {
        host().Step();
        EXPECT_GE(y(), prev - 0.001f) << "it comes back without overshooting, frame " << i;
        prev = y();
    }
    EXPECT_NEAR(y(), 0.0f, 0.5f);
    EXPECT_EQ(m_Scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(m_Scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    m_Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 3000.0f, 0.01f);
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 1500.0f, 0.01f);
    EXPECT_NEAR(m_Scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsEnds) {
    m_Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({540, 1300}, {0, -400}, 8);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
    m_Scroll->SetVelocity({0, 100000});
    host().Step(10);
    EXPECT_NEAR(y(), 3000.0f, 0.01f);
}

} // namespace
} // namespace engine::test
