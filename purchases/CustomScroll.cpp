// CustomScroll: filling the wheel, following the centre item, and the coast-then-snap after a release.
#include "purchases/CustomScroll.h"

#include "purchases/PaymentIds.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

int CustomScroll::IndexAt(float y) {
    const float items = y / ITEM_HEIGHT;
    const float whole = std::trunc(items);
    return static_cast<int>(whole) + (items - whole > 0.5f ? 1 : 0);
}

// The inner max keeps the upper bound at 0 for an empty wheel; std::clamp is undefined when that
// bound is below the lower one.
int CustomScroll::Clamped(int index) const { return std::clamp(index, 0, std::max(0, txtNum - 1)); }

void CustomScroll::Init(int theTxtAmount, int theStartNum) {
    engine::RectTransform* c = content();
    if (!c || !templateTxt || theTxtAmount < 1) return;
    txtNum = theTxtAmount;
    startNum = theStartNum;
    // Leading filler, the items there are (the first the template), trailing filler.
    const int existing = c->childCount() - 2;
    // With filler, template and filler there is one item, so an amount of 12 makes copies for i =
    // 1 to 11. Item i is child i + 1, and each copy pushes the trailing filler back one place.
    for (int i = existing; i < txtNum; ++i) {
        engine::GameObject* copy = engine::Instantiate(templateTxt->gameObject(), c);
        if (!copy) {
            // A template that cannot be copied leaves the wheel with the items it has (the error is logged).
            txtNum = std::max(1, i);
            break;
        }
        copy->transform().SetSiblingIndex(i + 1);
    }
    textArray.assign(static_cast<size_t>(txtNum), {});
    for (int i = 0; i < txtNum; ++i) {
        engine::Text* item = c->GetChild(i + 1)->gameObject().GetComponent<engine::Text>();
        textArray[static_cast<size_t>(i)] = engine::Ref<engine::Text>(item);
        if (!item) continue;
        item->SetText(PaymentIds::TimeNormal(startNum + i));
        item->gameObject().name = "tmp_" + std::to_string(i);
        Tint(i, 0.5f);
    }
    // Runs after the copying, since the last child is taken for the trailing filler.
    Stack();
    isInited = true;
}

void CustomScroll::Stack() {
    // The fillers are as high as the view above and below the centre item, so either end item can be centred.
    engine::RectTransform* c = content();
    const float view = viewport() ? viewport()->rect().height : ITEM_HEIGHT;
    // With a view of 700 each filler is 280, so item 0 spans 280 to 420 around the view's middle,
    // 350. A view lower than one item gets fillers of 0.
    const float filler = std::max(0.0f, (view - ITEM_HEIGHT) * 0.5f);
    float y = 0.0f;
    for (int k = 0; k < c->childCount(); ++k) {
        auto* rt = dynamic_cast<engine::RectTransform*>(c->GetChild(k));
        if (!rt) continue;
        const bool isFiller = k == 0 || k == c->childCount() - 1;
        const float h = isFiller ? filler : ITEM_HEIGHT;
        rt->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, h}, {0.0f, -y});
        y += h;
    }
    c->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, c->anchoredPosition());
}

void CustomScroll::Tint(int index, float alpha) {
    if (index < 0 || index >= static_cast<int>(textArray.size())) return;
    if (engine::Text* t = textArray[static_cast<size_t>(index)].get()) t->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

void CustomScroll::SetLocation(int theIndex) {
    const int index = Clamped(theIndex);
    // Faded before the new item is drawn opaque, so choosing the same index again still ends
    // opaque.
    Tint(lastDirectIndex, 0.5f);
    directIndex = lastDirectIndex = index;
    directNum = startNum + directIndex;
    Tint(index, 1.0f);
    if (engine::RectTransform* c = content()) c->SetAnchoredPosition({0.0f, static_cast<float>(index) * ITEM_HEIGHT});
}

void CustomScroll::Update() {
    engine::RectTransform* c = content();
    if (!isInited || !c) return;
    // Setting the speed to exactly 0 lets the comparison with 0 below start the snap in this same
    // frame.
    if (movingType == 1 && std::abs(velocity().y) < SNAP_SPEED) SetVelocity({velocity().x, 0.0f});
    // Clamped: a content pulled past an end never selects an item the wheel does not have.
    directIndex = Clamped(IndexAt(c->anchoredPosition().y));
    if (movingType == 1 && velocity().y == 0.0f) {
        movingType = 2;
        slide_tweener = engine::TweenAnchoredPosition(*c, {0.0f, static_cast<float>(directIndex) * ITEM_HEIGHT},
                                                      SNAP_SECONDS)
                            .SetEase(engine::Ease::OutBack)
                            .OnComplete([this] { movingType = 0; });
    }
    directNum = directIndex + startNum;
    if (directIndex != lastDirectIndex) {
        Tint(lastDirectIndex, 0.5f);
        Tint(directIndex, 1.0f);
        lastDirectIndex = directIndex;
    }
}

void CustomScroll::OnBeginDrag(engine::PointerEventData& e) {
    movingType = 2;
    // A snap still running would go on moving the content against the pointer.
    slide_tweener.Kill();
    ScrollRect::OnBeginDrag(e);
}

void CustomScroll::OnDrag(engine::PointerEventData& e) {
    movingType = 2;
    ScrollRect::OnDrag(e);
}

void CustomScroll::OnEndDrag(engine::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    movingType = 1;
}

void CustomScroll::OnDisable() {
    ScrollRect::OnDisable();
    if (!isInited) return;
    StopMovement();
    slide_tweener.Kill();
    // With the tween stopped, the content is put on the selected item at once; a wheel disabled in
    // mid-coast would otherwise stay between two items.
    if (engine::RectTransform* c = content()) c->SetAnchoredPosition({0.0f, static_cast<float>(directIndex) * ITEM_HEIGHT});
    movingType = 0;
}
