// MenuLevelScreen: layout of the level screen, the map and the level details.
#include "content/shooter/MenuLevelScreen.h"

#include "content/shooter/MenuParts.h"
#include "content/shooter/ShooterData.h"
#include "shooter/menu/LevelSelector.h"
#include "shooter/menu/MapShipMarker.h"
#include "shooter/menu/MoreLevel.h"
#include "shooter/menu/menu.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <string>

namespace content {
namespace {

using P = MenuParts;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Map places are measured from the bottom centre: y grows upwards, so later levels have larger
// values.
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr float kStopSize = 220.0f;
// The width also stands as a literal 1424 in the road, the content and the star tiles, and as its
// half, 712, in the content's offset. These must change together.
constexpr float kMapWidth = 1424.0f;
constexpr float kStarTileHeight = 1920.0f;

// The hand-made levels' places on the map's first road piece, level 1 first.
constexpr std::array<glm::vec2, 6> kHandLevelPlaces = {
    {{-265.0f, 267.0f}, {349.0f, 358.0f}, {194.0f, 671.0f}, {-365.0f, 931.0f}, {-193.0f, 1263.0f}, {405.0f, 1441.0f}}};

// A container at the map's bottom centre: the map's places are offsets from there.
engine::RectTransform* Layer(const std::string& name, engine::Transform* content) {
    // The layer has no size, so whatever anchor a child uses, it resolves to the same point. That
    // is why children anchored at the bottom and at the centre can share one set of map
    // coordinates.
    return P::Rect(name, content, kBottom, {0.0f, 0.0f});
}

// A level stop: the face, the button, the LevelSelector and the number text as first child.
void BuildStop(engine::GameObject& go) {
    // Runs as the builder of the stop template, so it sets up what all stops share. The number,
    // place and rewards are set on the copies, as BuildMap does for the hand-made levels.
    auto* rect = go.AddComponent<engine::RectTransform>();
    rect->SetLayout(kBottom, kBottom, kCentre, {kStopSize, kStopSize}, {0.0f, 0.0f});
    rect->SetCullsBranch(true); // the number stays inside the face
    P::ImageOn(rect, P::Art("level_locked.svg"), engine::Color::White(), true);
    // The locked face says "locked" by itself; a dimming tint would let the road show through the stop.
    go.AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    go.AddComponent<LevelSelector>();
    P::Label(P::Rect("Number", rect, kCentre, {kStopSize, kStopSize}, {0.0f, 8.0f}), "", 96, true);
}

// The template is made on the first call and kept for the life of the program. BuildMap uses it
// for the hand-made stops and also gives it to MoreLevel, so a change to BuildStop affects both.
const engine::PrefabPtr& StopTemplate() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("MapLevel", BuildStop);
    return prefab;
}

const engine::PrefabPtr& RoadTemplate() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("MapRoad", [](engine::GameObject& go) {
        auto* rect = go.AddComponent<engine::RectTransform>();
        // One road piece is as tall as one group of MoreLevel, so pieces placed one GROUP_HEIGHT
        // apart join without a gap.
        rect->SetLayout(kBottom, kBottom, kCentre, {1424.0f, MoreLevel::GROUP_HEIGHT}, {0.0f, 0.0f});
        rect->SetCullsBranch(true);
        P::ImageOn(rect, P::Art("road.svg"));
    });
    return prefab;
}

// The back panel is 60 taller than the header and its centre is 30 higher, so it reaches 60 past
// the top edge while its lower edge stays level with the header's. It is also 20 wider on either
// side. That keeps its rounded upper corners off the screen.
void BuildHeader(engine::RectTransform* root, menu& m) {
    P::PanelOn(P::Rect("LevelHeaderBack", root, {0.5f, 1.0f}, {P::CanvasSize().x + 40.0f, MenuLevelScreen::HEADER_HEIGHT + 60.0f},
                       {0.0f, -MenuLevelScreen::HEADER_HEIGHT * 0.5f + 30.0f}),
               "panel.svg", 70.0f);
    engine::RectTransform* bar = P::Rect("LevelHeader", root, {0.5f, 1.0f}, {1080.0f, MenuLevelScreen::HEADER_HEIGHT},
                                         {0.0f, -MenuLevelScreen::HEADER_HEIGHT * 0.5f});
    engine::Ref<menu> ref(&m);
    P::Round(MenuLevelScreen::BACK_BUTTON, bar, {0.0f, 0.5f}, 130.0f, {95.0f, 0.0f}, "button_back.svg", [ref] {
        if (ref) ref->showMainPanel();
    });
    P::Label(P::Rect("LevelTitle", bar, kCentre, {600.0f, 110.0f}), "Levels", 76, true);
}

