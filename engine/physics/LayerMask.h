// LayerMask: the 32 named physics layers and masks built from their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A set of physics layers as bits (bit i is layer i), and the project's registry of layer names. Layer 0 is
/// "Default"; the game names the others it uses ("Wall", "Player") at start-up.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    /// Every layer: the mask queries use when given none.
    static constexpr int kEverything = -1;

    int value = 0;

    LayerMask() = default;
    /// A mask of the given bits.
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }

    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" when it has none (or the index is outside 0..31).
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names are logged and left out.
    template <class... S>
    static int GetMask(const S&... names) {
        return MaskOf({std::string_view(names)...});
    }
    /// The mask of a list of layer names; unknown names are logged and left out.
    static int GetMask(const std::vector<std::string>& names);
    /// Names a layer (an empty name frees it). Layer 0 stays "Default"; a name already used by another layer,
    /// an index outside 0..31 or a renamed layer 0 is refused with an error line, returning false.
    static bool SetLayerName(int layer, const std::string& name);
    /// True when the mask holds the layer.
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) >> layer) & 1u;
    }

private:
    static int MaskOf(std::initializer_list<std::string_view> names);
};

} // namespace engine
