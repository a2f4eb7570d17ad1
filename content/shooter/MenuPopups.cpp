// MenuPopups: layout of the store notice and the profile choice.
#include "content/shooter/MenuPopups.h"

#include "content/shooter/MenuParts.h"
#include "shooter/menu/ProfileControl.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

#include <string>

namespace content {
namespace {

using P = MenuParts;
// Lays out two modal panels once per menu build and keeps a reference to each root, so that the
// show functions only have to switch a root on. Card makes the shared frame (dimmer, card, close
// button) and leaves it hidden; Build then fills each card with its own content. A click on a
// profile option goes to one ProfileControl, which holds the pictures and marks by index.
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// Rebound by each Build through Card's slot parameter, and tested before use, so a show call with
// no panel does nothing.
engine::Ref<engine::GameObject> s_store;
engine::Ref<engine::GameObject> s_profile;

// A dimmed full-screen backdrop that takes every touch, and a card on it.
engine::RectTransform* Card(const std::string& name, engine::RectTransform* canvas, glm::vec2 size,
                            engine::Ref<engine::GameObject>& slot, const std::string& closeName) {
    engine::RectTransform* root = P::Stretch(name, canvas);
    P::ImageOn(root, "", engine::Color(0.0f, 0.0f, 0.05f, 0.72f), true);
    engine::RectTransform* card = P::Rect(name + "Card", root, kCentre, size);
    P::PanelOn(card, "panel.svg", 70.0f)->SetRaycastTarget(true);
    slot = engine::Ref<engine::GameObject>(&root->gameObject());
    // The close handler captures this local copy, not the slot, so the button stays tied to its
    // own panel even after a later Build rebinds the slot.
    engine::Ref<engine::GameObject> self = slot;
    P::Round(closeName, card, {1.0f, 1.0f}, 120.0f, {-30.0f, -30.0f}, "button_close.svg", [self] {
        if (self) self->SetActive(false);
    });
    // Callers go on adding children to the returned card while its root is already inactive;
    // nothing shows until a show function activates the root.
    root->gameObject().SetActive(false);
    return card;
}

} // namespace

void MenuPopups::Build(engine::RectTransform* canvas, engine::Image* smallProfile) {
    engine::RectTransform* store = Card(STORE_PANEL, canvas, {900.0f, 620.0f}, s_store, STORE_CLOSE);
    P::ImageOn(P::Rect("StoreIcon", store, {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -130.0f}), P::Art("button_store.svg"));
    P::Label(P::Rect("StoreTitle", store, {0.5f, 1.0f}, {760.0f, 90.0f}, {0.0f, -260.0f}), "Store", 64, true);
    engine::Text* message = P::Label(P::Rect("StoreMessage", store, kCentre, {760.0f, 240.0f}, {0.0f, -150.0f}),
                                     STORE_MESSAGE, 42);
    message->SetLineSpacing(1.15f);

    engine::RectTransform* profile = Card(PROFILE_PANEL, canvas, {900.0f, 760.0f}, s_profile, PROFILE_CLOSE);
    P::Label(P::Rect("ProfileTitle", profile, {0.5f, 1.0f}, {700.0f, 90.0f}, {0.0f, -90.0f}), "Your pilot", 64, true);
    engine::Image* big = P::ImageOn(P::Rect("ProfileBig", profile, kCentre, {260.0f, 260.0f}, {0.0f, 60.0f}),
                                    P::Art("avatars/avatar_0.svg"));
    // On an object of its own that is always active, so the stored picture shows before the panel ever opens.
    auto* control = engine::CreateGameObject("ProfileControl")->AddComponent<ProfileControl>();
    control->profileSprites = engine::Ref<engine::Image>(big);
    control->smallProfileSprites = engine::Ref<engine::Image>(smallProfile);
    engine::Ref<ProfileControl> ref(control);
    // Picture, mark and click handler are all added in the same pass, so index i means the same
    // option in spritesOptions, chosenMarks and SelectPlayer. Adding an option to one list alone
    // would shift the others.
    for (int i = 0; i < 4; ++i) {
        const std::string picture = P::Art("avatars/avatar_" + std::to_string(i) + ".svg");
        control->spritesOptions.push_back(picture);
        // Gives x = -255, -85, 85 and 255, a row centred on the card with 20 units between the
        // 150-wide buttons.
        const glm::vec2 at{-255.0f + 170.0f * static_cast<float>(i), -220.0f};
        // A bright ring behind the chosen picture.
        engine::RectTransform* mark = P::Rect(PROFILE_OPTION + std::to_string(i) + "Chosen", profile, kCentre,
                                              {176.0f, 176.0f}, at);
        // The ring is made before the button at the same spot, and at 176 units against 150 it
        // shows 13 units on each side.
        P::ImageOn(mark, P::Art("level_open.svg"));
        control->chosenMarks.push_back(engine::Ref<engine::GameObject>(&mark->gameObject()));
        P::ButtonOn(P::Rect(PROFILE_OPTION + std::to_string(i), profile, kCentre, {150.0f, 150.0f}, at), picture,
                    [ref, i] {
                        if (ref) ref->SelectPlayer(i);
                    });
    }
}

void MenuPopups::ShowStorePanel() {
    if (s_store) s_store->SetActive(true);
}

void MenuPopups::ShowProfilePanel() {
    if (s_profile) s_profile->SetActive(true);
}

} // namespace content
