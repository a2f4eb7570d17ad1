// `dump object` names the picture a world sprite shows, and nothing for an object without one.
#include "engine/host/ScenarioDumps.h"
#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

// Three objects cover the three answers: a renderer with a sprite, a renderer without one, and no
// renderer.
TEST(SpriteDump, AnObjectDumpNamesItsSpritesPicture) {
    engine::TestHost host;
    auto* ship = engine::CreateGameObject("Ship")->AddComponent<engine::SpriteRenderer>();
    // The sprite takes a name and a file path, and the dump must give back the name, not the path.
    ship->SetSprite(std::make_shared<engine::Sprite>("ships/red.svg", std::string(TREZMO_SOURCE_DIR) +
                                                                        "/tests/engine/ui/fixtures/star.svg"));
    engine::CreateGameObject("Blank")->AddComponent<engine::SpriteRenderer>();
    engine::CreateGameObject("Plain");
    EXPECT_EQ(engine::ScenarioDumps::Object("Ship")["sprite"], "ships/red.svg");
    // A renderer without a sprite still has the key, with an empty string; only an object without
    // a renderer lacks it.
    EXPECT_EQ(engine::ScenarioDumps::Object("Blank")["sprite"], "");
    EXPECT_FALSE(engine::ScenarioDumps::Object("Plain").contains("sprite"));
}
