// The address registry of releasable fields, kept by memory page.
#include "core/ReleasableField.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kelvo {
namespace {

// Fields by the 4 KiB page their address lies in, each page's fields sorted by address. A component's fields
// share a page or two and are made in address order, so adding one is an append to the page last used, and a
// release looks at the pages of one object only. Pages are kept once made (the heap reuses its addresses).
constexpr unsigned kPageBits = 12;

using Page = std::vector<std::pair<std::uintptr_t, ReleasableField*>>;

struct Registry {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, Page> pages;
    std::size_t count = 0;
    std::uintptr_t lastPage = ~std::uintptr_t{0};
    Page* last = nullptr;  // element references of an unordered_map survive rehashing

    Page& PageOf(std::uintptr_t address) {
        const std::uintptr_t page = address >> kPageBits;
        if (page != lastPage) {
            lastPage = page;
            last = &pages[page];
        }
        return *last;
    }
    Page* FindPage(std::uintptr_t page) {
        auto it = pages.find(page);
        return it == pages.end() ? nullptr : &it->second;
    }
};

// Never destroyed: fields with static storage may still leave the registry while the program exits.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

std::uintptr_t AddressOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

bool ByAddress(const std::pair<std::uintptr_t, ReleasableField*>& entry, std::uintptr_t address) {
    return entry.first < address;
}

} // namespace

ReleasableField::ReleasableField() {
    Registry& r = TheRegistry();
    const std::uintptr_t address = AddressOf(this);
    std::lock_guard guard(r.lock);
    Page& page = r.PageOf(address);
    if (page.empty() || page.back().first < address) page.emplace_back(address, this);
    else page.insert(std::lower_bound(page.begin(), page.end(), address, ByAddress), {address, this});
    ++r.count;
}

ReleasableField::ReleasableField(const ReleasableField&) : ReleasableField() {}

ReleasableField::~ReleasableField() {
    Registry& r = TheRegistry();
    const std::uintptr_t address = AddressOf(this);
    std::lock_guard guard(r.lock);
    Page& page = r.PageOf(address);
    auto it = std::lower_bound(page.begin(), page.end(), address, ByAddress);
    if (it != page.end() && it->first == address) {
        page.erase(it);
        --r.count;
    }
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
            for (std::uintptr_t page = cursor >> kPageBits; page <= (end - 1) >> kPageBits && !field; ++page) {
                Page* fields = r.FindPage(page);
                if (fields == nullptr) continue;
                auto it = std::lower_bound(fields->begin(), fields->end(), cursor, ByAddress);
                if (it != fields->end() && it->first < end) {
                    field = it->second;
                    cursor = it->first + 1;
                }
            }
        }
        if (field == nullptr) break;
        // Released outside the lock: clearing a list destroys its elements, which may be fields themselves.
        field->Release();
        ++released;
    }
    return released;
}

std::size_t ReleasableField::RegisteredCount() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return r.count;
}

} // namespace Kelvo
