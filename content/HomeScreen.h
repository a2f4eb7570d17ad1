// HomeScreen: the "Home" scene the application opens on: the title, the way into the puzzle, an about popup.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Builds "Home" on the screen-management library: a screen manager whose default screen is the main menu
/// (title, the character, "Play" loading "GamePlay", "About") and a sliding about popup. It also makes the
/// desktop keys object (Escape) that lives on across scenes.
class HomeScreen {
public:
    /// Names of the scene's objects (also what `click NAME` presses in scenarios).
    static constexpr const char* CAMERA = "Main Camera";
    static constexpr const char* SCREEN_MANAGER = "HomeScreens";
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* ABOUT_POPUP = "AboutPopup";
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* ABOUT_BUTTON = "AboutButton";
    static constexpr const char* ABOUT_CLOSE_BUTTON = "AboutCloseButton";
    static constexpr const char* TITLE_TEXT = "TitleText";
    /// The puzzle's scene, which "Play" loads.
    static constexpr const char* GAMEPLAY_SCENE = "GamePlay";

    /// Builds the scene's objects.
    static void Build(engine::Scene& scene);
};

} // namespace content
