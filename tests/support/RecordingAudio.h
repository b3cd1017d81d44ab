/*
 * Implements AudioPlayer by recording each request in public fields, which a test reads to see
 * what was asked for. Histories such as effects and tracks only grow, while loopingEffects, music
 * and the flags hold the present state.
 */
#pragma once

#include "engine/audio/AudioPlayer.h"

#include <map>
#include <set>
#include <vector>

/// A player that makes no sound and remembers what it would have played.
class RecordingAudio : public AudioPlayer {
public:
    enum class Music { Stopped, Playing, Paused };

    std::vector<std::string> effects;               ///< Every effect started, in order; its id is its index + 1.
    std::map<EffectId, std::string> loopingEffects; ///< Those that loop and were not stopped.
    std::vector<EffectId> stoppedEffects;           ///< Those stopped by id.
    std::vector<std::string> tracks;                ///< Every track started, in order.
    std::set<std::string> preloaded;
    Music music = Music::Stopped;
    bool musicLoops = false;
    bool effectsPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;

    void preloadEffect(const std::string& file) override { preloaded.insert(file); }
    EffectId playEffect(const std::string& file, bool loop) override {
        effects.push_back(file);
        // Taken after the push, so ids start at 1: the third effect gets id 3 and stands at index
        // 2.
        const auto id = static_cast<EffectId>(effects.size());
        if (loop)
            loopingEffects[id] = file;
        return id;
    }
    void stopEffect(EffectId id) override {
        stoppedEffects.push_back(id);
        // Erasing an id that does not loop or was stopped before changes nothing.
        loopingEffects.erase(id);
    }
    void stopAllEffects() override { loopingEffects.clear(); }
    // Sets the flag alone: loopingEffects keeps its entries, and effects started while paused are
    // recorded as usual.
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    void preloadMusic(const std::string& file) override { preloaded.insert(file); }
    void playMusic(const std::string& file, bool loop) override {
        tracks.push_back(file);
        music = Music::Playing;
        musicLoops = loop;
    }
    void stopMusic() override { music = Music::Stopped; }
    // Pausing acts only on playing music, so stopped music stays Stopped and a later resume cannot
    // start it.
    void pauseMusic() override { music = music == Music::Playing ? Music::Paused : music; }
    void resumeMusic() override { music = music == Music::Paused ? Music::Playing : music; }
    [[nodiscard]] bool isMusicPlaying() const override { return music == Music::Playing; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
};
