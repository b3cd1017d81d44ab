/*
 * Plays and upgrades the tower trial, whose level is stored as the level of the soldier
 * kTrialSoldierId. playTrial draws a number against a chance computed from the level's award and
 * the party's speed, then either kills the party or adds the award as EXP. upgradeTrial pays for
 * the next level and writes it back to that soldier.
 */
#include "Game/Logic/TrialLogic.h"

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/RandomHelper.h"

namespace logic {
namespace {

constexpr float kLowestChance = 0.2F;
constexpr float kHighestChance = 0.7F;

// The award is weighed against what the party earns in this time. The chance falls from the smaller of these
// multiples of that to the larger.
constexpr double kReferenceSeconds = 1800;
constexpr float kSmallAwardFactor = 0.1F;
constexpr float kLargeAwardFactor = 10;

const TrialCave& trialAt(int level) {
    return ModelManager::getInstance()->getTrialLevel(level);
}

} // namespace

int getTrialLevel(const UserGameData& state) {
    return getSoldier(state, kTrialSoldierId).level;
}

float getChangeToWinTrial(int level, double baseSpeed) {
    const double award = trialAt(level).award;
    const double reference = baseSpeed * kReferenceSeconds;
    const double small = reference * kSmallAwardFactor;
    const double large = reference * kLargeAwardFactor;
    // This test comes first: at speed 0 both bounds are 0, and returning here avoids dividing by
    // their difference.
    if (award >= large)
        return kLowestChance;
    if (award <= small)
        return kHighestChance;
    // Ease runs from 1 at the small bound to 0 at the large one. At speed 1 the bounds are 180 and
    // 18000, so an award of 9090 gives 0.5 and a chance of 0.45.
    const double ease = 0.5 - (award - (small + large) * 0.5) / (large - small);
    return static_cast<float>(ease) * (kHighestChance - kLowestChance) + kLowestChance;
}

float getChangeToWinTrial(const UserGameData& state, double baseSpeed) {
    return getChangeToWinTrial(getTrialLevel(state), baseSpeed);
}

bool playTrial(UserGameData& state, double baseSpeed, double& award) {
    const float draw = RandomHelper::getRandomFloat(0, 1);
    DebugLog("Prob : %f", draw);
    if (draw >= getChangeToWinTrial(state, baseSpeed)) {
        award = 0;
        dieNow(state);
        return true;
    }
    award = trialAt(getTrialLevel(state)).award;
    addEXP(state, award);
    return false;
}

bool canUpgradeTrial(const UserGameData& state) {
    const int next = getTrialLevel(state) + 1;
    // The level must be known to exist before trialAt asks for its cost.
    return ModelManager::getInstance()->haveTrialLevel(next) &&
           currency::haveEnoughCost(state.currency, trialAt(next).cost);
}

bool upgradeTrial(UserGameData& state) {
    if (!require(canUpgradeTrial(state), "can not upgrade trial"))
        return false;
    const int next = getTrialLevel(state) + 1;
    currency::decreaseCostData(state.currency, trialAt(next).cost);
    state.soldiers[kTrialSoldierId] = {kTrialSoldierId, next};
    return true;
}

} // namespace logic
