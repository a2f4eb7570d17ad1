// HomeScreen: the "Home" scene the application opens on: the title, the way into the puzzle, an about popup.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Builds "Home", the game's front door, on the screen-management library: a screen manager whose default
/// screen is the main menu ("Play" with the current level, loading "GamePlay"; the shooter's entry when the
/// build has "ShooterSplash"; "About"), a sliding about popup and the quit question; behind them the title
/// and the chosen character, and the top row (HomeTopBar: settings, balance, shop). It also makes the desktop
/// keys object (Escape) that lives on across scenes.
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
    static constexpr const char* CHARACTER = "HomeCharacter";
    static constexpr const char* PLAY_LEVEL_TEXT = "PlayLevelText";
    static constexpr const char* SHOOTER_BUTTON = "ShooterButton";
    /// The shooter's first scene, which its entry loads when the build list holds it.
    static constexpr const char* SHOOTER_SCENE = "ShooterSplash";
    /// The puzzle's scene, which "Play" loads.
    static constexpr const char* GAMEPLAY_SCENE = "GamePlay";

    /// Builds the scene's objects.
    static void Build(engine::Scene& scene);
};

} // namespace content
