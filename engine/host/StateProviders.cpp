// StateProviders: the registry of state dump contributors.
#include "engine/host/StateProviders.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    StateProviders::Provider provider;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int g_nextId = 1;
} // namespace

int StateProviders::Add(Provider provider) {
    Entries().push_back({g_nextId, std::move(provider)});
    return g_nextId++;
}

void StateProviders::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void StateProviders::Fill(nlohmann::ordered_json& state) {
    const std::vector<Entry> entries = Entries(); // a provider may add or remove providers
    for (const Entry& e : entries)
        if (e.provider) e.provider(state);
}

} // namespace engine
