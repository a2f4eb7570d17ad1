// The drawing subsystem: sorted world renderers, tints, trails and hooks, shot to PNG and checked by pixel.
#include "WorldRenderFixture.h"

#include "engine/render/TrailRenderer.h"

namespace engine::test {
namespace {

// Screen pixel of a world point under the fixture's camera.
glm::ivec2 Px(float x, float y) { return {static_cast<int>(540 + x * 100), static_cast<int>(960 + y * 100)}; }

Color At(const Bitmap& b, float x, float y) {
    const glm::ivec2 p = Px(x, y);
    return b.At(p.x, p.y);
}

TEST_F(WorldRenderFixture, SceneShotRespectsSortingTintAndTrail) {
    // Red square under a blue circle (higher order), a green-tinted square under both although made last
    // (lower order), a half-transparent orange square, and a cyan trail behind a moving marker.
    AddSprite("Red", "sprites/red_square.svg", {0.0f, 0.0f}, 0);
    AddSprite("Blue", "sprites/blue_circle.svg", {0.5f, 0.0f}, 1);
    SpriteRenderer* under = AddSprite("Green", "sprites/white_square.svg", {-0.5f, 0.5f}, -1);
    under->SetColor(Color::Green());
    SpriteRenderer* faded = AddSprite("Faded", "sprites/white_square.svg", {-3.0f, 3.0f}, 0);
    faded->SetColor(Color(1.0f, 0.5f, 0.0f, 0.5f));

    GameObject* runner = CreateGameObject("Runner");
    runner->transform().SetPosition({-4.0f, -4.0f, 0.0f});
    auto* trail = runner->AddComponent<TrailRenderer>();
    trail->SetTime(1.0f);
    trail->SetWidth(0.6f, 0.6f);
    trail->SetColor(Color(0.0f, 1.0f, 1.0f));
    // 60 frames at 1/60 s, moving 8 units to the right: the oldest point is about a second old.
    for (int i = 1; i <= 60; ++i) {
        runner->transform().SetPosition({-4.0f + 8.0f * i / 60.0f, -4.0f, 0.0f});
        m_World.Frame();
    }

    const Bitmap shot = Shoot("scene");
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    EXPECT_TRUE(ColorNear(At(shot, 0.15f, 0.0f), Color::Blue())) << "circle over square";
    EXPECT_TRUE(ColorNear(At(shot, -0.3f, 0.0f), Color::Red())) << "square left of the circle";
    EXPECT_TRUE(ColorNear(At(shot, -0.3f, 0.4f), Color::Red())) << "square over the green one";
    EXPECT_TRUE(ColorNear(At(shot, -0.8f, 0.8f), Color::Green())) << "green where nothing covers it";
    EXPECT_TRUE(ColorNear(At(shot, 1.5f, 1.5f), kBackground)) << "background";
    // Half-transparent orange over the background.
    const Color expectedFaded = Color::Lerp(kBackground, Color(1.0f, 0.5f, 0.0f), 0.5f);
    EXPECT_TRUE(ColorNear(At(shot, -3.0f, 3.0f), expectedFaded, 4));
    // The trail: bright cyan near the marker, fading towards its start, nothing beyond the marker.
    const Color nearHead = At(shot, 3.6f, -4.0f);
    const Color nearTail = At(shot, -3.4f, -4.0f);
    EXPECT_GT(nearHead.g, 0.85f);
    EXPECT_GT(nearHead.b, 0.85f);
    EXPECT_LT(nearHead.r, 0.15f);
    EXPECT_LT(nearTail.g, 0.35f);
    EXPECT_GT(nearTail.g, kBackground.g + 0.01f);
    EXPECT_GT(nearHead.g, At(shot, 0.0f, -4.0f).g);
    EXPECT_GT(At(shot, 0.0f, -4.0f).g, nearTail.g);
    EXPECT_TRUE(ColorNear(At(shot, 4.3f, -4.0f), kBackground));
    EXPECT_TRUE(ColorNear(At(shot, 0.0f, -4.5f), kBackground)) << "the ribbon is 0.6 units wide";
}

TEST_F(WorldRenderFixture, EqualSortingOrderDrawsInCreationOrder) {
    AddSprite("First", "sprites/red_square.svg", {0.0f, 0.0f}, 5);
    AddSprite("Second", "sprites/blue_circle.svg", {0.0f, 0.0f}, 5);
    SpriteRenderer* third = AddSprite("Third", "sprites/red_square.svg", {2.0f, 0.0f}, 5);
    AddSprite("Fourth", "sprites/blue_circle.svg", {2.0f, 0.0f}, 5);
    third->SetSortingOrder(6);  // raising the order later puts it on top of a newer renderer
    const Bitmap shot = Shoot("creation_order");
    EXPECT_TRUE(ColorNear(At(shot, 0.0f, 0.0f), Color::Blue()));
    EXPECT_TRUE(ColorNear(At(shot, 2.0f, 0.0f), Color::Red()));
}

TEST_F(WorldRenderFixture, HiddenRenderersAreNotDrawn) {
    SpriteRenderer* disabled = AddSprite("Disabled", "sprites/red_square.svg", {-2.0f, 0.0f});
    SpriteRenderer* inactive = AddSprite("Inactive", "sprites/red_square.svg", {0.0f, 0.0f});
    SpriteRenderer* destroyed = AddSprite("Destroyed", "sprites/red_square.svg", {2.0f, 0.0f});
    SpriteRenderer* noSprite = AddSprite("NoSprite", "", {2.0f, 2.0f});
    SpriteRenderer* shown = AddSprite("Shown", "sprites/red_square.svg", {-2.0f, 2.0f});
    (void)noSprite;
    disabled->SetEnabled(false);
    inactive->gameObject().SetActive(false);
    Destroy(&destroyed->gameObject());
    m_World.Frame();
    const Bitmap shot = Shoot("hidden");
    EXPECT_TRUE(ColorNear(At(shot, -2.0f, 0.0f), kBackground));
    EXPECT_TRUE(ColorNear(At(shot, 0.0f, 0.0f), kBackground));
    EXPECT_TRUE(ColorNear(At(shot, 2.0f, 0.0f), kBackground));
    EXPECT_TRUE(ColorNear(At(shot, -2.0f, 2.0f), Color::Red()));
    EXPECT_EQ(renderer().lastDrawnCount(), 2);  // the shown one and the one without a sprite
    (void)shown;
}

TEST_F(WorldRenderFixture, WorldDrawersSortWithRenderersAndOverlaysDrawOnTop) {
    AddSprite("Sprite", "sprites/red_square.svg", {0.0f, 0.0f}, 0);
    // A tile-map-like drawer under the sprites, and one above them.
    const int below = renderer().AddWorldDrawer(-10, [](RenderContext& ctx) {
        ctx.DrawQuad(Rect{-1.0f, -1.0f, 2.0f, 2.0f}, Color::Green());
    });
    const int above = renderer().AddWorldDrawer(10, [](RenderContext& ctx) {
        ctx.DrawQuad(Rect{0.2f, 0.2f, 0.2f, 0.2f}, Color::Blue());
    });
    // An overlay in screen pixels over everything, even drawers with a high world order.
    const int overlay = renderer().AddOverlayDrawer([](RenderContext& ctx) {
        ctx.DrawQuadScreen({540, 960, 15, 15}, Color::White());
    });
    Bitmap shot = Shoot("drawers");
    EXPECT_TRUE(ColorNear(At(shot, -0.8f, -0.8f), Color::Green()));
    EXPECT_TRUE(ColorNear(At(shot, -0.2f, -0.2f), Color::Red()));
    EXPECT_TRUE(ColorNear(At(shot, 0.3f, 0.3f), Color::Blue()));
    EXPECT_TRUE(ColorNear(At(shot, 0.1f, 0.1f), Color::White()));

    renderer().RemoveDrawer(below);
    renderer().RemoveDrawer(above);
    renderer().RemoveDrawer(overlay);
    shot = Shoot("drawers_removed");
    EXPECT_TRUE(ColorNear(At(shot, -0.8f, -0.8f), kBackground));
    EXPECT_TRUE(ColorNear(At(shot, 0.1f, 0.1f), Color::Red()));
}

TEST_F(WorldRenderFixture, WithoutACameraOnlyOverlaysAreDrawn) {
    AddSprite("Sprite", "sprites/red_square.svg", {0.0f, 0.0f});
    renderer().AddOverlayDrawer([](RenderContext& ctx) { ctx.DrawQuadScreen({0, 0, 100, 100}, Color::Green()); });
    m_Camera->SetEnabled(false);
    const Bitmap shot = Shoot("no_camera");
    EXPECT_TRUE(ColorNear(At(shot, 0.0f, 0.0f), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(50, 50), Color::Green()));
}

TEST_F(WorldRenderFixture, WindowSizedOutputLetterboxesTheWholeScene) {
    RenderDeviceDef def;
    def.outputWidth = 1200;
    def.outputHeight = 1200;
    renderer().Open(def);
    AddSprite("Red", "sprites/red_square.svg", {0.0f, 0.0f});
    const Bitmap shot = Shoot("scene_letterboxed");
    ASSERT_EQ(shot.width(), 1200);
    // Picture 675 x 1200 centred: bars 262.5 px wide; the 100 px square becomes 62.5 px.
    EXPECT_TRUE(ColorNear(shot.At(100, 600), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(1100, 600), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(270, 600), kBackground));
    EXPECT_TRUE(ColorNear(shot.At(600, 600), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(628, 600), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(636, 600), kBackground));
}

} // namespace
} // namespace engine::test
