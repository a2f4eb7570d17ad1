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
        auto it = m_Data->index.find(key);
        if (it != m_Data->index.end()) return m_Data->entries[it->second].second;
        m_Data->index.emplace(key, m_Data->entries.size());
        m_Data->entries.emplace_back(key, V{});
        return m_Data->entries.back().second;
    }
    /// Adds an entry; false (and nothing changes) when the key is already present.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        m_Data->index.emplace(key, m_Data->entries.size());
        m_Data->entries.emplace_back(key, std::move(value));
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
        auto it = m_Data->index.find(key);
        return it == m_Data->index.end() ? nullptr : &m_Data->entries[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = m_Data->index.find(key);
        return it == m_Data->index.end() ? nullptr : &m_Data->entries[it->second].second;
    }
    /// Whether the key is present.
    bool ContainsKey(const K& key) const { return m_Data->index.count(key) != 0; }
    /// Removes the key; false when it was absent. The other entries keep their order.
    bool Remove(const K& key) {
        auto it = m_Data->index.find(key);
        if (it == m_Data->index.end()) return false;
        const std::size_t at = it->second;
        m_Data->index.erase(it);
        m_Data->entries.erase(m_Data->entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : m_Data->index)
            if (i > at) --i;
        return true;
    }
    /// Removes every entry (for every holder of the dictionary).
    void Clear() {
        m_Data->index.clear();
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
        old->entries.clear();
    }

private:
    struct Data {
        std::vector<Entry> entries;
        std::map<K, std::size_t, Less> index;
    };
    std::shared_ptr<Data> m_Data;
};

} // namespace Kelvo
