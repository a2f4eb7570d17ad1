// TilePrefabPair: finding the entry's object template.
#include "puzzle/level/TilePrefabPair.h"

#include "engine/base/Log.h"
#include "engine/object/Resources.h"

#include <set>

namespace Kelvo::Trezmo::Level {

engine::PrefabPtr TilePrefabPair::ResolveObjectTemplate() const {
    if (objectTemplate) return objectTemplate;
    if (objectTemplateName.empty()) return nullptr;
    engine::PrefabPtr found = engine::Resources::Load(objectTemplateName);
    if (!found) {
        // A level with hundreds of such cells says it once, not once per cell.
        static std::set<std::string> reported;
        if (reported.insert(objectTemplateName).second)
            engine::Log::Errorf("Tile catalogue: no object template \"{}\" for {} cells.", objectTemplateName,
                                Tiles::WorldTileTypeName(type));
    }
    return found;
}

} // namespace Kelvo::Trezmo::Level
