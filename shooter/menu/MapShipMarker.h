// MapShipMarker: the chosen ship drawn on the map beside the next level to play.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Image;
}

/// On the level screen: each time it opens, `marker` (a child of the map content's bottom-centre layer)
/// moves beside the stop of level "currentLevel" + 1 and shows the ship skin in use, so the player sees
/// at once where the journey goes on.
class MapShipMarker : public engine::Behaviour {
public:
    /// The ship picture on the map (scene data).
    engine::Ref<engine::Image> marker;
    /// Where the ship sits from the stop's centre, in map units.
    static constexpr float OFFSET_Y = 170.0f;

    /// Places the marker once the map's stops exist (a frame later on the first opening).
    void OnEnable() override;
    /// The level the marker stands at: "currentLevel" + 1, kept within 1 to 206.
    static int NextLevel();

private:
    engine::Routine Place();
};
