// GUIShopGridLayout: lays the shop's item cards out in rows and columns under their content holder.
#pragma once

#include "core/BaseBehaviour.h"

#include <glm/vec2.hpp>

namespace Kelvo::Trezmo::UI {

/// Places every active child of its object (a RectTransform) in a grid: `m_Columns` a row, each cell
/// `m_CellSize` with `m_Spacing` between cells, rows centred and filled from the top of the holder down.
/// The shop clones items into a holder at a fixed place; this keeps them apart, every frame, after the
/// tweens have moved the panel.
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
    /// Places the children every frame.
    void LateUpdate() override;
};

} // namespace Kelvo::Trezmo::UI
