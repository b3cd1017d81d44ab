/*
 * Looks up a currency's icon and name in one table, whose rows must keep the order of
 * CurrencyType.
 */
#include "Game/UI_Node/Cost/CurrencyDisplay.h"

#include <array>

namespace currency {
namespace {

struct Display {
    const char* iconFrame = "";
    const char* stoneName = "";
};

/// By CurrencyType.
constexpr std::array<Display, 7> kDisplays{{
    {"", ""},
    {"main_item_coin_a.png", ""},
    {"main_item_gem_1.png", "光の欠片"},
    {"main_item_gem_2.png", "闇の石"},
    {"main_item_gem_3.png", "紫水晶"},
    {"main_item_gem_4.png", "太陽の涙"},
    {"main_item_gem_5.png", "虹の宝玉"},
}};

Display displayOf(CurrencyType type) {
    // A negative value would become a huge index, so one comparison covers both ends: 6 is the
    // last row, and 7 gives empty strings.
    const auto index = static_cast<std::size_t>(type);
    return index < kDisplays.size() ? kDisplays[index] : Display{};
}

} // namespace

std::string iconFrameName(CurrencyType type) {
    return displayOf(type).iconFrame;
}

std::string stoneName(CurrencyType type) {
    return displayOf(type).stoneName;
}

} // namespace currency
