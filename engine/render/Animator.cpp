// Playing animation states: frames onto the sprite renderer, keys onto transforms, flags and colours.
#include "engine/render/Animator.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {

// The class name without namespaces ("engine::BoxCollider2D" -> "BoxCollider2D"), to match a track's component.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // Given no buffer, __cxa_demangle allocates one with malloc, so it must go back through free.
    // On failure the raw type name is used, and free accepts the null pointer.
    char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && full) ? full : type.name();
    std::free(full);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

Animator::Animator() {
    // An animator made while no world exists is not registered here, so its time moves only if
    // something else calls Advance.
    if (World::Exists()) World::Get().GetSubsystem<Renderer2D>().Register(this);
}

void Animator::AddState(const std::string& state, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::Errorf("Animator on \"{}\": state \"{}\" has no clip", gameObject().name, state);
        return;
    }
    // Replacing a state may free its old clip, to which m_CurrentClip could still point. The Play
    // below renews that pointer at once when the state is the current one.
    m_States[state] = std::move(clip);
    if (m_Default.empty()) m_Default = state;
    // Replacing the playing state's clip restarts it on the new clip; the first state shows at once.
    if (state == m_Current || (m_Current.empty() && isActiveAndEnabled())) Play(state == m_Current ? state : m_Default);
}

bool Animator::AddState(const std::string& state, const std::string& clipName) {
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Load(clipName);
    // Load has already logged the reason, and no state is added or replaced.
    if (!clip) return false;
    AddState(state, std::move(clip));
    return true;
}

void Animator::SetDefaultState(const std::string& state) {
    if (!HasState(state)) {
        Log::Errorf("Animator on \"{}\": no state \"{}\" to make the default", gameObject().name, state);
        return;
    }
    // Does not switch what is playing now; the new default counts at the next enable, or in
    // Advance when nothing has played yet.
    m_Default = state;
}

const AnimationClip* Animator::CurrentClip() const { return m_CurrentClip; }

void Animator::Play(const std::string& state) {
    auto it = m_States.find(state);
    if (it == m_States.end()) {
        Log::Errorf("Animator on \"{}\": no state \"{}\"", gameObject().name, state);
        return;
    }
    m_Current = state;
    // Kept from here on, so advancing a frame never looks the state up by name.
    m_CurrentClip = it->second.get();
    // All playback state is reset before Apply, which reads it. m_LastKeys needs one entry per
    // track of the new clip because Apply indexes it by track number.
    m_Time = 0.0f;
    m_Finished = false;
    m_LastFrame = -1;
    m_LastKeys.assign(it->second->tracks().size(), -1);
    Apply(true);
}

float Animator::normalizedTime() const {
    const float len = currentClipLength();
    if (len <= 0.0f) return 0.0f;
    // m_Time is never wrapped for a looping clip, so 2.5 s of a 1 s clip gives 2.5: two loops done
    // and half of the third.
    return m_Finished ? 1.0f : m_Time / len;
}

float Animator::currentClipLength() const {
    const AnimationClip* clip = CurrentClip();
    return clip ? clip->length() : 0.0f;
}

float Animator::ClipLength(const std::string& state) const {
    auto it = m_States.find(state);
    // -1 tells an unknown state apart from a clip of length 0.
    return it == m_States.end() ? -1.0f : it->second->length();
}

void Animator::OnEnable() {
    // A re-enabled object (a pooled coin) starts over in its default state.
    if (!m_Default.empty()) Play(m_Default);
}

void Animator::Advance(float dt) {
    // Starts an animator that has states but has played none; the dt of this call then counts
    // towards the new state.
    if (m_Current.empty() && !m_Default.empty()) Play(m_Default);
    const AnimationClip* clip = CurrentClip();
    if (!clip || m_Finished) return;
    m_Time += dt * m_Speed;
    // Overshoot is cut off: with length 0.5, time 0.48 and dt 0.1, m_Time becomes 0.5 and not
    // 0.58. The Apply below still writes this final pose once; later calls return above.
    if (!clip->loop() && m_Time >= clip->length()) {
        m_Time = clip->length();
        m_Finished = true;
    }
    Apply(false);
}

