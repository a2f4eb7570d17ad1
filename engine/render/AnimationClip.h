// AnimationClip: sprite frames and keyed properties over time, read from JSON in the animations folder.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One frame of a clip: the sprite shown and for how long.
struct AnimationFrame {
    std::string sprite;     ///< sprite asset name
    float duration = 0.1f;  ///< seconds the frame is shown
};

/// What a track of keys drives.
enum class AnimatedProperty {
    Sprite,    ///< the target's SpriteRenderer sprite (text value, "" removes it); stepped
    Scale,     ///< the target's local scale x and y; linear
    Rotation,  ///< the target's local rotation in degrees; linear
    Alpha,     ///< the alpha of the target's SpriteRenderer colour; linear
    Active,    ///< the target object's active flag; stepped
    Enabled,   ///< the enabled flag of one behaviour on the target (a collider, a renderer); stepped
};

/// One key of a track. Which members count depends on the property.
struct AnimationKey {
    float time = 0.0f;
    glm::vec2 value{0.0f, 0.0f};  ///< x for rotation and alpha, x and y for scale
    bool flag = false;            ///< active and enabled
    std::string text;             ///< sprite
};

/// Keys for one property of the animated object or of a descendant named by path ("Shine", "Body/Eye").
struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Sprite;
    std::string path;       ///< "" for the animator's own object
    std::string component;  ///< Enabled only: the behaviour's class name, or the capitalised words it ends with
                            ///< ("BoxCollider2D" or "Collider2D"); "" for the first behaviour but the animator
    std::vector<AnimationKey> keys;  ///< in time order

    /// Index of the last key at or before `t`; -1 before the first key or when there are no keys.
    int KeyIndexAt(float t) const;
    /// The linear value at `t` (held flat before the first and after the last key).
    glm::vec2 ValueAt(float t) const;
};

/// A clip: frames (each shown for its duration in turn) and tracks of keys, looping or not. Plain data;
/// the Animator plays it. Clips are shared: one loaded clip serves every animator that uses it.
class AnimationClip {
public:
    /// The clip "<asset folder>/animations/<name>.json", cached by name; nullptr and an error line when it is
    /// missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& name);
    /// A clip from JSON text of the clip format; nullptr with `error` set when it is malformed.
    static std::shared_ptr<AnimationClip> Parse(const std::string& name, const std::string& jsonText, std::string& error);
    /// Forgets the cached clips.
    static void ClearCache();

    /// An empty clip named `name` (fill it with AddFrame / AddTrack).
    explicit AnimationClip(std::string name = {});

    /// The clip's name.
    const std::string& name() const { return m_Name; }
    /// True when the clip starts again at its end.
    bool loop() const { return m_Loop; }
    /// Sets looping.
    void SetLoop(bool loop) { m_Loop = loop; }
    /// Length in seconds: the length given in the file, else the end of the last frame or key.
    float length() const;
    /// Sets an explicit length (0 goes back to the computed one).
    void SetLength(float seconds) { m_Length = seconds; }
    /// The frames in order.
    const std::vector<AnimationFrame>& frames() const { return m_Frames; }
    /// The tracks.
    const std::vector<AnimationTrack>& tracks() const { return m_Tracks; }
    /// Appends a frame.
    void AddFrame(const std::string& sprite, float duration) { m_Frames.push_back({sprite, duration}); }
    /// Appends a track (keys are sorted by time).
    void AddTrack(AnimationTrack track);

    /// The local time inside the clip for `elapsed` seconds of playing (wrapped when looping, else clamped).
    float LocalTime(float elapsed) const;
    /// The frame shown at local time `t`; -1 when the clip has no frames.
    int FrameIndexAt(float t) const;

private:
    static std::shared_ptr<AnimationClip> ParseDocument(const std::string& name, const std::string& jsonText,
                                                        std::string& error);

    std::string m_Name;
    bool m_Loop = false;
    float m_Length = 0.0f;
    std::vector<AnimationFrame> m_Frames;
    std::vector<AnimationTrack> m_Tracks;
};

} // namespace engine
