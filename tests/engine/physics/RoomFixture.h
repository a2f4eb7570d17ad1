// A level-like tile map: walls painted with a solid tile, made one merged collider on "Wall" as levels are.
#pragma once

#include "PhysicsFixture.h"

#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"

#include <functional>

namespace physics_test {

class RoomTest : public PhysicsTest {
public:
    /// A width x height map whose cells (x, y) are walls where `solid` says so, floor elsewhere.
    engine::CompositeCollider2D* Map(int width, int height, const std::function<bool(int, int)>& solid) {
        auto wall = std::make_shared<engine::Tile>();
        wall->colliderType = engine::TileColliderType::Grid;
        auto floor = std::make_shared<engine::Tile>();
        floor->colliderType = engine::TileColliderType::None;
        engine::GameObject* go = engine::CreateGameObject("Level Map");
        map = go->AddComponent<engine::Tilemap>();
        std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> tiles;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) tiles.push_back({{x, y, 0}, solid(x, y) ? wall : floor});
        map->SetTiles(tiles);
        wallTile = wall;
        // As the level loader does it: layer, tile map collider used by a composite, kinematic simulated body.
        go->SetLayer(kWall);
        go->AddComponent<engine::TilemapCollider2D>()->SetUsedByComposite(true);
        auto* composite = go->AddComponent<engine::CompositeCollider2D>();
        go->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return composite;
    }
    /// A room of n x n cells whose border cells are walls.
    engine::CompositeCollider2D* Room(int n) {
        return Map(n, n, [n](int x, int y) { return x == 0 || y == 0 || x == n - 1 || y == n - 1; });
    }

    engine::Tilemap* map = nullptr;
    std::shared_ptr<engine::Tile> wallTile;
};

} // namespace physics_test
