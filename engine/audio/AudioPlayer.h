#pragma once

#include <string>

/// Sound effects and one track of music, by resource name. Main thread only. A missing file is logged and plays
/// nothing. This class itself is the silent player, which serves until the host installs one that has a device.
class AudioPlayer {
public:
    /// Ids start at 1; 0 stands for an effect that did not start.
    using EffectId = unsigned;

    virtual ~AudioPlayer() = default;

    /// Never null.
    static AudioPlayer* getInstance();
    /// Not owned. Null goes back to silence.
    static void install(AudioPlayer* player);

    virtual void preloadEffect(const std::string& /*file*/) {}
    /// Effects overlap, also with themselves.
    virtual EffectId playEffect(const std::string& /*file*/, bool /*loop*/) { return 0; }
    virtual void stopEffect(EffectId) {}
    virtual void stopAllEffects() {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    /// From 0 to 1.
    virtual void setEffectsVolume(float) {}

    virtual void preloadMusic(const std::string& /*file*/) {}
    /// Replaces the track that is playing.
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    /// Does nothing to music that was stopped.
    virtual void resumeMusic() {}
    /// False while paused.
    [[nodiscard]] virtual bool isMusicPlaying() const { return false; }
    /// From 0 to 1. It holds for later tracks too.
    virtual void setMusicVolume(float) {}
};
