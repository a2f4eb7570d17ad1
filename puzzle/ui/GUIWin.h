// GUIWin: the win overlay, which waits for one tap to go on to the next level.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

#include "engine/object/GameObject.h"

namespace Kelvo::Trezmo::UI {

/// Shown after a win; the first press of the primary pointer (a touch or the left mouse button) calls
/// GameManager::NextLevel(). Only the first tap counts.
class GUIWin : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The object holding the overlay (scene data).
    Kelvo::RefField<engine::GameObject> m_Container;
    /// Whether the next press goes on to the next level.
    bool m_ListeningForTapping = false;

    /// Hides the overlay and stops listening.
    void Configure();
    /// Shows the overlay and starts listening for a tap.
    void Show();
    /// Hides the overlay (listening is left as it is).
    void Hide();
    /// Every frame: a press while listening stops listening and calls GameManager::NextLevel().
    void Update() override;
};

} // namespace Kelvo::Trezmo::UI
