// MixerAudioBackend: sounds played on SDL2_mixer channels, one channel per sound.
#include "engine/audio/detail/MixerAudioBackend.h"

#include "engine/audio/detail/QuietAlsa.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Plays each sound on a mixer channel and hands out a voice id that stands for it. Open must
// succeed first, or Start returns 0. Start finds or decodes the chunk, lets the mixer pick a
// channel and notes the new id in m_channelVoice, whose index is the channel number. Stop,
// IsPlaying and SetVolume go back from id to channel through ChannelOf, so an id whose channel has
// since been given to another sound is no longer found and cannot disturb it.
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped to 1 and gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}

MixerAudioBackend::~MixerAudioBackend() {
    if (m_open) {
        // Playback stops before the chunks it reads are freed, and the chunks go while the mixer
        // is still open.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    // Tracked apart from m_open, because Open can start SDL audio and then fail to open the
    // device.
    if (m_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open(std::string& error) {
    // Without a sound card ALSA would print its own lines before our one warning.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    m_sdlAudio = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    m_open = true;
    // Sized by the count the mixer reports, so that every channel has an entry; 0 marks a channel
    // with no sound.
    m_channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    return true;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = m_chunks.find(clip.path()); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path().c_str());
    if (!chunk) {
        Log::Errorf("Audio clip \"{}\" cannot be decoded from {}: {}", clip.name(), clip.path(), Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(clip.path(), chunk);
    return chunk;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    // 0 is also what Start returns on failure; without this test it would match the first channel
    // without a sound.
    if (voice == 0) return -1;
    const auto it = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
    return it == m_channelVoice.end() ? -1 : static_cast<int>(it - m_channelVoice.begin());
}

VoiceId MixerAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = m_open ? ChunkFor(clip) : nullptr;
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The count doubles from 32 to 64, 128 and 256, and at 256 a further sound is dropped with a
    // warning.
    if (channel < 0 && static_cast<int>(m_channelVoice.size()) < kMaxChannels) {
        // Every channel is busy: a burst of effects. Give the mixer more rather than drop the sound.
        m_channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(m_channelVoice.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(m_channelVoice.size())) {
        Log::Warningf("Audio clip \"{}\" not played: {}", clip.name(), Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    const VoiceId id = m_next++;
    m_channelVoice[static_cast<std::size_t>(channel)] = id;
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channelVoice[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A one-shot that has played out keeps its id in m_channelVoice until the channel is reused,
    // so the mixer has to be asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int MixerAudioBackend::playingCount() const { return m_open ? Mix_Playing(-1) : 0; }

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

} // namespace engine
