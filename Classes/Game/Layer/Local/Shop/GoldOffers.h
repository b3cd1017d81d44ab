#pragma once

#include <array>
#include <string_view>

/// One way of getting gold in the coin shop.
struct GoldOffer {
    enum class Kind { Share, TapJoyWall, AppDriverWall, Pack };

    Kind kind;
    const char* title;
    const char* subtitle;
    int picture;                ///< The number in its icon's name.
    int gold;                   ///< 0 for the offer walls, which say what they pay when they pay it.
    std::string_view productId; ///< The store's name for a pack.
};

/// In the shop's order. The titles are padded so that their columns line up.
inline constexpr std::array<GoldOffer, 9> kGoldOffers{{
    {GoldOffer::Kind::Share, "Twitter :   1,000G", "", 1, 1'000, ""},
    {GoldOffer::Kind::TapJoyWall, "無料    :   ??,???G", "", 1, 0, ""},
    {GoldOffer::Kind::AppDriverWall, "無料    :   ??,???G", "", 1, 0, ""},
    {GoldOffer::Kind::Pack, "   20,000G  :   100円", "", 2, 20'000, "morrowkeep_item1"},
    {GoldOffer::Kind::Pack, "   60,000G  :   300円", "", 3, 60'000, "morrowkeep_item2"},
    {GoldOffer::Kind::Pack, "  220,000G  :  1000円", "(20,000G お得！)", 4, 220'000, "morrowkeep_item3"},
    {GoldOffer::Kind::Pack, "  460,000G  :  2000円", "(60,000G お得！)", 5, 460'000, "morrowkeep_item4"},
    {GoldOffer::Kind::Pack, "  720,000G  :  3000円", "(120,000G お得！)", 6, 720'000, "morrowkeep_item5"},
    {GoldOffer::Kind::Pack, "1,240,000G  :  5000円", "(240,000G お得！)", 7, 1'240'000, "morrowkeep_item6"},
}};

inline constexpr std::size_t kShareOffer = 0;
inline constexpr std::size_t kFirstPack = 3;
