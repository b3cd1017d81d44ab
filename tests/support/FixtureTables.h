#pragma once

/// The small balance tables of tests/fixtures/tables. They are never re-tuned, so tests may rely on their figures.
namespace fixture {

/// Makes them the data package and loads ModelManager from them, in place of whatever it held.
void loadTables();

inline constexpr int kCheapHuman = 1; ///< 1 EXP/s a level, doubled in World4 and halved in World8. 10, 20 ... 50 EXP.
inline constexpr int kDearHuman = 2;  ///< 10 EXP/s a level. 100, 200, 300 EXP.
inline constexpr int kLocalHuman = 3; ///< Only in World4 and World30. 100 EXP/s a level. 1000, 2000, 3000 EXP.
inline constexpr int kCheapMonster = 101;    ///< 20 EXP/s a level. 100 gold and a red stone, then 500, 600 EXP.
inline constexpr int kDearMonster = 102;     ///< 200 EXP/s a level. 1000 gold, 2 green and 3 blue stones.
inline constexpr int kLocalMonster = 103;    ///< Only in World8 and World30. 5000 gold and stones of every colour.
inline constexpr int kTapSoldier = 1002;     ///< Speed 2 a level. 50, 150, 450 EXP.
inline constexpr int kOfflineSoldier = 1003; ///< 70, 210, 630 EXP.

inline constexpr int kClickItem = 1;     ///< 100 gold: 100 % for 60 s.
inline constexpr int kOfflineItem = 2;   ///< 200 gold: 100 % for 3600 s.
inline constexpr int kOnlineItem = 3;    ///< 300 gold: 50 % for 600 s.
inline constexpr int kStopClockItem = 4; ///< 400 gold: 1800 s.

} // namespace fixture
