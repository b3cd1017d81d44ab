/*
 * Gathers small helpers for sound, frames, time, angles and chance. Starting a sound goes through
 * SoundManager, while volume and stopping go straight to AudioPlayer. Frame changes are queued as
 * actions on the node instead of being made at once.
 */
#include "Utils/CommonFunction.h"

#include "Utils/RandomSource.h"
#include "Utils/Saturate.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Text.h"
#include "engine/render/FrameCache.h"
#include "engine/widgets/ButtonItem.h"

#include <ctime>

unsigned CommonFunction::myEffectPlayWithFile(const std::string& file, bool loop) {
    return SoundManager::getInstance()->playSound(file, loop);
}

void CommonFunction::myEffectSetVolume(float volume) {
    AudioPlayer::getInstance()->setEffectsVolume(volume);
}

void CommonFunction::stopEffect(unsigned effectId) {
    AudioPlayer::getInstance()->stopEffect(effectId);
}

void CommonFunction::stopAllMyEffects() {
    AudioPlayer::getInstance()->stopAllEffects();
}

void CommonFunction::myBackgroundMusicPlayWithFile(const std::string& file, bool loop) {
    SoundManager::getInstance()->playBackgroundMusic(file, loop);
}

void CommonFunction::myBackgroundMusicSetVolume(float volume) {
    AudioPlayer::getInstance()->setMusicVolume(volume);
}

void CommonFunction::stopBackPlayMusic() {
    AudioPlayer::getInstance()->stopMusic();
}

void CommonFunction::setNodeFrameName(ImageNode* node, const char* frameName) {
    if (node && frameName)
        node->runAction(
            act::call([node, frame = FrameCache::getInstance()->require(frameName)] { node->setFrame(frame); }));
}

void CommonFunction::setNodeFrameName(ButtonItem* button, const char* frameName) {
    if (!button || !frameName)
        return;
    // A name that yields no frame leaves the button as it is.
    if (const FrameRef frame = FrameCache::getInstance()->require(frameName))
        button->runAction(act::call([button, frame] { button->setFrames(frame); }));
}

std::string CommonFunction::getFormatTimerString(float seconds) {
    // 125.5 gives "125:50": seconds are not split into minutes, and the field widens beyond two
    // digits.
    return formatText("%02d:%02d", saturate<int>(seconds), saturate<int>(seconds * 100) % 100);
}

int CommonFunction::getEntryReleaseDate() {
    std::tm date{};
    date.tm_year = 2013 - 1900;
    date.tm_mon = 9 - 1;
    date.tm_mday = 9;
    // Lets mktime decide whether summer time applies. The result depends on the time zone of the
    // device.
    date.tm_isdst = -1;
    return static_cast<int>(std::mktime(&date));
}

float CommonFunction::getAngle(Vec2 a, Vec2 b) {
    constexpr float kDegreesPerRadian = 57.29578F;
    // With x as the first argument, 0 points along positive y and 90 along positive x. The result
    // lies between -180 and 180, and equal points give 0.
    return std::atan2(b.x - a.x, b.y - a.y) * kDegreesPerRadian;
}

// The count must be above 0; the shuffle asks only with 2 or more.
std::size_t CommonFunction::indexFrom48Bits(std::size_t count) {
    return static_cast<std::size_t>(RandomSource::current().next48()) % count;
}
