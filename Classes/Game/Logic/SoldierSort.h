#pragma once

#include <vector>

struct SpeedStruct {
    int id = 0;
    double speed = 0;
};

namespace sort {

/// Among equal speeds an ascending list keeps the ids ascending; a descending one puts the newcomer first.
void insertToSorted(std::vector<SpeedStruct>& sorted, int id, double speed, bool ascending);
/// By the speed in the soldiers' records, without level or world.
[[nodiscard]] std::vector<int> sortSoldierBySpeed(const std::vector<int>& ids, bool ascending);

} // namespace sort
