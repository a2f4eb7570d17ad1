// TileAssets: tile assets loaded by name from JSON files in the asset folder's tiles/ and shared for the run.
#pragma once

#include "engine/tilemap/TileBase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The registry of tile assets. `Load("walls/outer")` reads `<directory>/walls/outer.json` once; every later
/// load of the name gives the same asset, so tiles compare by identity. The file names its class in "type":
///
///     {"type": "Tile", "sprite": "sprites/floor.svg", "color": "#FFFFFF", "collider": "None",
///      "gameObject": "Prefabs/Tiles/Floor"}
///     {"type": "RuleTile", "defaultSprite": "sprites/wall.svg", "defaultCollider": "Grid",
///      "rules": [{"neighbors": [[0, 1, 0], [2, 0, 2], [0, 2, 0]], "sprite": "sprites/wall_end.svg",
///                 "transform": "Rotated", "collider": "Grid", "gameObject": ""}]}
///     {"type": "RuleOverrideTile", "tile": "walls/outer", "sprites": {"sprites/wall.svg": "sprites/stone.svg"}}
///
/// "neighbors" is the 3 x 3 block around the cell, top row first, with conditions 1 (This), 2 (NotThis),
/// 0 (any) or a derived tile's own values. Game code adds its own classes with RegisterType.
class TileAssets {
public:
    /// Makes an empty asset of a registered class.
    using Factory = std::function<std::shared_ptr<TileBase>()>;

    /// The asset of that name, read on first use; null (and an error line with the file and the reason) when
    /// it is missing or bad. A failed name is not read again.
    static std::shared_ptr<TileBase> Load(const std::string& name);
    /// The asset of that name when it is of class T, else null (with an error line when it exists but is not).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        std::shared_ptr<TileBase> tile = Load(name);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(tile);
        if (tile && !typed) ReportWrongClass(name);
        return typed;
    }
    /// Makes `tile` the asset of `name` (tiles built in code), replacing what was there; null makes the name
    /// stand for no asset.
    static void Register(const std::string& name, std::shared_ptr<TileBase> tile);
    /// Adds a class usable as "type" in asset files ("Tile", "RuleTile" and "RuleOverrideTile" are built in).
    static void RegisterType(const std::string& type, Factory factory);
    /// The folder asset names are relative to (the game's asset folder's tiles/ unless set).
    static const std::string& directory();
    /// Changes the folder and forgets the loaded assets.
    static void SetDirectory(const std::string& dir);
    /// Forgets every loaded and registered asset (classes stay registered).
    static void Clear();

private:
    static void ReportWrongClass(const std::string& name);
};

} // namespace engine
