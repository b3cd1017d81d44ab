#pragma once

#include "support/LogCapture.h"
#include "support/RecordingAudio.h"
#include "support/RecordingHost.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

/// Gives a test the engine's services to itself: an empty profile, which is also the data package until the test
/// names another, and a recorded log, host and audio player.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    LogCapture log;
    TemporaryDirectory profile;
    RecordingHost host;
    RecordingAudio audio;
};
