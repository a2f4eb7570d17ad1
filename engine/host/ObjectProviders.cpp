// ObjectProviders: the registry of object dump contributors.
#include "engine/host/ObjectProviders.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    ObjectProviders::Provider provider;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
// Ids start at 1 and are not reused after Remove, so an old id cannot hit a newer provider.
int g_nextId = 1;
} // namespace

int ObjectProviders::Add(Provider provider) {
    Entries().push_back({g_nextId, std::move(provider)});
    return g_nextId++;
}

void ObjectProviders::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void ObjectProviders::Fill(const GameObject& object, nlohmann::ordered_json& dump) {
    // The copy lets a provider call Add or Remove while this runs; such changes take effect from
    // the next Fill.
    const std::vector<Entry> entries = Entries();
    for (const Entry& e : entries)
        if (e.provider) e.provider(object, dump);
}

} // namespace engine
