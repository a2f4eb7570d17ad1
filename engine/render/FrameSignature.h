// FrameSignature: the bytes of every draw call of one frame, so an unchanged frame is known without drawing it.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Sprite;

/// What a frame would draw, as a flat list of each call's kind and arguments in call order. Two frames with
/// equal signatures put the same pixels on screen, so the second need neither be drawn nor presented.
/// Images are recorded by address: one drawn in the frame last shown is still alive while it stays drawn,
/// so its address cannot pass to another image before the signature changes anyway.
class FrameSignature {
public:
    /// Forgets the recorded calls, keeping the memory for the next frame.
    void Clear() { m_Bytes.clear(); }
    /// True when nothing is recorded.
    bool empty() const { return m_Bytes.empty(); }
    /// Number of bytes recorded.
    std::size_t size() const { return m_Bytes.size(); }

    /// Appends values; each must be a plain value without padding (numbers, vectors, colours, rectangles).
    template <class... T>
    void Add(const T&... values) {
        (AddOne(values), ...);
    }

    bool operator==(const FrameSignature& other) const { return m_Bytes == other.m_Bytes; }

private:
    template <class T>
    void AddOne(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            AddBytes(&value, sizeof(value));
        } else {
            static_assert((std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>) ||
                              std::is_floating_point_v<T> || IsFloatAggregate<T>(),
                          "a signature value must have no padding");
            AddBytes(&value, sizeof(value));
        }
    }
    void AddOne(const std::string& text) {
        AddOne(text.size());
        AddBytes(text.data(), text.size());
    }
    template <class T>
    void AddOne(std::span<const T> items) {
        AddOne(items.size());
        AddBytes(items.data(), items.size_bytes());
    }
    // Vectors, colours and rectangles are floats only: no padding, though floats are not "unique" to the type traits.
    template <class T>
    static constexpr bool IsFloatAggregate() {
        return std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0 && alignof(T) == alignof(float);
    }
    void AddBytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        m_Bytes.insert(m_Bytes.end(), p, p + n);
    }

    std::vector<unsigned char> m_Bytes;
};

} // namespace engine
