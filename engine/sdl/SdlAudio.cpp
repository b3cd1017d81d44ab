/*
 * Plays sound effects and music through SDL_mixer behind the AudioPlayer interface. A sound is
 * loaded when first preloaded or played and then kept until the player is destroyed. Effects share
 * 16 mixer channels, and each one started gets a fresh id, noted against its channel, by which it
 * can be stopped later. Music is a single separate stream, so starting a track ends the one
 * before.
 */
#include "engine/sdl/SdlAudio.h"

#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/sdl/SdlHandle.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// Loads a file on its first use. One that fails is logged once and stays null.
template <class Sounds, class Load>
auto* cached(Sounds& sounds, const std::string& file, Load load) {
    // The entry is made before loading, so a failed file leaves a null handle behind and is not
    // tried again.
    const auto [entry, isNew] = sounds.try_emplace(file);
    if (isNew) {
        entry->second.reset(load(FileAccess::getInstance()->fullPath(file).c_str()));
        if (!entry->second)
            ErrorLog("Cannot load the sound %s", file.c_str());
    }
    return entry->second.get();
}

class SdlAudio final : public AudioPlayer {
public:
    SdlAudio() { Mix_AllocateChannels(kChannels); }

    // Chunks and tracks are freed here by hand, since the members would otherwise be destroyed
    // only after the mixer had closed.
    ~SdlAudio() override {
        Mix_HaltMusic();
        effects.clear();
        tracks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& file) override { cached(effects, file, Mix_LoadWAV); }

    EffectId playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* chunk = cached(effects, file, Mix_LoadWAV);
        // The mixer picks a free channel and gives -1 when all are busy. A repeat count of 0 plays
        // an effect once, while music needs 1 for the same.
        const int channel = chunk ? Mix_PlayChannel(kEveryChannel, chunk, loop ? kForever : 0) : -1;
        // Ids count up from 1, leaving 0 to mean that nothing was started.
        return channel < 0 ? 0 : idOnChannel.at(channel) = ++lastId;
    }

    void stopEffect(EffectId id) override {
        // A channel taken over by a newer effect carries that one's id, so an old id no longer
        // matches it.
        for (int channel = 0; channel < kChannels; ++channel) {
            if (idOnChannel.at(channel) == id)
                Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }
    void pauseAllEffects() override { Mix_Pause(kEveryChannel); }
    void resumeAllEffects() override { Mix_Resume(kEveryChannel); }
    void setEffectsVolume(float volume) override { Mix_MasterVolume(mixerVolume(volume)); }

    void preloadMusic(const std::string& file) override { cached(tracks, file, Mix_LoadMUS); }

    void playMusic(const std::string& file, bool loop) override {
        Mix_HaltMusic();
        if (Mix_Music* track = cached(tracks, file, Mix_LoadMUS))
            Mix_PlayMusic(track, loop ? kForever : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    [[nodiscard]] bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    std::unordered_map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::unordered_map<std::string, SdlHandle<Mix_Music, Mix_FreeMusic>> tracks;
    std::array<EffectId, kChannels> idOnChannel{};
    EffectId lastId = 0;
};

} // namespace

std::unique_ptr<AudioPlayer> openSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
            return std::make_unique<SdlAudio>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    DebugLog("No sound: %s", SDL_GetError());
    return nullptr;
}
