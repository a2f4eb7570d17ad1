// Component: shortcuts to its object.
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

// Answers through the owning object, whose pointer is null until GameObject attaches the
// component, so none of these calls may be made from a component's constructor.
Transform& Component::transform() const { return m_gameObject->transform(); }

const std::vector<std::unique_ptr<Component>>& Component::siblings() const { return m_gameObject->components(); }

bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return m_gameObject->activeInHierarchy() && IsEnabledSelf(); }

} // namespace engine
