/*
 * Checks that the save file brings the game back after a stop, a sudden end, damage or a failing
 * disk. Tests write chosen bytes into the file or put a file system with faults in place of the
 * real one, then restart the game and compare state, log and files. Such a file system has to be
 * taken out again before the test reads the result through the game, or the faults would still
 * apply.
 */
#include "Game/Model/Player/SaveDocument.h"
#include "InApp/AppStoreUtil_Android.h"
#include "LogicTest.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/JSONUtils.h"
#include "engine/files/FileAccess.h"
#include "engine/files/FileSystem.h"

#include <cerrno>
#include <filesystem>

using namespace fixture;
using enum CurrencyType;

namespace {

const std::string kFile = "user-data.dat";

/// Fails one file operation or, like a process that has died, that one and all after it.
class BreakingFileSystem : public FileSystem {
public:
    BreakingFileSystem(int operation, bool forGood) : breakAt(operation), staysBroken(forGood) {
        FileAccess::getInstance()->setFileSystem(this);
    }
    ~BreakingFileSystem() override { FileAccess::getInstance()->setFileSystem(nullptr); }

    // True once the chosen operation, counted from 0, was reached. False means that the work
    // finished in fewer operations.
    [[nodiscard]] bool didBreak() const { return count > breakAt; }

    int open(const std::string& path, int flags) override { return fails() ? -1 : FileSystem::open(path, flags); }
    long read(int file, std::span<char> buffer) override { return fails() ? -1 : FileSystem::read(file, buffer); }
    /// Takes a little at a time, so that a break can also come halfway through the bytes.
    long write(int file, std::string_view bytes) override {
        // The count returned can be smaller than the request, so the caller has to go on until all
        // bytes are written.
        return fails() ? -1 : FileSystem::write(file, bytes.substr(0, 500));
    }
    int sync(int file) override { return fails() ? -1 : FileSystem::sync(file); }
    // The real close comes first, so the descriptor is released even when a failure is then
    // reported.
    int close(int file) override { return FileSystem::close(file) != 0 || fails() ? -1 : 0; }
    int rename(const std::string& from, const std::string& to) override {
        return fails() ? -1 : FileSystem::rename(from, to);
    }
    int remove(const std::string& path) override { return fails() ? -1 : FileSystem::remove(path); }

private:
    bool fails() {
        const int operation = count++;
        errno = EIO;
        return operation == breakAt || (staysBroken && operation > breakAt);
    }

    int breakAt;
    bool staysBroken;
    int count = 0;
};

class Save : public LogicTest {
protected:
    // Goes through a scratch file because the cipher writes to a path; the bytes read back can
    // then be planted as a save.
    std::string enciphered(const std::string& text, const std::string& passphrase = "pemvor580") {
        Cryptor::encryptAES128ToFile(passphrase, text, profile.path("scratch"));
        return profile.read("scratch");
    }

    static std::string documentWithout(const std::string& key) {
        VariantMap document;
        data::convertGameDataToMap(state(), document);
        document.erase(key);
        return JSONUtils::getInstance()->JSONStringFromDictionary(document);
    }
};

TEST_F(Save, TheNextProcessContinuesWhereThisOneStopped) {
    beginPlay();
    give(EXP, 500);
    give(Coin, 5000);
    game().buySoldier(kDearHuman);
    game().buyItem(kOnlineItem);
    game().upgradeFieldItem();
    game().updateOnlinePlayerName("勇者 \"A\"");
    game().stopGameLogic();
    // A copy, because the restart destroys the object that state() refers to.
    const UserGameData before = state();

    killAndRestart();
    state().rare_time = before.rare_time; // Whole numbers come back as ints.
    EXPECT_EQ(state(), before);
}

TEST_F(Save, ComesEveryTwentySecondsOrTenAfterAnImmediateOne) {
    beginPlay();
    goAway(0);
    for (const double interval : {20.0, 10.0}) {
        const std::string earlier = profile.read(kFile);
        play(interval - 0.5);
        EXPECT_EQ(profile.read(kFile), earlier);
        play(1);
        EXPECT_NE(profile.read(kFile), earlier);
        game().saveDataImmediately();
    }
}

TEST_F(Save, GoldFromOutsideIsOnTheDiskAtOnce) {
    beginPlay();
    // With the game stopped no tick can trigger the regular save, so the coins found on the disk
    // were written by the calls themselves.
    game().stopGameLogic();
    game().increaseCoin(5000);
    EXPECT_EQ(saved().currency[Coin], 5000);
    AppStoreUtil_Android::instance().addRewardPoint(40);
    EXPECT_EQ(saved().currency[Coin], 5040);

    EXPECT_TRUE(game().receiveReward(1, 300));
    killAndRestart();
    // The id of the reward is saved along with its coins, so the same reward is not paid twice:
    // 5040 + 300 = 5340.
    EXPECT_FALSE(game().receiveReward(1, 300));
    EXPECT_EQ(game().getCoin(), 5340);
}

TEST_F(Save, AnUnusableFileIsKeptUnderANewNameAndANewGameStarts) {
    beginPlay();
    game().increaseCoin(777);
    const std::string good = profile.read(kFile);
    // The cases go from an empty file, plain text and a file cut in half to ones that are properly
    // enciphered but hold a list, lack a field, or were made with another passphrase.
    const std::vector<std::string> damaged{"",
                                           "not a save at all",
                                           good.substr(0, good.size() / 2),
                                           enciphered("[1,2]"),
                                           enciphered(documentWithout("finished_world")),
                                           enciphered(documentWithout(""), "another passphrase")};
    for (const std::string& bytes : damaged) {
        profile.write(kFile, bytes);
        killAndRestart();
        EXPECT_EQ(log.take("cannot be used"), 1);
        EXPECT_EQ(game().getCoin(), 0);
        EXPECT_FALSE(game().isGameStarted());
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(profile.path())) {
        if (const std::string name = entry.path().filename(); name.starts_with(kFile + ".damaged"))
            kept.push_back(profile.read(name));
    }
    // All six must be there, so a later damaged file may not replace an earlier one. Directories
    // list in no fixed order, hence the unordered comparison.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(Save, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    struct Stuck : FileSystem {
        int rename(const std::string& from, const std::string& to) override {
            // Just moving the save away fails. Renaming another file onto it would still work, so
            // the game itself has to hold back from overwriting it.
            return from.ends_with(kFile) ? -1 : FileSystem::rename(from, to);
        }
    } stuck;
    beginPlay();
    const std::string damaged = "not a save at all";
    profile.write(kFile, damaged);

