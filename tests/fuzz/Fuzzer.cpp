/*
 * Hands each input from libFuzzer to the one target fixed at build time.
 */
#include "FuzzTargets.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz(MORROWKEEP_FUZZ_TARGET, std::string(data, data + size));
    return 0;
}
