// LevelSelector: the level button's parts, its best score and the details it shows.
#include "shooter/menu/LevelSelector.h"

#include "shooter/menu/menu.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Connects one level button to the menu. Start finds the menu, registers the click and reads the
// best score; a click then runs showDetails, which fills the details panel and points its start
// button at this level. The component getters keep what they find, and search again on the next
// call while they have found nothing.
engine::RectTransform* LevelSelector::rectTransform() {
    if (!m_rect) m_rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return m_rect.get();
}

engine::Image* LevelSelector::image() {
    if (!m_image) m_image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    return m_image.get();
}

engine::Button* LevelSelector::btn() {
    if (!m_button) m_button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    return m_button.get();
}

engine::Text* LevelSelector::levelTxt() {
    // front() must not be called on an empty list, so a button without children yields nullptr
    // here.
    if (!m_text && !transform().children().empty())
        m_text = engine::Ref<engine::Text>(transform().children().front()->gameObject().GetComponent<engine::Text>());
    return m_text.get();
}

void LevelSelector::Start() {
    if (engine::GameObject* cam = engine::FindWithTag("MainCamera")) _menu = engine::Ref<menu>(cam->GetComponent<menu>());
    if (engine::Button* b = btn()) {
        // The listener tests a Ref instead of using a captured this, so a click after the selector
        // is gone does nothing.
        engine::Ref<LevelSelector> self(this);
        b->onClick().AddListener([self] {
            if (self) self->showDetails();
        });
    }
    // levelNumber must have its final value by now, because the key is built once: level 12 reads
    // "Highscore_12".
    Highscore = engine::PlayerPrefs::GetInt("Highscore_" + std::to_string(levelNumber), 0);
}

void LevelSelector::showDetails() {
    if (!_menu) {
        engine::Log::Error("LevelSelector: no menu on the object tagged MainCamera");
        return;
    }
    _menu->showLevelDetails(Highscore, levelNumber, LevelDifficulty, RewardCoins, RewardGems);
    if (engine::Button* start = _menu->StartLevelBtn.get()) {
        engine::Ref<menu> m = _menu;
        // Copied by value, so the start button keeps the level whose details were shown.
        const int level = levelNumber;
        start->SetOnClick([m, level] {
            if (m) m->playLevel(level);
        });
    }
}
