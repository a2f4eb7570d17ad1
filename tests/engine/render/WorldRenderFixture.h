// A headless world with a main camera showing 100 pixels per unit, over the render test art.
#pragma once

#include "RenderFixture.h"

#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

/// A world whose main camera sits at the origin with orthographic size 9.6 (100 px per unit on 1080 x 1920).
class WorldRenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_PreviousAssetDir = Sprites::assetDir();
        Sprites::SetAssetDir(RenderFixtureDir());
        AnimationClip::ClearCache();
        Log::ClearCaptured();
        GameObject* cam = CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        m_Camera = cam->AddComponent<Camera>();
        m_Camera->SetOrthographicSize(9.6f);
        m_Camera->SetBackgroundColor(kBackground);
    }
    void TearDown() override {
        Sprites::SetAssetDir(m_PreviousAssetDir);  // later tests see the game's own art again
        AnimationClip::ClearCache();
    }

    /// A new object at `position` with a sprite renderer.
    SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite, glm::vec2 position,
                              int sortingOrder = 0) {
        GameObject* go = CreateGameObject(name);
        go->transform().SetPosition({position.x, position.y, 0.0f});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(sortingOrder);
        return r;
    }
    /// Draws the world now, saves it under `name` and reads it back.
    Bitmap Shoot(const std::string& name) {
        const std::string path = ShotDir() + "/" + name + ".png";
        EXPECT_TRUE(renderer().SaveScreenshot(path));
        Bitmap shot = Bitmap::Load(path);
        EXPECT_FALSE(shot.empty()) << path;
        return shot;
    }
    Renderer2D& renderer() { return World::Get().GetSubsystem<Renderer2D>(); }

    static constexpr Color kBackground = Color::FromBytes(24, 28, 38);
    World m_World{{.headless = true, .frameTime = 1.0 / 60.0, .seed = 7}};
    Camera* m_Camera = nullptr;
    std::string m_PreviousAssetDir;
};

} // namespace engine::test
