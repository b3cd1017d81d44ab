#pragma once

class CSVParser;
struct Boss;

namespace boss_loader {

/// Balance_Boss.csv and Balance_Multi_Boss.csv: id, hit points and, if asked for, the reward.
/// False, with the boss untouched, for a row without an id above 0.
[[nodiscard]] bool parseRow(const CSVParser& parser, int row, Boss& boss, bool withReward);

} // namespace boss_loader
