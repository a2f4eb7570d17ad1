// The waiting label: dots from two to four, 0.7 s of real time each, stopped by disabling and started over
// from two dots by enabling.
#include "puzzle/ui/WaitingAnimation.h"

#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Kelvo::Trezmo::UI::WaitingAnimation;
using Runs = std::vector<std::pair<std::string, int>>;

// Steps a scene with a single label frame by frame and squeezes what it shows into runs of equal
// text, so that both the order of the texts and the time each stays can be checked. SetUp has to
// load the scene first, because the scene's builder is what fills the label and animation pointers
// the tests use.
class WaitingLabel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("Home", [this](engine::Scene&) {
            engine::GameObject* canvas = engine::CreateGameObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            auto* rt = engine::RectTransform::Create("Waiting", &canvas->transform());
            m_label = rt->gameObject().AddComponent<engine::Text>();
            m_anim = rt->gameObject().AddComponent<WaitingAnimation>();
            m_anim->waitingTxt = m_label;
        });
        // A fatal failure in SetUp keeps the test body from running, so the null pointers are
        // never followed.
        ASSERT_TRUE(m_host.LoadScene("Home"));
    }

    // The label's texts over the next frames, as runs of equal text and their lengths in frames.
    Runs Watch(int frames) {
        Runs runs;
        for (int i = 0; i < frames; ++i) {
            // Stepping comes before reading, so a text replaced during the first step is not
            // counted.
            m_host.Step();
            const std::string& text = m_label->text();
            // Only the last run is compared: a text that comes back later opens a new run, which
            // is how two dots can appear twice.
            if (runs.empty() || runs.back().first != text) {
                runs.emplace_back(text, 1);
            } else {
                ++runs.back().second;
            }
        }
        return runs;
    }

    engine::TestHost m_host;
    engine::Text* m_label = nullptr;
    WaitingAnimation* m_anim = nullptr;
};

void ExpectSteps(const Runs& runs, const std::vector<std::string>& texts) {
    // The sizes must match before texts is indexed; the fatal check leaves this helper only, not
    // the calling test.
    ASSERT_EQ(runs.size(), texts.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, texts[i]);
        // The watch may begin or end in the middle of a text, so the outer runs are not timed
        // here.
        if (i > 0 && i + 1 < runs.size()) {
            EXPECT_NEAR(runs[i].second, 42, 1) << runs[i].first; // 0.7 s each
        }
    }
}

TEST_F(WaitingLabel, CyclesTwoToFourDotsOnRealTime) {
    engine::Time::SetTimeScale(0.0f); // game time stands still; the dots go on
    EXPECT_EQ(m_label->text(), "waiting..");
    // 188 frames hold four full runs of 42 (168) and some 20 frames of a fifth, so a frame of
    // drift per run changes nothing.
    const Runs runs = Watch(42 * 4 + 20);
    ExpectSteps(runs, {"waiting..", "waiting...", "waiting....", "waiting..", "waiting..."});
    EXPECT_NEAR(runs[0].second, 42, 1);
}

TEST_F(WaitingLabel, DisablingStopsTheDotsAndEnablingStartsOverFromTwo) {
    Watch(50);
    ASSERT_EQ(m_label->text(), "waiting...");
    m_anim->SetEnabled(false);
    // 200 frames would cover four changes, so a single run shows that none happened.
    EXPECT_EQ(Watch(200), (Runs{{"waiting...", 200}}));
    m_anim->SetEnabled(true);
    // Read without a step in between: enabling itself resets the text.
    EXPECT_EQ(m_label->text(), "waiting..");
    const Runs runs = Watch(50);
    EXPECT_EQ(runs[0].first, "waiting..");
    // A full 42 frames shows the timer restarted as well, not just the text.
    EXPECT_NEAR(runs[0].second, 42, 1);
}

} // namespace
