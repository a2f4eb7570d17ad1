// ScreenStage: the scene's objects and the screens' templates.
#include "ScreenStage.h"

#include "screens/AnimatorScreen.h"
#include "screens/GUIBasePopup.h"
#include "screens/Popup.h"
#include "screens/SimpleTweenScreen.h"
#include "screens/TweenedScreen.h"

#include "engine/object/Objects.h"
#include "engine/object/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace screens_test {
namespace {

using engine::GameObject;
using engine::RectTransform;

// The anchors lie on opposite corners of the parent with no offset or extra size, so the object
// fills its parent at whatever size that has. An existing RectTransform is reused.
RectTransform* Stretch(GameObject& go) {
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) rt = go.AddComponent<RectTransform>();
    rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rt;
}

// Each kind ends up with one component derived from BaseScreen, which is returned so that the
// caller can set the fields common to them all. The child objects a kind needs are made before its
// component is added.
ScreenMgr::BaseScreen* AddScreen(GameObject& go, Kind kind) {
    switch (kind) {
    case Kind::Fade: return go.AddComponent<ScreenMgr::SimpleTweenScreen>();
    case Kind::Popup: {
        // Child 0 a backdrop, child 1 the panel that grows.
        Stretch(RectTransform::Create("Backdrop", &go.transform())->gameObject());
        auto* panel = RectTransform::Create("Panel", &go.transform());
        panel->SetSizeDelta({600, 400});
        return go.AddComponent<ScreenMgr::Popup>();
    }
    case Kind::Sliding: {
        auto* content = RectTransform::Create("Content", &go.transform());
        content->SetSizeDelta({800, 600});
        // The same colour is written out as panelColor in the popup's screenshot test, so the two
        // have to be changed together.
        content->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(250, 246, 238));
        auto* popup = go.AddComponent<ScreenMgr::GUIBasePopup>();
        popup->popupContent = content;
        // The configuration is left at its defaults, and these are what the popup tests measure:
        // 1200 units, 0.7 s in and 0.25 s out.
        popup->configures = std::make_shared<const ScreenMgr::PopupAnimationConfigures>();
        return popup;
    }
    case Kind::Tweened:
        RectTransform::Create("Title", &go.transform())->SetSizeDelta({500, 120});
        RectTransform::Create("Button", &go.transform())->SetSizeDelta({300, 120});
        return go.AddComponent<ScreenMgr::TweenedScreen>();
    case Kind::Animator: {
        auto* animator = go.AddComponent<engine::Animator>();
        // The two clips carry only a length and no curves: they give the screen's entrance and
        // exit a known duration without moving anything.
        for (auto [state, seconds] : {std::pair{"In", kAnimatorIn}, std::pair{"Out", kAnimatorOut}}) {
            auto clip = std::make_shared<engine::AnimationClip>(state);
            clip->SetLength(seconds);
            animator->AddState(state, clip);
        }
        auto* screen = go.AddComponent<ScreenMgr::AnimatorScreen>();
        screen->animator = animator;
        return screen;
    }
    // Plain leaves the switch and gets the bare BaseScreen added below it.
    case Kind::Plain: break;
    }
    return go.AddComponent<ScreenMgr::BaseScreen>();
}

// The definition is captured by value, so the prefab does not depend on the caller's object still
// being there when it is instantiated.
engine::PrefabPtr ScreenTemplate(const ScreenDef& def) {
    return engine::MakePrefab(def.name, [def](GameObject& go) {
        Stretch(go);
        go.AddComponent<engine::CanvasGroup>();
        // For a sliding popup the backdrop is an Image on the root itself, not a child, and it is
        // added before the popup component.
        if (def.kind == Kind::Sliding && def.backdrop)
            go.AddComponent<engine::Image>()->SetColor(engine::Color(0.05f, 0.07f, 0.12f, 0.6f));
        ScreenMgr::BaseScreen* s = AddScreen(go, def.kind);
        // These fields are set after the component exists, and decorate comes last, so a test's
        // decorator finds the finished screen and can override what was set here.
        s->layerPriority = def.priority;
        s->hideCurrent = def.hideCurrent;
        if (def.decorate) def.decorate(go);
    });
}

} // namespace

