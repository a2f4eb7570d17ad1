// RuleTile: a tile whose sprite is chosen by ordered rules over the eight neighbouring cells.
#pragma once

#include "engine/tilemap/TileBase.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// A tile that looks at its neighbours. Each rule names a condition per neighbour (0: any); the first rule
/// whose conditions all hold gives the cell's sprite, else the default sprite is used. Conditions are ints
/// so that derived tiles can add their own values and judge them in an overridden RuleMatch.
class RuleTile : public TileBase {
public:
    /// The standard neighbour conditions; a derived tile declares its own from 3 upwards.
    struct Neighbor {
        static constexpr int This = 1;     ///< the neighbour holds this same tile
        static constexpr int NotThis = 2;  ///< the neighbour holds anything else, or nothing
    };
    /// How a rule may be turned to match.
    enum class RuleTransform {
        Fixed,    ///< only as written
        Rotated,  ///< also turned by 90, 180 and 270 degrees clockwise; the sprite turns the same way
    };
    /// One rule: the conditions for the neighbours and what the cell gets when they hold.
    struct TilingRule {
        std::array<int, 8> neighbors{};  ///< in the order of kNeighborOffsets; 0 means any neighbour
        std::string sprite;
        RuleTransform transform = RuleTransform::Fixed;
        std::optional<TileColliderType> colliderType;  ///< else the tile's default
        std::string gameObjectName;                    ///< else the tile's default object
    };
    /// The neighbour cells in rule order: the row above left to right, then left and right, then the row below.
    static constexpr std::array<glm::ivec3, 8> kNeighborOffsets{{
        {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}}};

    std::string defaultSprite;
    TileColliderType defaultColliderType = TileColliderType::Sprite;
    std::string defaultGameObjectName;
    PrefabPtr defaultGameObject;  ///< used before defaultGameObjectName when set
    std::vector<TilingRule> rules;

    /// Sprite, rotation, collider and object of the first matching rule, else the defaults.
    void GetTileData(glm::ivec3 cell, const Tilemap& tilemap, TileData& data) const override;
    /// Turns the placed object like the sprite of the matching rule.
    bool StartUp(glm::ivec3 cell, Tilemap& tilemap, GameObject* placedObject) override;
    /// Whether the neighbour tile `other` (null for an empty cell) satisfies `neighbor`. This: the same tile;
    /// NotThis: any other; other values: true unless a derived tile says otherwise. A neighbouring override
    /// tile stands for the rule tile it made from its base.
    virtual bool RuleMatch(int neighbor, const TileBase* other) const;
    /// Whether every condition of `rule`, turned clockwise by `angle` degrees, holds at `cell`.
    bool RuleMatches(const TilingRule& rule, glm::ivec3 cell, const Tilemap& tilemap, int angle) const;
    /// The first matching rule at `cell` and the angle it matched at, or null.
    const TilingRule* FindMatchingRule(glm::ivec3 cell, const Tilemap& tilemap, int& angle) const;
    /// A copy of this tile of the same class; a derived tile overrides it so overrides keep its matching.
    virtual std::shared_ptr<RuleTile> Clone() const;
    /// Reads "defaultSprite", "defaultCollider", "defaultGameObject" and "rules" (format in TileAssets.h).
    bool FromJson(const nlohmann::ordered_json& json, std::string& reason) override;

    /// The neighbour offset turned clockwise by `angle` (0, 90, 180 or 270).
    static glm::ivec3 RotatedOffset(glm::ivec3 offset, int angle);
};

} // namespace engine
