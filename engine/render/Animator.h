// Animator: named states, each playing a clip of sprite frames and keyed properties on its object.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// Plays one state at a time. A state's clip shows its frames on the object's SpriteRenderer and drives its
/// tracks (sprite, scale, rotation, alpha, a descendant's active flag, a behaviour's enabled flag). Time
/// advances in the frame's animation phase, in game time. Stepped values (sprites, flags) are written when
/// their key or frame changes; linear ones every frame until a clip that does not loop has ended, so other
/// code may change them afterwards. The first state added is the default: it starts at once on an active
/// animator, and again each time the animator is enabled.
class Animator : public Behaviour {
public:
    /// Registers with the running world's Renderer2D.
    Animator();

    /// Adds (or replaces) a state playing `clip`; a null clip is refused with an error line.
    void AddState(const std::string& state, std::shared_ptr<const AnimationClip> clip);
    /// Adds a state playing the clip loaded by name from the animations folder; false when it cannot be read.
    bool AddState(const std::string& state, const std::string& clipName);
    /// True when the state exists.
    bool HasState(const std::string& state) const { return m_States.count(state) != 0; }
    /// The state played on enable ("" when there are no states).
    const std::string& defaultState() const { return m_Default; }
    /// Sets the state played on enable (an unknown state is refused with an error line).
    void SetDefaultState(const std::string& state);

    /// Switches to the state at once and plays it from its start (also when it is already playing);
    /// its first frame and keys are applied inside this call. An unknown state logs an error and changes nothing.
    void Play(const std::string& state);
    /// The state playing ("" before any).
    const std::string& currentState() const { return m_Current; }
    /// Seconds played in the current state (scaled by speed).
    float time() const { return m_Time; }
    /// Time over clip length: its whole number counts completed loops; for a clip that does not loop it
    /// reaches 1 at the end and stays there. 0 for a clip of no length.
    float normalizedTime() const;
    /// Length in seconds of the current state's clip (0 with no state).
    float currentClipLength() const;
    /// Length in seconds of a state's clip; -1 for an unknown state.
    float ClipLength(const std::string& state) const;
    /// True when the current clip does not loop and has reached its end.
    bool isFinished() const { return m_Finished; }
    /// Playback speed factor (1 by default; 0 holds the pose).
    float speed() const { return m_Speed; }
    /// Sets the playback speed (negative values count as 0).
    void SetSpeed(float speed) { m_Speed = speed < 0.0f ? 0.0f : speed; }

    /// Moves the current state on by `dt` game seconds; the animation phase calls it every frame.
    void Advance(float dt);

    /// Plays the default state from its start.
    void OnEnable() override;

private:
    const AnimationClip* CurrentClip() const;
    void Apply(bool force);
    GameObject* ResolveTarget(const std::string& path);
    void ApplyStepped(const AnimationTrack& track, const AnimationKey& key, GameObject& target);

    std::map<std::string, std::shared_ptr<const AnimationClip>> m_States;
    std::string m_Default;
    std::string m_Current;
    const AnimationClip* m_CurrentClip = nullptr;  // the clip of m_Current, owned by m_States
    float m_Time = 0.0f;
    float m_Speed = 1.0f;
    bool m_Finished = false;
    int m_LastFrame = -1;
    std::vector<int> m_LastKeys;  // per track, -1 when nothing was applied yet
    std::vector<std::string> m_MissingPaths;  // reported once each
};

} // namespace engine
