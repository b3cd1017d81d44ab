/*
 * Orders soldiers by the speed in their records, building the list by one insertion per id.
 */
#include "Game/Logic/SoldierSort.h"

#include "Game/Model/ModelManager.h"

#include <algorithm>

namespace sort {

void insertToSorted(std::vector<SpeedStruct>& sorted, int id, double speed, bool ascending) {
    // Finds the first entry that must follow the newcomer. Descending, inserting speed 3 into 5, 3
    // stops at the old 3 and lands before it.
    const auto belongsBehind = [&](const SpeedStruct& other) {
        return ascending ? std::pair(other.speed, other.id) > std::pair(speed, id) : other.speed <= speed;
    };
    sorted.insert(std::ranges::find_if(sorted, belongsBehind), {id, speed});
}

std::vector<int> sortSoldierBySpeed(const std::vector<int>& ids, bool ascending) {
    std::vector<SpeedStruct> sorted;
    for (const int id : ids)
        insertToSorted(sorted, id, ModelManager::getInstance()->getSoldier(id).expSpeed, ascending);
    std::vector<int> result(sorted.size());
    std::ranges::transform(sorted, result.begin(), &SpeedStruct::id);
    return result;
}

} // namespace sort
