/*
 * Tests random draws, sound switches and saved flags against a fake audio device and queued random
 * numbers. Restarting drops the sound manager and unloads the settings, so whatever is read
 * afterwards comes from the store and not from memory. The same restart runs before each test.
 */
#include "Utils/PrivateUserDefault.h"
#include "Utils/RandomHelper.h"
#include "Utils/SoundManager.h"
#include "engine/files/SettingsStore.h"
#include "support/EngineTest.h"
#include "support/TestRandom.h"

struct Services : EngineTest {
    Services() { restart(); }

    static void restart() {
        SoundManager::destroyInstance();
        SettingsStore::getInstance()->unload();
    }
};

TEST_F(Services, DrawsCoverTheirWholeRange) {
    TestRandom random;
    // The first two draws pick 5 and 6. The weights add up to 18: 9 falls in the first ten, 10
    // skips the zero weight to index 2, 17 is the last, and 18 wraps round to 0.
    random.queued32 = {0, 1, 9, 10, 17, 18};
    EXPECT_EQ(RandomHelper::getRandInt(5, 6), 5);
    EXPECT_EQ(RandomHelper::getRandInt(5, 6), 6);
    const int weights[] = {10, 0, 7, 1};
    for (const int expected : {0, 2, 3, 0})
        EXPECT_EQ(RandomHelper::getRandomByWeight(weights, 4), expected);
    random.queued48 = {1U << 30};
    // 2^30 is half of the range of 2^31, so the result is 2 + 3 * 0.5.
    EXPECT_EQ(RandomHelper::getRandomFloat(2, 5), 3.5F);
    EXPECT_DEATH((void)RandomHelper::getRandInt(3, 3), "max > min");
}

TEST_F(Services, SoundSwitchesSilenceAndSurviveARestart) {
    SoundManager* sound = SoundManager::getInstance();
    sound->playSound("a.mp3");
    const unsigned second = sound->playSound("a.mp3");
    sound->stopSound("a.mp3");
    // Only the latest playback of a file is stopped.
    EXPECT_EQ(audio.stoppedEffects, std::vector{second});

    sound->playBackgroundMusic("tune.mp3");
    sound->setSoundEnable(false);
    sound->setBackgroundMusicEnable(false);
    restart();
    sound = SoundManager::getInstance();
    sound->resumeAll();
    // An id of 0 means that nothing was played.
    EXPECT_EQ(sound->playSound("a.mp3"), 0U);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(sound->setBackgroundMusicEnable(true));
}

TEST_F(Services, FlagsAreStoredUnderTheProductsPrefix) {
    PrivateUserDefault::setStoryFlag(3);
    PrivateUserDefault::setNormalBestScore(1, 5'000'000'000);
    restart();
    EXPECT_EQ(SettingsStore::getInstance()->getInt("Morrowkeep_StoryFlag", 0), 3);
    // The score is kept in 32 bits, so 5,000,000,000 reads back as 705,032,704.
    EXPECT_EQ(PrivateUserDefault::getNormalBestScore(1), 5'000'000'000 - (1LL << 32));
}
