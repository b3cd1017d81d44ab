#pragma once

class CSVParser;
struct TrialCave;

namespace trial_loader {

/// Balance_Trials.csv: level, EXP price, award. False for a row without a level above 0.
[[nodiscard]] bool parseRow(const CSVParser& parser, int row, TrialCave& trial);

} // namespace trial_loader
