// CellIndex: a number per grid cell, kept in square chunks so that neighbouring cells are found without hashing.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

/// Maps cells to non-negative numbers (a slot, an entry). Cells live in 16 x 16 chunks of one layer; the chunk
/// last used is kept at hand, so the eight neighbours a rule tile reads cost an array read each, and cells far
/// apart cost a chunk each rather than the box between them.
class CellIndex {
public:
    static constexpr int kNone = -1;

    /// The number stored for the cell, or kNone.
    int Get(glm::ivec3 cell) const {
        const Chunk* chunk = FindChunk(KeyOf(cell));
        return chunk ? chunk->values[Offset(cell)] : kNone;
    }
    /// Stores a number for the cell; kNone forgets the cell.
    void Set(glm::ivec3 cell, int value) {
        const Key key = KeyOf(cell);
        Chunk* chunk = FindChunk(key);
        if (chunk == nullptr) {
            if (value == kNone) return;
            auto made = std::make_unique<Chunk>();
            chunk = made.get();
            m_chunks.emplace(key, std::move(made));
            m_lastKey = key;
            m_last = chunk;
        }
        chunk->values[Offset(cell)] = value;
    }
    /// Forgets every cell.
    void Clear() {
        m_chunks.clear();
        m_last = nullptr;
    }

private:
    static constexpr int kBits = 4;
    static constexpr int kSide = 1 << kBits;

    struct Key {
        int x = 0, y = 0, z = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (static_cast<std::size_t>(static_cast<unsigned>(k.x)) * 73856093u) ^
                   (static_cast<std::size_t>(static_cast<unsigned>(k.y)) * 19349663u) ^
                   (static_cast<std::size_t>(static_cast<unsigned>(k.z)) * 83492791u);
        }
    };
    struct Chunk {
        Chunk() { values.fill(kNone); }
        std::array<int, kSide * kSide> values;
    };

    // Shifts round towards minus infinity, so cell -1 lies in chunk -1.
    static Key KeyOf(glm::ivec3 cell) { return {cell.x >> kBits, cell.y >> kBits, cell.z}; }
    static std::size_t Offset(glm::ivec3 cell) {
        return static_cast<std::size_t>((cell.x & (kSide - 1)) | ((cell.y & (kSide - 1)) << kBits));
    }
    Chunk* FindChunk(const Key& key) const {
        if (m_last != nullptr && key == m_lastKey) return m_last;
        auto it = m_chunks.find(key);
        if (it == m_chunks.end()) return nullptr;
        m_lastKey = key;
        m_last = it->second.get();
        return m_last;
    }

    std::unordered_map<Key, std::unique_ptr<Chunk>, KeyHash> m_chunks;
    mutable Key m_lastKey;
    mutable Chunk* m_last = nullptr;
};

} // namespace engine
