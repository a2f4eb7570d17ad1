// LevelSelector: one level button of the shooter's menu (hand-made levels and the map's stops).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class menu;

/// A level button: a press shows the level's details on the menu and arms the details' start button for
/// this level. Its number text is the button's first child.
class LevelSelector : public engine::Behaviour {
public:
    /// The menu, found before the first frame on the object tagged "MainCamera".
    engine::Ref<menu> _menu;
    /// The level.
    int levelNumber = 1;
    /// Gems shown in the details.
    int RewardGems = 0;
    /// Coins shown in the details.
    int RewardCoins = 0;
    /// Best score, read before the first frame from "Highscore_" + levelNumber.
    int Highscore = 0;
    /// "EASY", "MEDIUM" or "HARD".
    std::string LevelDifficulty = "EASY";

    /// The button's rectangle (looked up once).
    engine::RectTransform* rectTransform();
    /// The button's picture (looked up once).
    engine::Image* image();
    /// The button (looked up once).
    engine::Button* btn();
    /// The number text on the first child (looked up once; nullptr without one).
    engine::Text* levelTxt();

    /// Finds the menu, listens to its own button and reads the best score.
    void Start() override;
    /// Shows this level's details and makes the details' start button start it.
    void showDetails();

private:
    engine::Ref<engine::RectTransform> m_rect;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_text;
};
