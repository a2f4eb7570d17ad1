// MenuPopups: the menu's two small panels: the store notice and the profile picture choice.
#pragma once

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace content {

/// Builds the panels over the menu's screens and opens them from the buttons that show them.
class MenuPopups {
public:
    static constexpr const char* STORE_PANEL = "StorePanel";
    static constexpr const char* STORE_CLOSE = "StoreCloseButton";
    static constexpr const char* PROFILE_PANEL = "ProfilePanel";
    static constexpr const char* PROFILE_CLOSE = "ProfileCloseButton";
    static constexpr const char* PROFILE_OPTION = "ProfileOption_"; ///< followed by the picture index
    /// What the store button's panel says: this build has no store to buy from.
    static constexpr const char* STORE_MESSAGE = "The store is not available in this version.\nEarn coins by winning "
                                                 "levels and buy ships with them.";

    /// Builds both panels, hidden, under `canvas`; `smallProfile` is the image that also shows the choice.
    static void Build(engine::RectTransform* canvas, engine::Image* smallProfile);
    /// Opens the store notice.
    static void ShowStorePanel();
    /// Opens the profile picture choice.
    static void ShowProfilePanel();
};

} // namespace content
