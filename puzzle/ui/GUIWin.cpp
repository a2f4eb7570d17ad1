// GUIWin: the win overlay and its one tap.
#include "puzzle/ui/GUIWin.h"

#include "puzzle/flow/GameManager.h"

#include "engine/input/Input.h"

namespace Kelvo::Trezmo::UI {

void GUIWin::Configure() {
    Hide();
    m_ListeningForTapping = false;
}

void GUIWin::Show() {
    if (m_Container) m_Container->SetActive(true);
    m_ListeningForTapping = true;
}

void GUIWin::Hide() {
    if (m_Container) m_Container->SetActive(false);
}

void GUIWin::Update() {
    if (!m_ListeningForTapping || !engine::Input::GetMouseButtonDown(0)) return;
    // Only the first tap counts, so a second one during the transition does not skip a level.
    m_ListeningForTapping = false;
    if (GameManager* manager = GameManager::Instance()) manager->NextLevel();
}

} // namespace Kelvo::Trezmo::UI