ScreenStage::ScreenStage(std::vector<ScreenDef> screens, const std::string& defaultName,
                         const std::string& sceneName) {
    m_host = std::make_unique<engine::TestHost>();
    // The build function runs inside LoadScene and has to hand the manager back to this
    // constructor. Copies of it stay in the static build list afterwards, so it holds a shared
    // cell and not a reference to a local variable.
    auto manager = std::make_shared<ScreenMgr::ScreenManager*>(nullptr);
    auto build = [screens, defaultName, manager](engine::Scene&) {
        engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        GameObject* root = engine::CreateGameObject("Screens");
        Stretch(*root)->SetParent(&canvas->transform(), false);
        *manager = root->AddComponent<ScreenMgr::ScreenManager>();
        for (const ScreenDef& def : screens) {
            GameObject* go = engine::Instantiate(ScreenTemplate(def), &root->transform());
            // The name must be exactly the definition's, since the manager looks screens up by it
            // and the tests compare with it.
            go->name = def.name;
            // A default name that matches no definition, such as the empty one, leaves
            // defaultScreen unset.
            if (def.name == defaultName) (*manager)->defaultScreen = go->GetComponent<ScreenMgr::BaseScreen>();
        }
    };
    // The list is static and outlives a stage, so it is cleared before this stage's scenes go in.
    // Both names use the same build function, so the scenes differ in name only.
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Home", build);
    engine::SceneManager::AddToBuildList("Map", build);
    // LoadScene also runs the build function, so the manager's pointer may be read only after this
    // line.
    if (!m_host->LoadScene(sceneName)) throw std::runtime_error("stage scene did not load");
    m_manager = *manager;
    // Recording starts after the load, which keeps the default screen's first show out of the log.
    for (const ScreenDef& def : screens) Record(screen(def.name));
}

// The callbacks hold their own share of the log and no pointer to the stage. They take the
// screen's onShow and onHide for themselves, so a test that sets either one ends the recording of
// that event.
void ScreenStage::Record(ScreenMgr::BaseScreen& s) {
    auto events = m_events;
    s.onShow = [events](ScreenMgr::BaseScreen& x) { events->push_back("show " + x.gameObject().name); };
    s.onHide = [events](ScreenMgr::BaseScreen& x) { events->push_back("hide " + x.gameObject().name); };
}

// An unknown name makes GetScreenByName throw, so no null pointer is dereferenced for it.
ScreenMgr::BaseScreen& ScreenStage::screen(const std::string& name) {
    return *m_manager->GetScreenByName(name);
}

std::string ScreenStage::Current() const {
    ScreenMgr::BaseScreen* c = m_manager->Current();
    return c ? c->gameObject().name : "";
}

namespace {

// A screen that no longer exists appears as "(gone)", so the list keeps its length and the other
// names their places.
std::vector<std::string> Names(const ScreenMgr::ScreenManager::ScreenList& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s ? s->gameObject().name : "(gone)");
    return out;
}

} // namespace

std::vector<std::string> ScreenStage::Breadcrumbs() const { return Names(m_manager->Breadcrumbs()); }

std::vector<std::string> ScreenStage::PopupQueue() const { return Names(m_manager->ScreenQueue()); }

// This reads the manager's children and not its stack, so it also finds a screen activated
// directly, without the manager. The names come in sibling order, from back to front.
std::vector<std::string> ScreenStage::Visible() const {
    std::vector<std::string> out;
    for (engine::Transform* child : m_manager->transform().children())
        if (auto* s = child->gameObject().GetComponent<ScreenMgr::BaseScreen>(); s && s->IsVisible())
            out.push_back(child->gameObject().name);
    return out;
}

} // namespace screens_test
