// GUIShopGridLayout: the grid placement of the shop's cards.
#include "puzzle/ui/GUIShopGridLayout.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Kelvo::Trezmo::UI {

void GUIShopGridLayout::Arrange() {
    auto* holder = dynamic_cast<engine::RectTransform*>(&transform());
    if (!holder) return;
    std::vector<engine::RectTransform*> cards;
    for (engine::Transform* child : holder->children())
        if (child->gameObject().activeSelf())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) cards.push_back(rect);
    const int columns = std::max(1, m_Columns);
    const engine::Rect area = holder->rect(); // local, origin at the holder's pivot
    const float top = area.max().y;
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns); // the last row may be shorter
        const int column = i % columns;
        const float rowWidth = inRow * m_CellSize.x + (inRow - 1) * m_Spacing.x;
        const float x = -0.5f * rowWidth + column * (m_CellSize.x + m_Spacing.x) + 0.5f * m_CellSize.x;
        const float y = top - row * (m_CellSize.y + m_Spacing.y) - 0.5f * m_CellSize.y;
        engine::RectTransform* card = cards[static_cast<std::size_t>(i)];
        card->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        card->SetSizeDelta(m_CellSize);
        card->SetPivot({0.5f, 0.5f});
        card->SetLocalScale(glm::vec3(1.0f));
        // Anchored at the holder's centre, so positions are taken from there.
        card->SetAnchoredPosition({x, y - area.center().y});
    }
}

void GUIShopGridLayout::LateUpdate() { Arrange(); }

} // namespace Kelvo::Trezmo::UI