// Builds the scroll view, its layers from back to front (stars, roads, added stops, hand-made
// stops, ship marker), the first six levels and the MoreLevel object that works on the same
// layers.
engine::RectTransform* BuildMap(engine::RectTransform* root, menu& m) {
    // The map is laid out 1424 units wide (its stops reach 530 units either side of the middle). On screens
    // narrower than that the whole view is scaled down to fit, so the content's places and the scroll
    // positions keep their units and every stop shows whole.
    const glm::vec2 canvas = P::CanvasSize();
    // On a 1080x2400 canvas the scale is 1080 / 1424, about 0.758. The view is then made 1424 wide
    // and about 2861 high, which shrinks back to 1080 by 2170, the space under the header. A
    // canvas 1440 wide keeps scale 1.
    const float scale = std::min(1.0f, canvas.x / kMapWidth);
    engine::RectTransform* view = P::Rect(MenuLevelScreen::MAP_VIEW, root, kBottom,
                                          {canvas.x / scale, (canvas.y - MenuLevelScreen::HEADER_HEIGHT) / scale});
    // With the pivot on the bottom edge, scaling shrinks the view towards the bottom of the
    // screen; a centred pivot would lift it off that edge.
    view->SetPivot({0.5f, 0.0f});
    view->SetAnchoredPosition({0.0f, 0.0f});
    view->SetLocalScale({scale, scale, 1.0f});
    P::ImageOn(view, "", engine::Color(0.0f, 0.0f, 0.0f, 0.0f), true); // drags between the stops reach the view
    // Clips the map to the view, so it doesn't show through above it where the header is.
    view->gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = engine::RectTransform::Create(MenuLevelScreen::MAP_CONTENT, view);
    // The pivot is the content's bottom left corner, so the offset of -712, half the width,
    // centres it in the view. The height expression is repeated in the tile count below and both
    // must stay the same.
    content->SetLayout(kBottom, kBottom, {0.0f, 0.0f}, {1424.0f, MoreLevel::GROUP_HEIGHT * 40.0f + 3500.0f},
                       {-712.0f, 0.0f});
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);

    engine::RectTransform* stars = Layer("MapStars", content);
    // The cast drops the fraction and the 1 adds a tile for the rest: a height of 4800 would give
    // 2.5, then 2, then 3 tiles. An exact multiple gets one tile more than it needs.
    const int tiles = static_cast<int>((MoreLevel::GROUP_HEIGHT * 40.0f + 3500.0f) / kStarTileHeight) + 1;
    for (int i = 0; i < tiles; ++i) {
        // Tiles are placed by their centres, hence the half: tile 0 sits at 960 and covers 0 to
        // 1920, tile 1 sits at 2880 and starts where tile 0 ends.
        engine::RectTransform* tile = P::Rect("Stars", stars, kCentre, {1424.0f, kStarTileHeight},
                                              {0.0f, kStarTileHeight * (static_cast<float>(i) + 0.5f)});
        tile->SetCullsBranch(true);
        P::ImageOn(tile, P::Art("map_stars.svg"));
    }
    engine::RectTransform* roads = Layer("MapRoads", content);
    // This road piece has two uses: it is the first stretch of the map, and its image is handed to
    // MoreLevel below as contactLineImg.
    engine::GameObject* firstRoad = engine::Instantiate(RoadTemplate(), roads);
    firstRoad->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 1510.5f}); // under group 0
    engine::RectTransform* stops = Layer("MapLevels", content);
    engine::RectTransform* hand = Layer("HandLevels", content);
    engine::RectTransform* markers = Layer("MapMarker", content);
    engine::RectTransform* ship = P::Rect(MenuLevelScreen::SHIP_MARKER, markers, kCentre, {150.0f, 150.0f});
    ship->SetCullsBranch(true);
    engine::Image* shipImage = P::ImageOn(ship, P::Art("ships/ship_0.svg"));
    shipImage->SetPreserveAspect(true);
    // The component is added to the screen's root, not to the ship, and reaches the image through
    // its reference.
    root->gameObject().AddComponent<MapShipMarker>()->marker = engine::Ref<engine::Image>(shipImage);

    engine::Ref<menu> ref(&m);
    // The index starts at 0 and the level number at 1: i = 0 gives the object "Level_1", the data
    // file "level1" and the place (-265, 267).
    for (int i = 0; i < static_cast<int>(kHandLevelPlaces.size()); ++i) {
        engine::GameObject* go = engine::Instantiate(StopTemplate(), hand);
        go->name = MenuLevelScreen::LEVEL_BUTTON + std::to_string(i + 1);
        go->GetComponent<engine::RectTransform>()->SetAnchoredPosition(kHandLevelPlaces[static_cast<size_t>(i)]);
        auto* selector = go->GetComponent<LevelSelector>();
        selector->levelNumber = i + 1;
        // The details show what the level's own scene pays, read from the same data file.
        LevelData data;
        // If the level can't be read, the stop is still built and its selector keeps its own
        // default rewards and difficulty. `data` is new on each pass, so nothing carries over from
        // the level before.
        if (ShooterData::Level("level" + std::to_string(i + 1), data)) {
            selector->RewardCoins = data.coins;
            selector->RewardGems = data.gems;
            selector->LevelDifficulty = data.difficulty;
        }
        if (engine::Text* number = selector->levelTxt()) number->SetText(std::to_string(i + 1));
        // Stops are appended in level order, so with a list that was empty before, Levels[0] is
        // level 1.
        m.Levels.push_back(engine::Ref<engine::Button>(selector->btn()));
    }
    // The same two pictures go to the menu and, further down, to MoreLevel. Both pairs must match
    // or the hand-made stops would look different from the added ones.
    m.lockImage = P::Art("level_locked.svg");
    m.unlockImage = P::Art("level_open.svg");

    // This object is created outside the canvas. Its fields are filled after AddComponent returns,
    // so MoreLevel can't rely on them during that call.
    auto* map = engine::CreateGameObject("MoreLevel")->AddComponent<MoreLevel>();
    map->scrollContent = engine::Ref<engine::RectTransform>(content);
    map->contactImgParent = engine::Ref<engine::RectTransform>(roads);
    map->levelSelectorParent = engine::Ref<engine::RectTransform>(stops);
    map->levelSelectorPrefab = StopTemplate();
    map->contactLineImg = engine::Ref<engine::Image>(firstRoad->GetComponent<engine::Image>());
    map->lockSprite = P::Art("level_locked.svg");
    map->unLockSprite = P::Art("level_open.svg");
    return view;
}

} // namespace

