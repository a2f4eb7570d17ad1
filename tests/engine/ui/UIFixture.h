// A headless host with an event system and a 1080 x 1920 reference canvas, and builders of UI elements.
#pragma once

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::test {

/// Folder the screenshots of the UI tests go to (inside the build folder).
inline std::string UiShotDir() {
    const std::string dir = std::string(TREZMO_BINARY_DIR) + "/ui-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

/// Makes a child element of `parent` with anchors at the centre, placed by its pivot.
inline RectTransform* MakeElement(const std::string& name, Transform& parent, glm::vec2 anchoredPosition,
                                  glm::vec2 size) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

/// An image element filled with a colour.
inline Image* MakeImage(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 size, Color color) {
    Image* img = MakeElement(name, parent, at, size)->gameObject().AddComponent<Image>();
    img->SetColor(color);
    return img;
}

/// A button with a coloured image as its target graphic.
inline Button* MakeButton(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 size) {
    Image* img = MakeImage(name, parent, at, size, Color::White());
    return img->gameObject().AddComponent<Button>();
}

/// A test host whose scene holds an event system and a canvas scaled from 1080 x 1920.
class UIFixture : public ::testing::Test {
protected:
    explicit UIFixture(TestHostDef def = {}) : m_Host(std::make_unique<TestHost>(def)) {
        m_EventSystem = CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* go = CreateGameObject("Canvas");
        m_CanvasRect = go->AddComponent<RectTransform>();
        m_Canvas = go->AddComponent<Canvas>();
        m_Scaler = go->AddComponent<CanvasScaler>();
    }

    TestHost& host() { return *m_Host; }
    Transform& canvas() { return *m_CanvasRect; }
    /// The screen point at the centre of an element.
    static glm::vec2 CenterOf(const RectTransform& rt) { return rt.worldRect().center(); }
    static glm::vec2 CenterOf(const Component& c) {
        return CenterOf(dynamic_cast<const RectTransform&>(c.transform()));
    }

    std::unique_ptr<TestHost> m_Host;
    EventSystem* m_EventSystem = nullptr;
    RectTransform* m_CanvasRect = nullptr;
    Canvas* m_Canvas = nullptr;
    CanvasScaler* m_Scaler = nullptr;
};

} // namespace engine::test
