// LayerMask: the registry of layer names.
#include "engine/physics/LayerMask.h"

#include "engine/base/Log.h"

#include <array>

namespace engine {
namespace {

// Keeps one name per layer in a function-local table, built on first use, so it is ready even for
// calls made during static initialisation. An empty string marks an unnamed layer. Masks are built
// by looking up each name and OR-ing its bit, so "Wall" on layer 3 and "Player" on layer 5 give 8
// | 32 = 40.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

int MaskOfName(std::string_view name) {
    int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
        Log::Warningf("Layer \"{}\" is not defined; it is left out of the mask.", name);
        return 0;
    }
    // The shift is unsigned so that layer 31 reaches the top bit without overflowing a signed int.
    return static_cast<int>(1u << layer);
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) mask |= MaskOfName(n);
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& n : names) mask |= MaskOfName(n);
    return mask;
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Errorf("Layer {} does not exist (layers are 0 to 31); \"{}\" was not set.", layer, name);
        return false;
    }
    if (layer == 0 && name != "Default") {
        Log::Errorf("Layer 0 is \"Default\" and cannot be renamed to \"{}\".", name);
        return false;
    }
    // An empty name yields -1 here, so any number of layers can be unnamed. Giving a layer the
    // name it already has also passes.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Errorf("Layer name \"{}\" is already used by layer {}; layer {} was not renamed.", name, existing, layer);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = name;
    return true;
}

} // namespace engine
