#pragma once

#include "Utils/GameViewHelper.h"
#include "Utils/RandomHelper.h"
#include "engine/actions/TimedAction.h"
#include "engine/render/SpriteFrame.h"

class ButtonItem;
class ImageNode;

/// Shortcuts over sound, screen, animation and chance.
class CommonFunction {
public:
    static unsigned myEffectPlayWithFile(const std::string& file, bool loop = false);
    static void myEffectSetVolume(float volume);
    static void stopEffect(unsigned effectId);
    static void stopAllMyEffects();
    static void myBackgroundMusicPlayWithFile(const std::string& file, bool loop = true);
    static void myBackgroundMusicSetVolume(float volume);
    static void stopBackPlayMusic();

    static Size getBGScaleRate() { return {GameViewHelper::getBGScaleRate().x, GameViewHelper::getBGScaleRate().y}; }
    static float getAdHeight() { return GameViewHelper::getAdHeight(); }
    static bool isOrientationPortrait() { return GameViewHelper::isOrientationPortrait(); }

    /// The node shows the frame from its next frame on; a button in all its states. Null does nothing.
    static void setNodeFrameName(ImageNode* node, const char* frameName);
    static void setNodeFrameName(ButtonItem* button, const char* frameName);
    static AnimationRef createAnimation(const char* nameFormat, int from, int to, float delay);
    static AnimationRef createAnimation(const std::vector<std::string>& frameNames, float delay);
    static Action createAnimate(const char* nameFormat, int from, int to, float delay);
    static Action createAnimate(const std::vector<std::string>& frameNames, float delay);

    /// Shared objects are shuffled by the 48-bit generator.
    template <class Object>
    static void randomizedArray(std::vector<std::shared_ptr<Object>>& objects) {
        RandomHelper::shuffle(objects, indexFrom48Bits);
    }
    static void randomizedArray(VariantList& list) { RandomHelper::randomizedArray(list); }
    static int getRandInt(int min, int max) { return RandomHelper::getRandInt(min, max); }
    static bool coinToss() { return RandomHelper::coinToss(); }
    static int getRandomByWeight(const int* weights, int count) {
        return RandomHelper::getRandomByWeight(weights, count);
    }

    /// Seconds and hundredths: "12:34".
    static std::string getFormatTimerString(float seconds);
    /// 9 September 2013, local midnight, in seconds since 1970.
    static int getEntryReleaseDate();
    /// The direction from a to b in degrees, clockwise from straight up.
    static float getAngle(Vec2 a, Vec2 b);

    template <class Enum>
    static constexpr auto enumToInteger(Enum value) {
        return static_cast<std::underlying_type_t<Enum>>(value);
    }

private:
    static std::size_t indexFrom48Bits(std::size_t count);
};
