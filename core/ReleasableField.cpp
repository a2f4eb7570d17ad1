// The address-ordered registry of releasable fields.
#include "core/ReleasableField.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace Kelvo {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::uintptr_t, ReleasableField*> fields;
};

// Never destroyed: fields with static storage may still leave the registry while the program exits.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

std::uintptr_t AddressOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

} // namespace

ReleasableField::ReleasableField() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.fields[AddressOf(this)] = this;
}

ReleasableField::ReleasableField(const ReleasableField&) : ReleasableField() {}

ReleasableField::~ReleasableField() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.fields.erase(AddressOf(this));
}

std::size_t ReleasableField::ReleaseWithin(const void* begin, std::size_t size) {
    Registry& r = TheRegistry();
    const std::uintptr_t end = AddressOf(begin) + size;
    std::uintptr_t cursor = AddressOf(begin);
    std::size_t released = 0;
    while (cursor < end) {
        ReleasableField* field = nullptr;
        {
            std::lock_guard guard(r.lock);
            auto it = r.fields.lower_bound(cursor);
            if (it == r.fields.end() || it->first >= end) break;
            field = it->second;
            cursor = it->first + 1;
        }
        // Released outside the lock: clearing a list destroys its elements, which may be fields themselves.
        field->Release();
        ++released;
    }
    return released;
}

std::size_t ReleasableField::RegisteredCount() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return r.fields.size();
}

} // namespace Kelvo
