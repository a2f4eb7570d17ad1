// Drawing a sprite renderer with its transform.
#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/Sprites.h"

namespace engine {

// Passes the held sprite to the render context with the transform's position, rotation and scale
// read at draw time, dropping z; an empty name stores null, which Draw skips.
void SpriteRenderer::SetSprite(const std::string& name) { m_Sprite = Sprites::Get(name); }

void SpriteRenderer::Draw(RenderContext& context) {
    if (!m_Sprite) return;
    const Transform& t = transform();
    const glm::vec3 p = t.position();
    const glm::vec3 s = t.lossyScale();
    context.DrawSprite(*m_Sprite, {p.x, p.y}, t.rotation(), {s.x, s.y}, m_Color, m_FlipX, m_FlipY);
}

} // namespace engine