GameObject* Animator::ResolveTarget(const std::string& path) {
    if (path.empty()) return &gameObject();
    if (Transform* t = transform().Find(path)) return &t->gameObject();
    // Apply asks for every track's target on each frame, so a missing path is remembered and
    // logged only the first time. The list is not cleared when the state changes.
    if (std::find(m_MissingPaths.begin(), m_MissingPaths.end(), path) == m_MissingPaths.end()) {
        Log::Errorf("Animator on \"{}\": clip of state \"{}\" names \"{}\", which is not a descendant",
                    gameObject().name, m_Current, path);
        m_MissingPaths.push_back(path);
    }
    return nullptr;
}

void Animator::ApplyStepped(const AnimationTrack& track, const AnimationKey& key, GameObject& target) {
    switch (track.property) {
    case AnimatedProperty::Sprite:
        if (auto* r = target.GetComponent<SpriteRenderer>()) r->SetSprite(key.text);
        break;
    case AnimatedProperty::Active:
        target.SetActive(key.flag);
        break;
    case AnimatedProperty::Enabled:
        for (Behaviour* b : target.GetComponents<Behaviour>()) {
            // Skips this animator, so a track without a component name cannot switch off its own
            // player.
            if (b == this) continue;
            const std::string type = ShortTypeName(typeid(*b));
            // "Collider2D" finds a BoxCollider2D: a track may name the class or the capitalised word(s) it ends with.
            const std::string& want = track.component;
            // The length test keeps the subtraction from wrapping below zero. For "BoxCollider2D"
            // (13 letters) and "Collider2D" (10) the comparison starts at letter 3. The capital
            // rule stops a fragment such as "ollider2D" from matching.
            const bool named = type == want ||
                               (!want.empty() && std::isupper(static_cast<unsigned char>(want[0])) &&
                                type.size() > want.size() &&
                                type.compare(type.size() - want.size(), std::string::npos, want) == 0);
            if (track.component.empty() || named) {
                b->SetEnabled(key.flag);
                // Only the first match is set; returning here also skips the error below.
                return;
            }
        }
        Log::Errorf("Animator on \"{}\": no behaviour \"{}\" on \"{}\" to enable", gameObject().name,
                    track.component, target.name);
        break;
    default:
        break;
    }
}

void Animator::Apply(bool force) {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    // Wrapping happens here alone, leaving m_Time as the running total that normalizedTime
    // divides.
    const float t = clip->LocalTime(m_Time);
    const int frame = clip->FrameIndexAt(t);
    // Frames are written before tracks, so a sprite track on the same object has the last word
    // when both write in one call.
    if (frame >= 0 && (force || frame != m_LastFrame)) {
        if (auto* r = GetComponent<SpriteRenderer>()) r->SetSprite(clip->frames()[frame].sprite);
        m_LastFrame = frame;
    }
    const std::vector<AnimationTrack>& tracks = clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        GameObject* target = ResolveTarget(track.path);
        // m_LastKeys stays untouched for a missing target, so the current key is still applied if
        // the target turns up later.
        if (!target) continue;
        switch (track.property) {
        case AnimatedProperty::Scale: {
            const glm::vec2 v = track.ValueAt(t);
            // Keys hold x and y only, so z is carried over from the present scale.
            const glm::vec3 s = target->transform().localScale();
            target->transform().SetLocalScale({v.x, v.y, s.z});
            break;
        }
        case AnimatedProperty::Rotation:
            target->transform().SetLocalRotation(track.ValueAt(t).x);
            break;
        case AnimatedProperty::Alpha:
            if (auto* r = target->GetComponent<SpriteRenderer>()) r->SetColor(r->color().WithAlpha(track.ValueAt(t).x));
            break;
        default: {
            const int k = track.KeyIndexAt(t);
            // Only the latest key is applied, so a long step from key 0 to key 2 skips key 1.
            if (k >= 0 && (force || k != m_LastKeys[i])) ApplyStepped(track, track.keys[k], *target);
            // Storing -1 too lets a key fire again on each loop: one key at 0.2 s in a 1 s loop
            // gives -1, 0, -1, 0 and is applied once per round.
            m_LastKeys[i] = k;
            break;
        }
        }
    }
}

} // namespace engine
