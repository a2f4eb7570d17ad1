// Resources: the registry of templates by path and the loaders behind it.
#include "engine/object/Resources.h"

#include <map>
#include <vector>

namespace engine {
namespace {
// Keeps templates by path and a list of loaders in one function-local static, which is created on
// first use and so can be filled during static initialisation. Load asks the map first, then each
// loader in turn until one returns a template.
struct Registry {
    std::map<std::string, PrefabPtr> byPath;
    std::vector<Resources::Loader> loaders;
};
Registry& Reg() {
    static Registry r;
    return r;
}
} // namespace

void Resources::Register(const std::string& path, PrefabPtr prefab) { Reg().byPath[path] = std::move(prefab); }

void Resources::AddLoader(Loader loader) { Reg().loaders.push_back(std::move(loader)); }

PrefabPtr Resources::Load(const std::string& path) {
    auto it = Reg().byPath.find(path);
    // A registered path ends the search here, even with a null template. What a loader returns is
    // not stored, so the next Load of that path asks the loaders again.
    if (it != Reg().byPath.end()) return it->second;
    for (auto& loader : Reg().loaders)
        if (PrefabPtr p = loader(path)) return p;
    return nullptr;
}

void Resources::Clear() {
    Reg().byPath.clear();
    Reg().loaders.clear();
}

} // namespace engine
