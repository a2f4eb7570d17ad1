// Renderers register themselves for drawing on creation.
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Renderer2D.h"

namespace engine {

// Gives each renderer its creation number and registers it with the running world's Renderer2D;
// without a world it logs an error and stays unregistered.
Renderer::Renderer() {
    m_CreationIndex = Renderer2D::NextCreationIndex();
    if (!World::Exists()) {
        Log::Error("A renderer was created with no running world: it will not be drawn");
        return;
    }
    World::Get().GetSubsystem<Renderer2D>().Register(this);
}

} // namespace engine
