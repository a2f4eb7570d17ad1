// Dict<K, V>: a dictionary field with reference semantics, emptied for every holder when its component is destroyed.
#pragma once

#include "core/ReleasableField.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvo {

/// A reference to a dictionary, as a component field. Entries are visited in the order they were first added
/// (a registry prints its keys the way they came in). Copies refer to the same dictionary; when the owning
/// component is destroyed it is emptied for all holders and the field starts over with a fresh one.
/// Keys need an ordering: pass one as Less for key types without operator< (cells, for example).
template <class K, class V, class Less = std::less<K>>
class Dict final : public ReleasableField {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// A new empty dictionary.
    Dict() : m_Data(std::make_shared<Data>()) {}
    /// Another reference to the same dictionary.
    Dict(const Dict& other) : ReleasableField(other), m_Data(other.m_Data) {}
    /// Refers to the other's dictionary from now on.
    Dict& operator=(const Dict& other) {
        m_Data = other.m_Data;
        return *this;
    }

    /// Number of entries.
    int Count() const { return static_cast<int>(m_Data->entries.size()); }
    /// True when the dictionary holds nothing.
    bool empty() const { return m_Data->entries.empty(); }
    /// The value under the key, added as a default value when the key is new.
    V& operator[](const K& key) {
        const std::size_t at = Locate(key);
        if (at != kAbsent) return m_Data->entries[at].second;
        Append(key, V{});
        return m_Data->entries.back().second;
    }
    /// Adds an entry; false (and nothing changes) when the key is already present.
    bool Add(const K& key, V value) {
        if (Locate(key) != kAbsent) return false;
        Append(key, std::move(value));
        return true;
    }
    /// Copies the value under the key into `out`; false when the key is absent.
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (!v) return false;
        out = *v;
        return true;
    }
    /// The value under the key, or nullptr.
    V* Find(const K& key) {
        const std::size_t at = Locate(key);
        return at == kAbsent ? nullptr : &m_Data->entries[at].second;
    }
    const V* Find(const K& key) const {
        const std::size_t at = Locate(key);
        return at == kAbsent ? nullptr : &m_Data->entries[at].second;
    }
    /// Whether the key is present.
    bool ContainsKey(const K& key) const { return Locate(key) != kAbsent; }
    /// Removes the key; false when it was absent. The other entries keep their order.
    bool Remove(const K& key) {
        const std::size_t at = Locate(key);
        if (at == kAbsent) return false;
        if (m_Data->indexed) {
            m_Data->index.erase(key);
            for (auto& [k, i] : m_Data->index)
                if (i > at) --i;
        }
        m_Data->entries.erase(m_Data->entries.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    /// Removes every entry (for every holder of the dictionary).
    void Clear() {
        m_Data->index.clear();
        m_Data->indexed = false;
        m_Data->entries.clear();
    }
    /// True when both fields refer to the same dictionary.
    bool SharesWith(const Dict& other) const { return m_Data == other.m_Data; }

    iterator begin() { return m_Data->entries.begin(); }
    iterator end() { return m_Data->entries.end(); }
    const_iterator begin() const { return m_Data->entries.begin(); }
    const_iterator end() const { return m_Data->entries.end(); }

    /// Empties the dictionary for every holder, then lets this field start a fresh one.
    void Release() override {
        auto old = std::move(m_Data);
        m_Data = std::make_shared<Data>();
        old->index.clear();
        old->indexed = false;
        old->entries.clear();
    }

private:
    // Small dictionaries (a cell's eight directions) are searched in place; from this size on, an ordered index
    // finds the keys, so a level's thousand cells are not searched one by one.
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    struct Data {
        std::vector<Entry> entries;
        std::map<K, std::size_t, Less> index;  // built once the dictionary reaches kIndexFrom entries
        bool indexed = false;
    };

    std::size_t Locate(const K& key) const {
        const Data& d = *m_Data;
        if (d.indexed) {
            auto it = d.index.find(key);
            return it == d.index.end() ? kAbsent : it->second;
        }
        const Less less;
        for (std::size_t i = 0; i < d.entries.size(); ++i)
            if (!less(d.entries[i].first, key) && !less(key, d.entries[i].first)) return i;
        return kAbsent;
    }
    void Append(const K& key, V value) {
        Data& d = *m_Data;
        d.entries.emplace_back(key, std::move(value));
        if (d.indexed) {
            d.index.emplace(key, d.entries.size() - 1);
        } else if (d.entries.size() >= kIndexFrom) {
            for (std::size_t i = 0; i < d.entries.size(); ++i) d.index.emplace(d.entries[i].first, i);
            d.indexed = true;
        }
    }

    std::shared_ptr<Data> m_Data;
};

} // namespace Kelvo
