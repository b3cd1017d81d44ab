// Runs a target over its kept inputs, without libFuzzer.

#include "FuzzTargets.h"
#include "engine/files/FileAccess.h"

#include <cstdio>
#include <filesystem>

// The one argument names both the target and its folder of inputs. Each file's name is printed
// before its run, so after an abort the last name is the culprit.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const auto folder = std::filesystem::absolute(MORROWKEEP_SOURCE_DIR "/tests/fuzz/inputs") / argv[1];
    for (const auto& input : std::filesystem::directory_iterator(folder)) {
        std::fprintf(stderr, "%s\n", input.path().filename().c_str());
        fuzz(argv[1], FileAccess::getInstance()->readFile(input.path()).value_or(""));
    }
}
