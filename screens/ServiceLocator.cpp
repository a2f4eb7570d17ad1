// ServiceLocator: the one instance, and the type-independent registry operations.
#include "screens/ServiceLocator.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <memory>

namespace ScreenMgr {
namespace {

// Holds the single locator and the operations that need no service type. The constructor and
// destructor maintain this pointer, and the static calls reach the entry list through Instance,
// which creates a locator when none exists.
ServiceLocator* s_instance = nullptr;

} // namespace

ServiceLocator::ServiceLocator() {
    if (s_instance) throw CannotHaveTwoInstancesException();
    s_instance = this;
}

ServiceLocator::~ServiceLocator() {
    if (s_instance == this) s_instance = nullptr;
}

ServiceLocator& ServiceLocator::Instance() {
    // Owned here so the first use creates it and the end of the program frees it.
    static std::unique_ptr<ServiceLocator> owned;
    // The constructor sets s_instance, so the dereference below is valid. A locator constructed
    // elsewhere is used as it is.
    if (!s_instance) owned = std::make_unique<ServiceLocator>();
    return *s_instance;
}

void ServiceLocator::Clear() { Instance().m_services.clear(); }

int ServiceLocator::Count() { return static_cast<int>(Instance().m_services.size()); }

std::string ServiceLocator::DebugText() {
    const auto& services = Instance().m_services;
    std::string text = "Debug Services List:\n";
    for (const Entry& e : services) text += "* " + e.typeName + " = " + e.text() + "\n";
    text += "Total: " + std::to_string(services.size()) + " services registered.";
    return text;
}

void ServiceLocator::Debug() { engine::Log::Info(DebugText()); }

// The pointer leads into the vector, so adding or removing entries can invalidate it; use it
// before changing the list.
ServiceLocator::Entry* ServiceLocator::Find(std::type_index type) {
    auto it = std::find_if(m_services.begin(), m_services.end(), [&](const Entry& e) { return e.type == type; });
    return it == m_services.end() ? nullptr : &*it;
}

// Does nothing when the type has no entry.
void ServiceLocator::Remove(std::type_index type) {
    std::erase_if(m_services, [&](const Entry& e) { return e.type == type; });
}

} // namespace ScreenMgr
