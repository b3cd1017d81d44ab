#include <gmock/gmock.h>

#include <filesystem>

int main(int argc, char** argv) {
    // Sources, package and programs are named relative to this folder, wherever the test is started from.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../tests");
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
