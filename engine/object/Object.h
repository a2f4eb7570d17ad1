// Object: the base of game objects and components, carrying the life token that Ref reads.
#pragma once

#include <memory>

namespace engine {

/// Shared between an engine object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

/// Base of every engine object that can be destroyed and referred to through a Ref.
class Object {
public:
    Object() : m_life(std::make_shared<LifeToken>()) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The token that reads dead once this object is destroyed.
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_life; }
    /// True until the engine destroys this object at the end of a frame.
    bool IsAlive() const { return m_life->alive; }
    /// True once Destroy was asked for this object (it stays alive until the end of the frame).
    bool IsDestroyRequested() const { return m_destroyRequested; }

private:
    friend class World;
    std::shared_ptr<LifeToken> m_life;
    bool m_destroyRequested = false;
    bool m_dying = false; // being destroyed in this end-of-frame pass
};

} // namespace engine
