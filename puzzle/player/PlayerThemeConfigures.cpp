// PlayerThemeConfigures: theme lookup, the authoring helpers and the shipped themes built from the clips.
#include "puzzle/player/PlayerThemeConfigures.h"

#include "core/Logger.h"

#include "engine/render/AnimationClip.h"
#include "engine/render/Sprites.h"

namespace Kelvo::Trezmo::Player {
namespace {

// Builds the character themes from animation clips and finds them by id. CreateDefault walks a
// fixed table, forms the clip names and calls ThemeFromClips, which reads three clips through
// FramesOf and keeps one frame rate for all of them. GetThemeById hands out a copy, so changing
// the result does not change the list.
struct ClipFrames {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float rate = 0.0f;
};

// A missing clip gives no sprites and a rate of 0, which ThemeFromClips reads as "no rate known".
ClipFrames FramesOf(const std::string& clipName) {
    ClipFrames out;
    auto clip = engine::AnimationClip::Load(clipName);
    if (!clip) {
        Logger::e("Character theme clip is missing: " + clipName);
        return out;
    }
    for (const auto& frame : clip->frames()) {
        out.sprites.push_back(engine::Sprites::Get(frame.sprite));
        // The first duration above zero wins: frames of 0, 0.1 and 0.2 s give 0.1.
        if (out.rate <= 0.0f) out.rate = frame.duration;
    }
    return out;
}

} // namespace

PlayerThemeData PlayerThemeConfigures::GetThemeById(int id) const {
    for (const PlayerThemeData& data : m_Datas)
        if (data.id == id) return data;
    if (m_Datas.empty()) {
        // A configuration fault: without this guard the first theme of an empty list would be read.
        Logger::e("PlayerThemeConfigures holds no theme: the character has no frames to show.");
        return PlayerThemeData{};
    }
    // An unknown id, such as a saved one whose theme was removed, ends here.
    return m_Datas.front();
}

// Ids follow the position, so running this after reordering the list makes saved ids point to
// other themes.
void PlayerThemeConfigures::GenerateThemeId() {
    for (std::size_t i = 0; i < m_Datas.size(); ++i) m_Datas[i].id = static_cast<int32_t>(i);
}

void PlayerThemeConfigures::GenerateDefaultData() {
    if (m_Datas.size() < 2) return;
    const PlayerThemeData first = m_Datas.front();
    // Starts at 1 because the first theme is the source and keeps its own price.
    for (std::size_t i = 1; i < m_Datas.size(); ++i) {
        PlayerThemeData& data = m_Datas[i];
        data.coinPrice = 200;
        data.animationRate = first.animationRate;
        data.runAnimation = first.runAnimation;
        data.dieAnimation = first.dieAnimation;
    }
}

PlayerThemeData PlayerThemeConfigures::ThemeFromClips(int id, const std::string& name, int coinPrice,
                                                      const std::string& idleClip, const std::string& runClip,
                                                      const std::string& dieClip) {
    PlayerThemeData data;
    data.id = id;
    data.name = name;
    data.coinPrice = coinPrice;
    // If this clip gives no rate, the theme keeps the 0.1 s default of PlayerThemeData, even when
    // the other two clips have one.
    ClipFrames idle = FramesOf(idleClip);
    ClipFrames run = FramesOf(runClip);
    ClipFrames die = FramesOf(dieClip);
    data.idleAnimation = std::move(idle.sprites);
    data.runAnimation = std::move(run.sprites);
    data.dieAnimation = std::move(die.sprites);
    // One rate serves all three sequences; the idle clip's frame length sets it.
    if (idle.rate > 0.0f) data.animationRate = idle.rate;
    return data;
}

std::shared_ptr<PlayerThemeConfigures> PlayerThemeConfigures::CreateDefault() {
    struct Entry {
        const char* key;
        const char* name;
        int price;
    };
    static constexpr Entry kThemes[] = {
        {"blob", "Blob", 0},  {"robot", "Robot", 200}, {"frog", "Frog", 200},
        {"cat", "Cat", 200},  {"ghost", "Ghost", 200},
    };
    auto configures = std::make_shared<PlayerThemeConfigures>();
    int id = 0;
    for (const Entry& e : kThemes) {
        const std::string base = std::string("player_") + e.key + "_";
        // The third entry, "frog", gets id 2 and the clips "player_frog_idle", "player_frog_run"
        // and "player_frog_die".
        configures->m_Datas.push_back(ThemeFromClips(id++, e.name, e.price, base + "idle", base + "run", base + "die"));
    }
    return configures;
}

} // namespace Kelvo::Trezmo::Player
