/*
 * Points the engine's singletons at the test's own profile, host and audio player on construction,
 * and detaches them before those members are destroyed.
 */
#include "support/EngineTest.h"

#include "engine/base/FrameScheduler.h"
#include "engine/files/FileAccess.h"
#include "engine/files/SettingsStore.h"

EngineTest::EngineTest() {
    FileAccess::getInstance()->setWritableDirectory(profile.path());
    FileAccess::getInstance()->setPackageDirectory(profile.path());
    FileAccess::getInstance()->setSearchPaths({});
    // Follows the change of directory, so that settings held from the previous one are dropped.
    SettingsStore::getInstance()->unload();
    JavaBridge::install(&host);
    AudioPlayer::install(&audio);
}

EngineTest::~EngineTest() {
    FrameScheduler::getInstance()->clear();
    FileAccess::getInstance()->setFileSystem(nullptr);
    AudioPlayer::install(nullptr);
    JavaBridge::install(nullptr);
}
