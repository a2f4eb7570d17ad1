// PuzzlePrefabs: coin, landing effect, character and tutorial hand templates, and their registration.
#include "content/PuzzlePrefabs.h"

#include "content/CellPrefabs.h"
#include "content/PrefabParts.h"
#include "feedback/HandAnimation.h"
#include "puzzle/flow/SpriteAnimationData.h"
#include "puzzle/player/LandingEffect.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"
#include "puzzle/tiles/Coin.h"

#include "engine/object/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/render/TrailRenderer.h"

namespace content {
namespace {

using P = PrefabParts;
using S = SortingOrders;

// The frames of a clip as sprite frames at one rate (the first frame's length).
Kelvo::Trezmo::SpriteAnimationData FramesOf(const std::string& clipName) {
    // Returned with no sprites when the clip cannot be loaded, so callers have to cope with an
    // empty list.
    Kelvo::Trezmo::SpriteAnimationData data;
    auto clip = engine::AnimationClip::Load(clipName);
    if (!clip) return data; // the clip loader has logged why
    for (const auto& frame : clip->frames()) {
        // The list is empty only on the first pass, so later durations are ignored: frames of 0.1
        // and 0.2 seconds both end up with 0.1. The test must stay ahead of the push_back.
        if (data.sprites.empty()) data.animationRate = frame.duration;
        data.sprites.push_back(engine::Sprites::Get(frame.sprite));
    }
    return data;
}

} // namespace

engine::PrefabPtr PuzzlePrefabs::Coin() {
    return engine::MakePrefab("Coin", [](engine::GameObject& go) {
        go.tag = "Coin";
        // No sprite is set here; the animator's "coin_idle" clip supplies the picture.
        P::Sprite(go, "", S::COIN);
        auto* coin = go.AddComponent<Kelvo::Trezmo::Tiles::Coin>();
        // "idle" comes first and is therefore the state a new coin starts in; the Coin script gets
        // the animator to switch to "collected".
        coin->m_Animator = P::States(go, "coin", {"idle", "collected"});
        // A trigger, so the character passes through the coin instead of being stopped by it.
        P::Box(go, {0.5f, 0.5f}, true);
    });
}

engine::PrefabPtr PuzzlePrefabs::LandingEffect() {
    // The clip is read once, when the template is made, and the builder keeps its own copy of the
    // frames. If loading fails the template still exists, with nothing to play.
    const Kelvo::Trezmo::SpriteAnimationData frames = FramesOf("landing_effect_show");
    return engine::MakePrefab("LandingEffect", [frames](engine::GameObject& go) {
        go.tag = "Landing Effect";
        auto* effect = go.AddComponent<Kelvo::Trezmo::Player::LandingEffect>();
        effect->m_Renderer = P::Sprite(go, "", S::LANDING);
        effect->m_AnimationData = frames;
    });
}

// The parts are added first and wired together at the end, with the Player component last because
// it refers to the display, input and movement.
engine::PrefabPtr PuzzlePrefabs::Player() {
    return engine::MakePrefab("Player", [](engine::GameObject& go) {
        using namespace Kelvo::Trezmo::Player;
        go.tag = "Player";
        P::OnLayer(go, "Player");
        auto* renderer = P::Sprite(go, "", S::CHARACTER);
        auto* body = P::MovedByVelocity(go);
        // As a trigger the box reports overlaps but is not pushed back by walls, so physics alone
        // will not stop a slide; the movement component is given the wall mask for that.
        P::Box(go, {0.8f, 0.8f}, true);

        // The trail sits on a child of its own, so it follows the character while drawing one step
        // behind it (7 against 8).
        engine::GameObject& trailObject = P::Child(go, "Trail");
        auto* trail = trailObject.AddComponent<engine::TrailRenderer>();
        trail->SetSortingOrder(S::TRAIL);
        trail->SetTime(0.18f);
        // Tapers from 0.55 to 0.05 units; with the 0.18 second lifetime the streak stays short and
        // vanishes soon after a stop.
        trail->SetWidth(0.55f, 0.05f);
        trail->SetColor(engine::Color::FromBytes(255, 214, 102, 200));

        auto* movement = go.AddComponent<PlayerMovement>();
        movement->m_Rigidbody = body;
        movement->m_WhatIsWallMask = engine::LayerMask(P::WallMask());
        auto* input = go.AddComponent<PlayerInput>();
        auto* display = go.AddComponent<PlayerDisplay>();
        display->m_Renderer = renderer;
        display->m_Trails.Add(engine::Ref<engine::TrailRenderer>(trail));
        // The full name is needed: inside this member function a plain `Player` would find
        // PuzzlePrefabs::Player, the function, before the component type.
        auto* player = go.AddComponent<Kelvo::Trezmo::Player::Player>();
        player->m_Display = display;
        player->m_Input = input;
        player->m_Movement = movement;
    });
}

engine::PrefabPtr PuzzlePrefabs::TutorialHand() {
    return engine::MakePrefab("TutorialHand", [](engine::GameObject& go) {
        auto* renderer = P::Sprite(go, "sprites/ui/hand.svg", S::HAND);
        // Starts fully transparent, so the hand stays unseen until something raises its alpha.
        renderer->SetColor(engine::Color::White().WithAlpha(0.0f));
        engine::GameObject& trailObject = P::Child(go, "Trail", {0.0f, 0.4f, 0.0f}); // at the fingertip
        auto* trail = trailObject.AddComponent<engine::ParticleSystem>();
        // One below the hand, so the particles appear behind the finger; that is 9, the same order
        // as the landing effect.
        trail->SetSortingOrder(S::HAND - 1);
        engine::ParticleDef& s = trail->settings();
        s.loop = true;
        // Looping a burst of 2 every 0.04 seconds gives about 50 particles a second. At lifetimes
        // of 0.35 to 0.5 seconds some 18 to 25 are alive at once, enough to read as a continuous
        // streak.
        s.duration = 0.04f;
        s.burstCount = 2;
        s.minSpeed = 0.0f;
        s.maxSpeed = 0.2f;
        s.minLifetime = 0.35f;
        s.maxLifetime = 0.5f;
        s.minSize = 0.12f;
        s.maxSize = 0.2f;
        s.startColor = engine::Color::White().WithAlpha(0.8f);
        s.endColor = engine::Color::White().WithAlpha(0.0f);
        go.AddComponent<Kelvo::Trezmo::Tutorial::HandAnimation>()->m_TrailParticle = trail;
    });
}

// Must run before anything looks these templates up by name. Making the landing effect also loads
// its clip, so animation clips have to be loadable by then.
void PuzzlePrefabs::RegisterAll() {
    CellPrefabs::RegisterAll();
    engine::Resources::Register(COIN, Coin());
    engine::Resources::Register(LANDING_EFFECT, LandingEffect());
    engine::Resources::Register(PLAYER, Player());
    engine::Resources::Register(TUTORIAL_HAND, TutorialHand());
    // These two are built by CellPrefabs but registered here under this class's names.
    engine::Resources::Register(SPIKE_ROW, CellPrefabs::SpikeRow());
    engine::Resources::Register(CANNON_BULLET, CellPrefabs::CannonBullet());
}

} // namespace content
