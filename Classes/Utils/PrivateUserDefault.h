#pragma once

#include <string>

/// The player's flags that live outside the save file. Every change is on the disk when its setter returns.
class PrivateUserDefault {
public:
    // Keys without the product's prefix. Each carries a thank-you across a visit to another app.
    static constexpr const char* kNeedThankTwitter = "need_thank_twitter";
    static constexpr const char* kNeedThankReview = "need_thank_review";

    /// The name behind the product's prefix; a format takes the index for its %d.
    [[nodiscard]] static std::string getKeyName(const std::string& name);
    [[nodiscard]] static std::string getKeyName(const char* format, int index);

    // These take the key as it is. Of a 64-bit value only the low 32 bits are kept.
    [[nodiscard]] static std::string getValue(const std::string& key, const char* fallback);
    [[nodiscard]] static bool getValue(const std::string& key, bool fallback);
    [[nodiscard]] static int getValue(const std::string& key, int fallback);
    [[nodiscard]] static float getValue(const std::string& key, float fallback);
    [[nodiscard]] static long long getValue(const std::string& key, long long fallback);
    static void setValue(const std::string& key, const char* value);
    static void setValue(const std::string& key, bool value);
    static void setValue(const std::string& key, int value);
    static void setValue(const std::string& key, float value);
    static void setValue(const std::string& key, long long value);

    /// One bit for each kind of narration that was shown.
    static int getStoryFlag() { return getValue(getKeyName("StoryFlag"), 0); }
    static void setStoryFlag(int value) { setValue(getKeyName("StoryFlag"), value); }

    /// The online hub has shown its help.
    static bool getFirstMultiHelp() { return getValue(getKeyName("FirstMultiHelp"), false); }
    static void setFirstMultiHelp(bool value) { setValue(getKeyName("FirstMultiHelp"), value); }

    /// How often the summon tab was opened, for the host's advertising.
    static int getPlayCount() { return getValue(getKeyName("playCount"), 0); }
    static void setPlayCount(int value) { setValue(getKeyName("playCount"), value); }

    /// Seconds since 1970.
    static int getLastViewDateMoreApps() { return getValue(getKeyName("LastViewDateMoreApps"), 0); }
    static void setLastViewDateMoreApps(int value) { setValue(getKeyName("LastViewDateMoreApps"), value); }

    /// Not the live sound switch, which is SoundManager's.
    static bool getSound() { return getValue(getKeyName("Sound"), true); }
    static void setSound(bool value) { setValue(getKeyName("Sound"), value); }

    static long long getNormalBestScore(int index) { return getValue(getKeyName("BestScore_Point_%d", index), 0LL); }
    static void setNormalBestScore(int index, long long value) {
        setValue(getKeyName("BestScore_Point_%d", index), value);
    }

    static long long getPremiumBestScore(int index) {
        return getValue(getKeyName("BestScore_Premium_Point_%d", index), 0LL);
    }
    static void setPremiumBestScore(int index, long long value) {
        setValue(getKeyName("BestScore_Premium_Point_%d", index), value);
    }

    static int getNormalItemCount(int index) { return getValue(getKeyName("Item%d_Count", index), 0); }
    static void setNormalItemCount(int index, int value) { setValue(getKeyName("Item%d_Count", index), value); }

    static bool getNormalItemVisibled(int index) { return getValue(getKeyName("Item%d_Visibled", index), false); }
    static void setNormalItemVisibled(int index, bool value) { setValue(getKeyName("Item%d_Visibled", index), value); }

    static int getPremiumItemCount(int index) { return getValue(getKeyName("Premium_Item%d_Count", index), 0); }
    static void setPremiumItemCount(int index, int value) {
        setValue(getKeyName("Premium_Item%d_Count", index), value);
    }

    static bool getPremiumItemVisibled(int index) {
        return getValue(getKeyName("Premium_Item%d_Visibled", index), false);
    }
    static void setPremiumItemVisibled(int index, bool value) {
        setValue(getKeyName("Premium_Item%d_Visibled", index), value);
    }

    static int getNormalNextItemIndex() { return getValue(getKeyName("NextItemIndex"), 0); }
    static void setNormalNextItemIndex(int value) { setValue(getKeyName("NextItemIndex"), value); }

    static int getPremiumNextItemIndex() { return getValue(getKeyName("Premium_NextItemIndex"), 0); }
    static void setPremiumNextItemIndex(int value) { setValue(getKeyName("Premium_NextItemIndex"), value); }
};
