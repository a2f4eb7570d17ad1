// Tile maps are drawn cell by cell in the world's draw order, each sprite filling its cell without seams.
#include "WorldRenderFixture.h"

#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"

namespace engine::test {
namespace {

// Builds small tile maps in a headless world, draws them to a screenshot and checks single pixels
// of it. SetUp puts a Tilemap and its TilemapRenderer on an object under a Grid with 0.5-unit
// cells. Each test then fills cells with tiles from MakeTile, calls Shoot and samples the result.
// At 100 px per unit with the origin at (540, 960) and y counted upwards, cell (0, 0) spans 540 to
// 590 by 960 to 1010, so (565, 985) is its centre.
std::shared_ptr<Tile> MakeTile(const std::string& sprite, Color color) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = sprite;
    tile->color = color;
    return tile;
}

class TilemapDrawingTest : public WorldRenderFixture {
protected:
    void SetUp() override {
        WorldRenderFixture::SetUp();
        GameObject* grid = CreateGameObject("Grid");
        grid->AddComponent<Grid>()->SetCellSize({0.5f, 0.5f, 0.0f});
        GameObject* level = CreateGameObject("Level");
        level->transform().SetParent(&grid->transform());
        m_Map = level->AddComponent<Tilemap>();
        m_Renderer = level->AddComponent<TilemapRenderer>();
    }
    Tilemap* m_Map = nullptr;
    TilemapRenderer* m_Renderer = nullptr;
};

TEST_F(TilemapDrawingTest, CellsAreDrawnTintedOverTheirWholeCell) {
    // A 4 x 2 block of 0.5-unit cells from (0, 0): 50 px squares from screen (540, 960).
    auto floor = MakeTile("sprites/white_square.svg", Color(0.2f, 0.4f, 0.9f));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) m_Map->SetTile({x, y, 0}, floor);
    // Replaces the blue tile in the block's top right cell, which spans 690 to 740 by 1010 to
    // 1060.
    m_Map->SetTile({3, 1, 0}, MakeTile("sprites/red_square.svg", Color::White()));
    const Bitmap shot = Shoot("tilemap");
    const Color blue(0.2f, 0.4f, 0.9f);
    EXPECT_TRUE(ColorNear(shot.At(565, 985), blue, 4));
    EXPECT_TRUE(ColorNear(shot.At(715, 985), blue, 4));
    EXPECT_TRUE(ColorNear(shot.At(715, 1035), Color::Red(), 4));
    // The last two samples lie 5 px outside the block, left of x = 540 and above y = 1060, so a
    // tile spilling over its cell is caught.
    EXPECT_TRUE(ColorNear(shot.At(535, 985), kBackground));
    EXPECT_TRUE(ColorNear(shot.At(565, 1065), kBackground));
}

TEST_F(TilemapDrawingTest, TileMapSortsAmongSpriteRenderers) {
    m_Map->SetTile({0, 0, 0}, MakeTile("sprites/white_square.svg", Color::Green()));
    SpriteRenderer* over = AddSprite("Over", "sprites/blue_circle.svg", {0.25f, 0.25f}, 1);
    // Shrunk so that the cell's corner stays uncovered: (545, 1005) is 20 px left of and 20 px
    // above the shared centre, where the map must show through.
    over->transform().SetLocalScale({0.3f, 0.3f, 1.0f});
    SpriteRenderer* under = AddSprite("Under", "sprites/red_square.svg", {0.25f, 0.25f}, -1);
    (void)under;
    // Order 0 lies between the red square at -1 and the circle at 1; raising it to 5 later puts
    // the map over both.
    m_Renderer->sortingOrder = 0;
    Bitmap shot = Shoot("tilemap_order");
    EXPECT_TRUE(ColorNear(shot.At(565, 985), Color::Blue())) << "the circle above the map";
    EXPECT_TRUE(ColorNear(shot.At(545, 1005), Color::Green())) << "the map above the red square";
    EXPECT_TRUE(ColorNear(shot.At(565, 1030), Color::Red())) << "the red square sticks out above the cell";
    m_Renderer->sortingOrder = 5;
    shot = Shoot("tilemap_order_raised");
    EXPECT_TRUE(ColorNear(shot.At(565, 985), Color::Green()));
}

TEST_F(TilemapDrawingTest, HiddenOrMissingArtFailsVisiblyOrNotAtAll) {
    m_Map->SetTile({0, 0, 0}, MakeTile("sprites/no_such_tile.svg", Color::White()));
    Bitmap shot = Shoot("tilemap_missing");
    EXPECT_TRUE(ColorNear(shot.At(565, 985), Color::Magenta()));
    EXPECT_TRUE(Log::Contains("\"sprites/no_such_tile.svg\"", LogLevel::Error));
    m_Renderer->SetEnabled(false);
    shot = Shoot("tilemap_disabled");
    EXPECT_TRUE(ColorNear(shot.At(565, 985), kBackground));
}

} // namespace
} // namespace engine::test