    FileAccess::getInstance()->setFileSystem(&stuck);
    killAndRestart();
    game().increaseCoin(5);
    FileAccess::getInstance()->setFileSystem(nullptr);
    EXPECT_EQ(log.take("cannot be used or moved"), 1);
    EXPECT_EQ(profile.read(kFile), damaged);

    // Now that the file can be moved, a save first sets it aside and then writes the coins kept in
    // memory.
    game().saveDataImmediately();
    EXPECT_EQ(profile.read(kFile + ".damaged"), damaged);
    EXPECT_EQ(saved().currency[Coin], 5);
}

TEST_F(Save, AFileThatCannotBeReadStaysAsItIsAndResumesOnceItCanBe) {
    /// Fails, with an error of the disk, the opening or every read of the save, but no other file.
    struct Unreadable : FileSystem {
        bool failsToOpen = false;
        int saveFile = -1;

        int open(const std::string& path, int flags) override {
            // The slash and the full name keep files with longer names, such as a damaged copy,
            // out of the failure.
            const bool isSave = path.ends_with("/" + kFile);
            if (isSave && failsToOpen) {
                errno = EIO;
                return -1;
            }
            const int file = FileSystem::open(path, flags);
            if (isSave)
                saveFile = file;
            return file;
        }
        long read(int file, std::span<char> buffer) override {
            if (file != saveFile)
                return FileSystem::read(file, buffer);
            errno = EIO;
            return -1;
        }
    };
    beginPlay();
    game().increaseCoin(777);
    const std::string good = profile.read(kFile);

    for (const bool failsToOpen : {true, false}) {
        Unreadable disk;
        disk.failsToOpen = failsToOpen;
        FileAccess::getInstance()->setFileSystem(&disk);
        EXPECT_FALSE(SaveFile::canBeRead());
        // The game runs on without its save. Neither the coins added nor the stop may write over
        // the file, because its content may well be good; the 5 coins are gone after the next
        // restart.
        killAndRestart();
        game().increaseCoin(5);
        game().stopGameLogic();
        FileAccess::getInstance()->setFileSystem(nullptr);
        EXPECT_EQ(log.take("Cannot read the save file " + SaveFile::path() + ": Input/output error"), 2);

        EXPECT_TRUE(profile.read(kFile) == good);
        for (const auto& entry : std::filesystem::directory_iterator(profile.path()))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
        EXPECT_TRUE(SaveFile::canBeRead());
        killAndRestart();
        EXPECT_TRUE(game().isGameStarted());
        EXPECT_EQ(game().getCoin(), 777);
    }
}

TEST_F(Save, WhereverASaveBreaksTheNextStartHasTheOldStateOrTheNew) {
    beginPlay();
    game().saveDataImmediately();
    for (const bool processDies : {false, true}) {
        int lostSaves = 0;
        bool broke = true;
        // Breaks a later operation on each pass, until a save completes before reaching the chosen
        // one. That way each step of a save is hit once without the test knowing how many there
        // are.
        for (int operation = 0; broke; ++operation) {
            const double before = game().getCoin();
            {
                const BreakingFileSystem disk(operation, processDies);
                game().increaseCoin(1);
                // Asked inside the block, since leaving it puts the real file system back for the
                // restart.
                broke = disk.didBreak();
            }
            const int failures = log.take("Cannot write");
            killAndRestart();
            EXPECT_TRUE(game().isGameStarted());
            // A logged failure must mean the old coins, and silence the new ones, even if the
            // break came late in the save.
            EXPECT_EQ(game().getCoin(), failures > 0 ? before : before + 1) << "operation " << operation;
            lostSaves += failures;
        }
        // Guards against a loop that passes without having broken enough saves.
        EXPECT_GE(lostSaves, 5);
    }
}

} // namespace
