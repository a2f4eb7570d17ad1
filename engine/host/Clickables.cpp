// Clickables: the registry of press-by-name handlers.
#include "engine/host/Clickables.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    Clickables::Handler handler;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int g_nextId = 1;
} // namespace

int Clickables::Add(Handler handler) {
    Entries().push_back({g_nextId, std::move(handler)});
    return g_nextId++;
}

void Clickables::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

bool Clickables::Click(const std::string& name) {
    const std::vector<Entry> entries = Entries(); // a click may load a scene that changes the handlers
    for (const Entry& e : entries)
        if (e.handler && e.handler(name)) return true;
    return false;
}

int Clickables::count() { return static_cast<int>(Entries().size()); }

} // namespace engine
