/*
 * Checks file lookup, the property list reader and the settings store, using real files in the
 * profile folder of the test. The store is unloaded between writing and reading, so the values
 * have to make the trip through the file. Damaged input must end in an empty value or a default
 * and not in a failure.
 */
#include "engine/files/FileAccess.h"
#include "engine/files/PropertyList.h"
#include "engine/files/SettingsStore.h"
#include "support/EngineTest.h"

using Files = EngineTest;

TEST_F(Files, NamesAreFoundAlongTheSearchPathsInOrder) {
    FileAccess& files = *FileAccess::getInstance();
    profile.write("a/x.txt", "first");
    profile.write("b/x.txt", "second");
    files.setSearchPaths({"a", "b"});
    EXPECT_EQ(files.readFile("x.txt"), "first");
    // The search paths come on top of the base folder, which still resolves a name with its own
    // folder.
    EXPECT_EQ(files.readFile("b/x.txt"), "second");
    EXPECT_EQ(files.fullPath("x.txt"), profile.path("a/x.txt"));
    EXPECT_FALSE(files.exists("y.txt"));
    // A folder exists but cannot be read as a file.
    EXPECT_FALSE(files.readFile(profile.path("a")));
}

TEST_F(Files, PropertyListsNestAndKeepLargeIntegers) {
    // 5,000,000,000 does not fit an int, so it is read as a double.
    const Variant read =
        parsePropertyList("<plist><dict><key>a</key><array><integer>7</integer><true/>"
                          "<integer>5000000000</integer><string>勇&amp;</string></array></dict></plist>");
    EXPECT_EQ(read, Variant(VariantMap{{"a", VariantList{7, true, 5e9, "勇&"}}}));
    EXPECT_TRUE(parsePropertyList("<plist><dict>").isNone());
}

TEST_F(Files, SettingsSurviveWithoutAFlushAndADamagedStoreReadsAsDefaults) {
    SettingsStore& store = *SettingsStore::getInstance();
    store.set("flag", true);
    store.set("time", 1798293123.0F);
    store.set("name", "<勇者>");
    store.unload();
    EXPECT_TRUE(store.getBool("flag", false));
    EXPECT_EQ(store.getFloat("time", 0), 1798293123.0F);
    EXPECT_EQ(store.getString("name", ""), "<勇者>");

    // Cutting the file after 90 bytes leaves a list that no longer parses, so the default is
    // returned.
    profile.write("settings.plist", profile.read("settings.plist").substr(0, 90));
    store.unload();
    EXPECT_EQ(store.getInt("flag", 9), 9);
}
