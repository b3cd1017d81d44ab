#pragma once

#include "engine/base/Variant.h"

class RandomHelper {
public:
    /// From min to max, both included. A max that is not above min ends the program.
    [[nodiscard]] static int getRandInt(int min, int max);
    /// As getRandInt, for a range that a layout may have squeezed to nothing: that gives its middle.
    [[nodiscard]] static int getRandIntOrMiddle(int min, int max);
    /// Below a count that is above 0.
    [[nodiscard]] static std::size_t getRandIndex(std::size_t count);
    [[nodiscard]] static bool coinToss();
    /// An index, each with the chance of its share of the weights. Weights that add up to nothing give 0.
    [[nodiscard]] static int getRandomByWeight(const int* weights, int count);
    [[nodiscard]] static float getRandomFloat(float lo, float hi);
    static void randomizedArray(VariantList& list) { shuffle(list); }

    template <class Element>
    static void shuffle(std::vector<Element>& list, std::size_t (*indexBelow)(std::size_t) = getRandIndex) {
        for (std::size_t count = list.size(); count > 1; --count)
            std::swap(list[count - 1], list[indexBelow(count)]);
    }
};
