// GUIShopGridLayout: lays the shop's item cards out in rows and columns under their content holder.
#pragma once

#include "core/BaseBehaviour.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Kelvo::Trezmo::UI {

/// Places every active child of its object (a RectTransform) in a grid: `m_Columns` a row, each cell
/// `m_CellSize` with `m_Spacing` between cells, rows centred and filled from the top of the holder down.
/// The shop clones items into its holders after it has woken, so the grid follows its cards: it places them
/// again when the cards (which, how many, in what order, which are on) or the grid's own shape change, and
/// costs one look over its children on every other frame, which is every frame of a closed shop.
class GUIShopGridLayout : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Cards a row (scene data; at least 1).
    int m_Columns = 1;
    /// Size of a cell, in reference units (scene data).
    glm::vec2 m_CellSize{200.0f, 200.0f};
    /// Gap between cells, in reference units (scene data).
    glm::vec2 m_Spacing{0.0f, 0.0f};

    /// Places the children now.
    void Arrange();
    /// Places the children when something that decides their places changed since they were last placed.
    void LateUpdate() override;

private:
    /// What the last Arrange placed the cards by: the active cards in order (a hash and a count), the
    /// holder's height and centre, the grid's shape, and the hierarchy version (a card made where a
    /// destroyed one lay gets a parent, which moves it on).
    std::uint64_t LayoutKey() const;
    std::uint64_t m_ArrangedKey = 0;
    bool m_Arranged = false;
};

} // namespace Kelvo::Trezmo::UI
