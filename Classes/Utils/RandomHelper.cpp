/*
 * Shapes raw draws from the current RandomSource into ranges, weighted choices and fractions.
 */
#include "Utils/RandomHelper.h"

#include "Utils/RandomSource.h"

#include <cassert>
#include <numeric>

int RandomHelper::getRandInt(int min, int max) {
    assert(max > min);
    // Counted in 64 bits, because the full range of int holds 2^32 values. For 1 to 6 the count is
    // 6 and the index 0 to 5.
    const auto count = static_cast<std::size_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(getRandIndex(count)));
}

int RandomHelper::getRandIntOrMiddle(int min, int max) {
    return max > min ? getRandInt(min, max) : std::midpoint(min, max);
}

std::size_t RandomHelper::getRandIndex(std::size_t count) {
    return RandomSource::current().next32() % count;
}

bool RandomHelper::coinToss() {
    return getRandIndex(2) == 0;
}

int RandomHelper::getRandomByWeight(const int* weights, int count) {
    const int sum = std::accumulate(weights, weights + count, 0);
    int rest = sum > 0 ? static_cast<int>(getRandIndex(sum)) : 0;
    // With weights 1, 3, 2 and a draw of 2, the first weight leaves 1, which is below 3, so index
    // 1 wins. Weights must not be negative.
    for (int index = 0; index < count; ++index) {
        if (rest < weights[index])
            return index;
        rest -= weights[index];
    }
    return 0;
}

float RandomHelper::getRandomFloat(float lo, float hi) {
    constexpr float kRange = 0x1p31F;
    const auto drawn = static_cast<float>(RandomSource::current().next48());
    // The draw may round up to 2^31 as a float, so hi itself can come out.
    return lo == hi ? lo : lo + drawn / (kRange / (hi - lo));
}
