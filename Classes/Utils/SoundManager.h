#pragma once

#include "engine/base/Singleton.h"

#include <string>
#include <unordered_map>

/// Every sound of the game, by file name. While a switch is off, what it governs neither starts nor resumes.
/// The switches survive a restart.
class SoundManager : public Singleton<SoundManager> {
public:
    bool init();

    /// The effect's id; 0 while effects are off.
    unsigned playSound(const std::string& file, bool loop = false);
    /// Stops the effect last started from that file.
    void stopSound(const std::string& file);
    void stopSound(unsigned effectId);
    void pauseAllSound();
    void resumeAllSound();
    void stopAllSound();
    void preLoadSound(const std::string& file);
    void setSoundVolume(float volume);

    void preLoadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    [[nodiscard]] bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);

    /// No host offers vibration.
    void vibrate() {}
    void pauseAll();
    void resumeAll();
    void stopAll();

    [[nodiscard]] bool isSoundEnable() const { return !soundOff; }
    [[nodiscard]] bool isBackgroundMusicEnable() const { return !musicOff; }
    void setSoundEnable(bool on);
    /// Switching on only resumes music that was paused. Returns whether music plays now.
    bool setBackgroundMusicEnable(bool on);
    void setVibrateEnable(bool on);
    void saveSoundState() const;
    void saveBackgroundMusicState() const;
    void saveVibrateState() const;

private:
    bool musicOff = false;
    bool soundOff = false;
    bool vibrateOff = false;
    std::unordered_map<std::string, unsigned> effectIds;
};

/// The click of every button.
void playButtonSound();
