// ShooterCatalogue: finding a wave by name.
#include "content/shooter/ShooterCatalogue.h"

#include "engine/base/Log.h"

namespace content {

engine::PrefabPtr ShooterCatalogue::Wave(const std::string& name) const {
    auto it = waves.find(name);
    if (it != waves.end()) return it->second;
    engine::Log::Error("shooter data: no wave named \"" + name + "\"");
    return nullptr;
}

} // namespace content
