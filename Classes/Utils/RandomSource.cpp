/*
 * Hands out the installed generator, or the system's when there is none. An installed source must
 * outlive its use here.
 */
#include "Utils/RandomSource.h"

#include <cstdlib>

namespace {
RandomSource* installed = nullptr;
}

RandomSource& RandomSource::current() {
    static RandomSource system;
    return installed ? *installed : system;
}

void RandomSource::install(RandomSource* source) {
    installed = source;
}

std::uint32_t RandomSource::next32() {
    return arc4random();
}

long RandomSource::next48() {
    return lrand48();
}

void RandomSource::seed48(long seed) {
    // Repeats the draws of next48 only; next32 takes no seed.
    srand48(seed);
}
