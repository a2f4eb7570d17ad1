// SelectFlyer: the stored ship skin and its picture.
#include "shooter/menu/SelectFlyer.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"

// Keeps the chosen skin number in the preferences and turns it into a sprite for callers that
// reach it through instance. Awake replaces any earlier object, Start stores 0 if no choice
// exists, and GetCurrentFlySprite maps the stored number to an asset name and fetches that sprite.
engine::Ref<SelectFlyer> SelectFlyer::instance;

void SelectFlyer::Awake() {
    // Every load of the menu makes one more; the older one would only pile up across visits, so it goes.
    if (instance && instance.get() != this) engine::Destroy(&instance->gameObject());
    // Must follow the check above, which needs the old value to reach the earlier object.
    instance = engine::Ref<SelectFlyer>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void SelectFlyer::Start() {
    if (!engine::PlayerPrefs::HasKey(savedKey)) SetSavedFlyType(0);
}

void SelectFlyer::SetSavedFlyType(int theType) { engine::PlayerPrefs::SetInt(savedKey, theType); }

int SelectFlyer::GetSavedFlyType() const { return engine::PlayerPrefs::GetInt(savedKey, 0); }

std::shared_ptr<engine::Sprite> SelectFlyer::GetCurrentFlySprite() const {
    if (flyerSpriteArray.empty()) {
        engine::Log::Error("SelectFlyer: no ship pictures");
        return nullptr;
    }
    int index = GetSavedFlyType();
    if (index < 0 || index >= static_cast<int>(flyerSpriteArray.size())) {
        engine::Log::Warningf("SelectFlyer: stored {} {} is not a skin; showing skin 0", savedKey, index);
        // Only the local index changes; the stored number stays, so the warning returns on the
        // next call.
        index = 0;
    }
    std::shared_ptr<engine::Sprite> sprite = engine::Sprites::Get(flyerSpriteArray[static_cast<size_t>(index)]);
    // A sprite that could not be fetched logs an empty text, and the caller receives null.
    engine::Log::Warning(sprite ? sprite->name() : std::string());
    return sprite;
}
