/*
 * Passes requests for sound on to the engine's audio player, and filters what would start or
 * resume through two stored switches. init reads the switches from the settings store and each
 * setter writes its own back under the same key, so init has to run before the first sound for a
 * saved choice to count. Started effects are remembered by file name, which lets a caller stop one
 * without keeping its id. Pauses, preloads and volumes go through whatever the switches say.
 */
#include "Utils/SoundManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/files/SettingsStore.h"

namespace {

// Each is true when its feature is off, so that a fresh install has everything on.
constexpr const char* kSoundOffKey = "sound_state";
constexpr const char* kMusicOffKey = "music_state";
constexpr const char* kVibrateOffKey = "vibrate_state";

AudioPlayer& player() {
    return *AudioPlayer::getInstance();
}

} // namespace

bool SoundManager::init() {
    SettingsStore& store = *SettingsStore::getInstance();
    soundOff = store.getBool(kSoundOffKey, false);
    musicOff = store.getBool(kMusicOffKey, false);
    vibrateOff = store.getBool(kVibrateOffKey, false);
    return true;
}

unsigned SoundManager::playSound(const std::string& file, bool loop) {
    // The map keeps one id per file: a second start of the same file overwrites the first, which
    // stopSound by name then no longer reaches. While effects are off the map stays as it is.
    return soundOff ? 0 : effectIds[file] = player().playEffect(file, loop);
}

void SoundManager::stopSound(const std::string& file) {
    if (const auto found = effectIds.find(file); !soundOff && found != effectIds.end())
        stopSound(found->second);
}

void SoundManager::stopSound(unsigned effectId) {
    player().stopEffect(effectId);
    // Searches by value, since the caller may know only the id. effectId is a copy, so it stays
    // valid when the overload by name passes the id of the very entry that is erased here.
    std::erase_if(effectIds, [effectId](const auto& entry) { return entry.second == effectId; });
}

void SoundManager::pauseAllSound() {
    player().pauseAllEffects();
}

void SoundManager::resumeAllSound() {
    if (!soundOff)
        player().resumeAllEffects();
}

void SoundManager::stopAllSound() {
    player().stopAllEffects();
}

void SoundManager::preLoadSound(const std::string& file) {
    player().preloadEffect(file);
}

void SoundManager::setSoundVolume(float volume) {
    player().setEffectsVolume(volume);
}

void SoundManager::preLoadBackgroundMusic(const std::string& file) {
    player().preloadMusic(file);
}

void SoundManager::playBackgroundMusic(const std::string& file, bool loop) {
    if (!musicOff)
        player().playMusic(file, loop);
}

void SoundManager::pauseBackgroundMusic() {
    player().pauseMusic();
}

void SoundManager::resumeBackgroundMusic() {
    if (!musicOff)
        player().resumeMusic();
}

void SoundManager::stopBackgroundMusic() {
    player().stopMusic();
}

bool SoundManager::isBackgroundMusicPlaying() const {
    return player().isMusicPlaying();
}

void SoundManager::setBackgroundMusicVolume(float volume) {
    player().setMusicVolume(volume);
}

void SoundManager::pauseAll() {
    pauseBackgroundMusic();
    pauseAllSound();
}

void SoundManager::resumeAll() {
    resumeAllSound();
    resumeBackgroundMusic();
}

void SoundManager::stopAll() {
    stopAllSound();
    stopBackgroundMusic();
}

void SoundManager::setSoundEnable(bool on) {
    soundOff = !on;
    saveSoundState();
    // Running effects do not look at the switch, so they are ended here. They are stopped, not
    // paused: switching on again brings none of them back.
    if (soundOff)
        stopAllSound();
}

bool SoundManager::setBackgroundMusicEnable(bool on) {
    // The switch has to change first, because resumeBackgroundMusic reads it and would do nothing
    // while it is still off.
    musicOff = !on;
    saveBackgroundMusicState();
    if (on)
        resumeBackgroundMusic();
    else if (isBackgroundMusicPlaying())
        pauseBackgroundMusic();
    return on && isBackgroundMusicPlaying();
}

void SoundManager::setVibrateEnable(bool on) {
    vibrateOff = !on;
    saveVibrateState();
}

void SoundManager::saveSoundState() const {
    SettingsStore::getInstance()->set(kSoundOffKey, soundOff);
}

void SoundManager::saveBackgroundMusicState() const {
    SettingsStore::getInstance()->set(kMusicOffKey, musicOff);
}

void SoundManager::saveVibrateState() const {
    SettingsStore::getInstance()->set(kVibrateOffKey, vibrateOff);
}

void playButtonSound() {
    SoundManager::getInstance()->playSound("SE_Button.mp3");
}
