// GUIShopGridLayout: the grid placement of the shop's cards.
#include "puzzle/ui/GUIShopGridLayout.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Kelvo::Trezmo::UI {

namespace {

// One step of a 64-bit FNV-1a style mix, wide enough that two different layouts never meet in practice.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xffu;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::uint64_t MixFloat(std::uint64_t hash, float value) {
    return Mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

} // namespace

std::uint64_t GUIShopGridLayout::LayoutKey() const {
    auto* holder = dynamic_cast<engine::RectTransform*>(&transform());
    std::uint64_t key = 0xcbf29ce484222325ull;
    key = Mix(key, std::uint64_t{engine::Transform::hierarchyVersion()});
    std::uint64_t count = 0;
    if (holder) {
        // Only the height and the centre of the holder enter the places (rows hang from its top).
        const engine::Rect area = holder->rect();
        key = MixFloat(key, area.max().y);
        key = MixFloat(key, area.center().y);
        for (engine::Transform* child : holder->children())
            if (child->gameObject().activeSelf()) {
                key = Mix(key, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(child)));
                ++count;
            }
    }
    key = Mix(key, count);
    key = Mix(key, static_cast<std::uint64_t>(static_cast<std::int64_t>(m_Columns)));
    key = MixFloat(key, m_CellSize.x);
    key = MixFloat(key, m_CellSize.y);
    key = MixFloat(key, m_Spacing.x);
    key = MixFloat(key, m_Spacing.y);
    return key;
}

void GUIShopGridLayout::Arrange() {
    m_ArrangedKey = LayoutKey();
    m_Arranged = true;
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

void GUIShopGridLayout::LateUpdate() {
    if (!m_Arranged || LayoutKey() != m_ArrangedKey) Arrange();
}

} // namespace Kelvo::Trezmo::UI
