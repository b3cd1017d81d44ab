#pragma once

#include "Utils/RandomSource.h"

#include <deque>
#include <random>

/// The game's chance while it lives: the values that the test queues, then a sequence that follows from the seed.
class TestRandom : public RandomSource {
public:
    explicit TestRandom(unsigned seed = 1) : generator(seed) { install(this); }
    ~TestRandom() override { install(nullptr); }

    std::uint32_t next32() override { return take(queued32, generator()); }
    long next48() override { return take(queued48, generator() >> 1); }
    void seed48(long) override {}

    std::deque<std::uint32_t> queued32;
    std::deque<std::uint32_t> queued48; ///< Each below 2^31.
    std::mt19937 generator;

private:
    static std::uint32_t take(std::deque<std::uint32_t>& queue, std::uint64_t drawn) {
        if (queue.empty())
            return static_cast<std::uint32_t>(drawn);
        const std::uint32_t value = queue.front();
        queue.pop_front();
        return value;
    }
};
