// CustomScroll: a vertical scroll view used as a number wheel (the month and year of the card's expiry).
#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <vector>

/// A wheel of numbered items, each ITEM_HEIGHT units high, between a leading and a trailing filler, so that
/// item i sits under the wheel's centre when the content is at (0, i × ITEM_HEIGHT). A drag moves it; released,
/// it coasts until its speed falls below SNAP_SPEED and then snaps to the nearest item with a slight
/// overshoot. The item under the centre is drawn opaque, the others half transparent.
class CustomScroll : public engine::ScrollRect {
public:
    /// Height of every item.
    static constexpr float ITEM_HEIGHT = 140.0f;
    /// Below this speed (units per second) a released wheel stops coasting and snaps.
    static constexpr float SNAP_SPEED = 50.0f;
    /// Seconds the snap takes.
    static constexpr float SNAP_SECONDS = 0.5f;

    int txtNum = 0;                         ///< number of items
    int startNum = 0;                       ///< number shown by item 0
    engine::Ref<engine::Text> templateTxt;  ///< the template item (the content's second child)
    std::vector<engine::Ref<engine::Text>> textArray;  ///< the items, index 0 first
    int movingType = 0;                     ///< 0 at rest, 1 released and coasting, 2 dragged or snapping
    int directIndex = 0;                    ///< index of the selected item
    int directNum = 0;                      ///< startNum + directIndex, the selected number
    int lastDirectIndex = 0;                ///< selection of the previous frame
    engine::Tween slide_tweener;            ///< the running snap tween
    bool isInited = false;                  ///< set by Init

    /// Fills the wheel with `theTxtAmount` items numbered from `theStartNum` (two digits at least), copying
    /// the template as needed, and stacks the fillers and items from the top.
    void Init(int theTxtAmount, int theStartNum);
    /// Selects item `theIndex` (clamped) and places it under the centre at once.
    void SetLocation(int theIndex);

    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDisable() override;

    /// The item index under the centre for a content at height `y`: whole items, plus one past half an item.
    static int IndexAt(float y);

private:
    void Stack();
    void Tint(int index, float alpha);
    int Clamped(int index) const;
};
