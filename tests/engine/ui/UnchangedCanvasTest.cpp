// A canvas that did not change is not drawn again; a change to any of its graphics is drawn.
#include "UIFixture.h"

#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <memory>

namespace engine::test {
namespace {

// Tells from the renderer's count of presented frames whether a step drew anything. SetUp builds a
// sliced panel with a label and a pie on it, and a plain bar beside it, then switches drawing on.
// The tests read the count, step the host with or without a change in between, and compare.
std::shared_ptr<Sprite> FixtureSprite(const std::string& file) {
    return std::make_shared<Sprite>(file, std::string(TREZMO_SOURCE_DIR) + "/tests/engine/ui/fixtures/" + file);
}

class UnchangedCanvas : public UIFixture {
protected:
    void SetUp() override {
        m_Panel = MakeImage("Panel", canvas(), {0, 100}, {840, 1000}, Color::FromBytes(40, 160, 150));
        m_Panel->SetSprite(FixtureSprite("panel.svg"));
        m_Panel->SetType(Image::Type::Sliced);
        m_Panel->SetBorder({40, 40, 40, 40});
        m_Label = MakeElement("Label", m_Panel->transform(), {0, 380}, {760, 140})->gameObject().AddComponent<Text>();
        m_Label->SetText("Level 1");
        m_Label->SetFontSize(72);
        m_Pie = MakeImage("Pie", m_Panel->transform(), {250, -250}, {160, 160}, Color::White());
        m_Pie->SetType(Image::Type::Filled);
        m_Pie->SetFillMethod(Image::FillMethod::Radial360);
        m_Pie->SetFillAmount(0.5f);
        m_Bar = MakeImage("Bar", canvas(), {0, -700}, {600, 60}, Color::FromBytes(200, 60, 60));
        host().world().SetDrawing(true);
        // These steps get the first drawing out of the way, so that later growth of the count
        // comes from a test's own change.
        host().Step(2);
    }
    Renderer2D& renderer() { return host().world().GetSubsystem<Renderer2D>(); }

    Image* m_Panel = nullptr;
    Text* m_Label = nullptr;
    Image* m_Pie = nullptr;
    Image* m_Bar = nullptr;
};

TEST_F(UnchangedCanvas, IsNotDrawnAgain) {
    const long long presented = renderer().presentedFrames();
    host().Step(10);
    EXPECT_EQ(renderer().presentedFrames(), presented);
}

TEST_F(UnchangedCanvas, AChangeToAnyGraphicIsDrawn) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes are not undone, so each case starts from the canvas the one before it left.
    // Hiding the bar has to stay behind the other bar cases, since a change to a hidden bar would
    // not show. Several changes are tiny, such as a blue byte going from 60 to 61, so a coarse
    // comparison would miss them.
    const Case cases[] = {
        {"text", [this] { m_Label->SetText("Level 2"); }},
        {"text colour", [this] { m_Label->SetColor(Color::Black()); }},
        {"slice colour", [this] { m_Panel->SetColor(Color::FromBytes(40, 160, 151)); }},
        {"fill amount", [this] { m_Pie->SetFillAmount(0.51f); }},
        {"plain colour", [this] { m_Bar->SetColor(Color::FromBytes(200, 60, 61)); }},
        {"moved", [this] { m_Bar->rectTransform()->SetAnchoredPosition({0, -699}); }},
        {"resized", [this] { m_Bar->rectTransform()->SetSizeDelta({601, 60}); }},
        {"group alpha", [this] { m_Panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
        {"hidden", [this] { m_Bar->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long long presented = renderer().presentedFrames();
        c.change();
        host().Step();
        EXPECT_EQ(renderer().presentedFrames(), presented + 1);
        // The second step must add nothing: a count of 7 goes to 8 with the change and stays at 8.
        host().Step();
        EXPECT_EQ(renderer().presentedFrames(), presented + 1);
    }
}

} // namespace
} // namespace engine::test
