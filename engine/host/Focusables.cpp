// Focusables: the registry of focus-by-name handlers.
#include "engine/host/Focusables.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
// Built on first use, so a handler can be added during static initialisation of another file.
std::vector<Focusables::Handler>& Handlers() {
    static std::vector<Focusables::Handler> handlers;
    return handlers;
}
} // namespace

void Focusables::Add(Handler handler) { Handlers().push_back(std::move(handler)); }

bool Focusables::Focus(const std::string& name) {
    // Loops over a copy, so a handler that calls Add cannot invalidate the iteration.
    for (const Focusables::Handler& h : std::vector<Focusables::Handler>(Handlers()))
        if (h && h(name)) return true;
    return false;
}

} // namespace engine
