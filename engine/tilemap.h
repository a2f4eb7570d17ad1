// The engine's tile maps: the one header that says what engine/tilemap/ offers game code.
#pragma once

// Tile maps: grids, tile maps and their cells, plain and rule tiles, tile assets, and the Tiled
// map reader.

#include "engine/tilemap/CellBounds.h"
#include "engine/tilemap/CellIndex.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/RuleOverrideTile.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/TileBase.h"
#include "engine/tilemap/TileData.h"
#include "engine/tilemap/TileLayerDecoder.h"
#include "engine/tilemap/TiledLayer.h"
#include "engine/tilemap/TiledLoader.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/TiledProperty.h"
#include "engine/tilemap/TiledTileset.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCell.h"
#include "engine/tilemap/TilemapRenderer.h"
