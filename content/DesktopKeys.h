// DesktopKeys: the Escape key of desktop runs (and Android's back button): close, go back, or quit.
#pragma once

#include "engine/object/Behaviour.h"

namespace content {

/// One object kept across scene loads, made by the Home scene. It takes Escape over from the engine: Escape
/// closes the popup in front (shop, settings, or a screen manager's popup), else goes back to "Home", else
/// (at Home, nothing open) asks whether to quit; a scene without that question quits.
class DesktopKeys : public engine::Behaviour {
public:
    /// Name of its object.
    static constexpr const char* OBJECT_NAME = "DesktopKeys";

    /// The one instance, made (and kept across loads) when there is none.
    static DesktopKeys* Ensure();
    /// What one press of Escape does, as described above; returns what it did, for the log and tests:
    /// "closed", "home", "asked" or "quit".
    static const char* Back();

    /// Takes Escape over from the engine's quit.
    void Awake() override;
    /// Every frame: Escape goes back.
    void Update() override;
    /// Gives Escape back to the engine.
    void OnDestroy() override;
};

} // namespace content