engine::RectTransform* MenuLevelScreen::Build(engine::RectTransform* parent, menu& m) {
    engine::RectTransform* root = P::Stretch(ROOT, parent);
    // A plain night behind the map: the menu's planets would stand still while the stars scroll past.
    P::ImageOn(root, "", engine::Color::FromBytes(13, 17, 52));
    // The map comes first so that the header lies over it. The details panel isn't part of this
    // screen; BuildDetails makes it separately under a parent of the caller's choice.
    BuildMap(root, m);
    BuildHeader(root, m);
    return root;
}

// Fills the menu's details fields with the texts and buttons it creates. The words and numbers
// given here are placeholders until the menu writes a chosen level's values into them.
void MenuLevelScreen::BuildDetails(engine::RectTransform* parent, menu& m) {
    engine::RectTransform* root = P::Stretch(DETAILS_PANEL, parent);
    P::ImageOn(root, "", engine::Color(0.0f, 0.0f, 0.05f, 0.72f), true);
    engine::RectTransform* card = P::Rect("DetailsCard", root, kCentre, {860.0f, 940.0f});
    P::PanelOn(card, "panel.svg", 70.0f)->SetRaycastTarget(true);
    // One reference serves both the close button, which tests it before use, and the menu's
    // levelDetailsPanel, so both act on the same object.
    engine::Ref<engine::GameObject> self(&root->gameObject());
    // The centre lies 30 inside the card's top right corner and the button is 120 wide, so it
    // sticks out by 30 at the top and on the right.
    P::Round(DETAILS_CLOSE, card, {1.0f, 1.0f}, 120.0f, {-30.0f, -30.0f}, "button_close.svg", [self] {
        if (self) self->SetActive(false);
    });
    const glm::vec2 top{0.5f, 1.0f};
    m.LDP_Level = engine::Ref<engine::Text>(
        P::Label(P::Rect("DetailsLevel", card, top, {700.0f, 120.0f}, {0.0f, -130.0f}), "Level 1", 90, true));
    m.LDP_Difficulty = engine::Ref<engine::Text>(
        P::Label(P::Rect("DetailsDifficulty", card, top, {700.0f, 80.0f}, {0.0f, -240.0f}), "EASY", 56, true));
    P::Label(P::Rect("DetailsBestCaption", card, top, {700.0f, 60.0f}, {0.0f, -340.0f}), "Best score", 42, false, P::QUIET);
    m.Highscore = engine::Ref<engine::Text>(
        P::Label(P::Rect("DetailsBest", card, top, {700.0f, 90.0f}, {0.0f, -410.0f}), "0", 72, true));
    P::Label(P::Rect("DetailsRewardCaption", card, top, {700.0f, 60.0f}, {0.0f, -510.0f}), "Rewards", 42, false, P::QUIET);
    m.LDP_Coins = engine::Ref<engine::Text>(
        P::Chip("DetailsCoins", card, top, {250.0f, 100.0f}, {-140.0f, -600.0f}, "coin.svg", P::GOLD));
    m.LDP_Gems = engine::Ref<engine::Text>(
        P::Chip("DetailsGems", card, top, {250.0f, 100.0f}, {140.0f, -600.0f}, "gem.svg", P::GEM));
    // No click action is given here; the button is passed on through StartLevelBtn.
    m.StartLevelBtn = engine::Ref<engine::Button>(
        P::Pill(START_BUTTON, card, {0.5f, 0.0f}, {520.0f, 160.0f}, {0.0f, 140.0f}, "pill_play.svg", "Start", 72, nullptr));
    m.levelDetailsPanel = self;
    // The panel starts hidden and stays so until levelDetailsPanel is made active.
    root->gameObject().SetActive(false);
}

} // namespace content
