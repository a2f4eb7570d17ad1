// ObjectInspectors: the registry of object dump contributors.
#include "engine/host/ObjectInspectors.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    ObjectInspectors::Inspector inspector;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int g_nextId = 1;
} // namespace

int ObjectInspectors::Add(Inspector inspector) {
    Entries().push_back({g_nextId, std::move(inspector)});
    return g_nextId++;
}

void ObjectInspectors::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void ObjectInspectors::Fill(const GameObject& object, nlohmann::ordered_json& dump) {
    const std::vector<Entry> entries = Entries();
    for (const Entry& e : entries)
        if (e.inspector) e.inspector(object, dump);
}

} // namespace engine
