// MapShipMarker: finding the next stop and putting the ship beside it.
#include "shooter/menu/MapShipMarker.h"

#include "shooter/menu/LevelSelector.h"
#include "shooter/menu/MoreLevel.h"
#include "shooter/menu/SelectFlyer.h"
#include "shooter/menu/menu.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

// The stop of a level: a hand-made one among the menu's buttons, a map one among the map's.
engine::RectTransform* StopOf(int level) {
    if (level <= 6) {
        if (!menu::instance || level > static_cast<int>(menu::instance->Levels.size())) return nullptr;
        engine::Button* b = menu::instance->Levels[static_cast<size_t>(level - 1)].get();
        return b ? b->GetComponent<engine::RectTransform>() : nullptr;
    }
    if (!MoreLevel::instance) return nullptr;
    const auto& stops = MoreLevel::instance->levelSelectorList;
    const size_t i = static_cast<size_t>(level - 7);
    return i < stops.size() && stops[i] ? stops[i]->rectTransform() : nullptr;
}

} // namespace

int MapShipMarker::NextLevel() { return std::clamp(engine::PlayerPrefs::GetInt("currentLevel", 0) + 1, 1, 206); }

void MapShipMarker::OnEnable() { StartRoutine(Place()); }

engine::Routine MapShipMarker::Place() {
    // The map's stops are made in the map's first frame; on the screen's first opening they may not be yet.
    if (!StopOf(NextLevel())) co_await engine::NextFrame{};
    engine::RectTransform* stop = StopOf(NextLevel());
    if (!marker || !stop) co_return;
    auto* rt = marker->GetComponent<engine::RectTransform>();
    if (!rt) co_return;
    rt->SetAnchoredPosition(stop->anchoredPosition() + glm::vec2(0.0f, OFFSET_Y));
    if (SelectFlyer::instance)
        if (auto sprite = SelectFlyer::instance->GetCurrentFlySprite()) marker->SetSprite(std::move(sprite));
}
