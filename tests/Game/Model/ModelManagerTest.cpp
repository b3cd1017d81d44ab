/*
 * Checks how ModelManager turns the CSV tables and property lists of the package directory into
 * soldiers, worlds, bosses, items, fields and trials. Some tests read the fixed tables as they
 * are; others call reload with a few files replaced or removed and look at what the manager made
 * of them. Bad rows and bad requests should leave a message in the log and a default or shortened
 * record. Since log.take and log.count compare exact numbers, an extra message fails a test just
 * as a lacking one does.
 */
#include "engine/files/FileAccess.h"
#include "support/ModelTest.h"

#include <filesystem>

namespace {

using enum CurrencyType;
using enum GameWorldID;

class ModelManagerTest : public ModelTest {
protected:
    /// Loads the fixed tables again, with some files replaced and some taken away.
    void reload(const std::map<std::string, std::string>& replaced, const std::vector<std::string>& missing = {}) {
        // A fresh copy for each call keeps the shared fixtures unchanged. The tables have to be
        // loaded before this local directory goes out of scope at the end of the function.
        const TemporaryDirectory package;
        std::filesystem::copy(MORROWKEEP_SOURCE_DIR "/tests/fixtures/tables", package.path());
        for (const auto& [name, bytes] : replaced)
            package.write(name, bytes);
        for (const std::string& name : missing)
            std::filesystem::remove(package.path(name));
        // The directory must be set before the manager is built again, because building it reads
        // the tables.
        FileAccess::getInstance()->setPackageDirectory(package.path());
        // Without the purge, getInstance would hand back the manager that still holds the former
        // tables.
        ModelManager::purgeManager();
        ModelManager::getInstance();
    }
};

TEST_F(ModelManagerTest, SoldiersGetTheirKindsSpeedsPricesAndNames) {
    using enum Soldier::Type;
    for (const auto& [id, type] :
         {std::pair{1, Human}, {101, Monster}, {1001, Trial}, {1002, ClickBonus}, {1003, OfflineBonus}}) {
        EXPECT_EQ(model().getSoldier(id).type, type) << id;
        EXPECT_EQ(soldier::canShowOnAttackList(model().getSoldier(id)), type == Human || type == Monster) << id;
    }
    // The expected number is 0.005 rounded to single precision and widened again; a plain 0.005
    // would not compare equal.
    EXPECT_EQ(model().getSoldier(1003).expSpeed, 0.004999999888241291);
    EXPECT_EQ(model().getSoldierExpSpeedAtLevel(2, 3), 30);
    EXPECT_EQ(model().getHumanCostBuy(1002), 50);
    EXPECT_EQ(model().getSoldierMaxLevel(1), 5);
    EXPECT_EQ(model().getSoldierCostUpgrade(1, 5), 50);
    EXPECT_TRUE(model().getSoldier(1).flag);

    const Soldier& monster = model().getSoldier(102);
    // A monster's price joins coins and stones in one map, while the human prices above are single
    // numbers.
    EXPECT_EQ(model().getMonsterCostBuy(102), (CostMap{{Coin, 1000}, {StoneGreen, 2}, {StoneBlue, 3}}));
    EXPECT_EQ(currency::getCostStoneSpecial(model().getMonsterCostBuy(103)), 5);
    EXPECT_EQ(model().getSoldierCostUpgrade(102, 2), 5000);
    EXPECT_EQ(monster.levelRequireCount, 4);
    EXPECT_EQ(std::tie(monster.name, monster.icon, monster.resource),
              std::tuple("Soldier 102", "soldier_102.png", "soldier_102"));

    EXPECT_TRUE(soldier::isHaveAttribute(model().getSoldier(1003), GameAttribute{2}));
    EXPECT_FALSE(soldier::isHaveAttribute(model().getSoldier(1003), GameAttribute{3}));
}

TEST_F(ModelManagerTest, UntidySoldierRowsAreCutShortOrSkipped) {
    // Soldier 3 gets 120 prices, more than the 100 levels that are kept.
    std::string longRow = "3";
    for (int level = 0; level < 120; ++level)
        longRow += ",7";
    // Rows end with a carriage return alone. The tables mix in a repeated id, a negative id, an
    // unknown soldier 77, rows without prices and gaps between prices.
    reload({{"Balance_Fellows.csv", "1,,0,0,1.5\r1,,0,0,9\r2,,0\r3,,0\r4,,7\r-5,,0\r"},
            {"Balance_Fellow_cost.csv", "1,99\r1,10,20,0,30\r2,0,5,,6\r4\r77,1\r" + longRow},
            {"Balance_Monster_cost.csv", "1,100,0,3,,,,4\r4,100\r77,100\r"}});

    EXPECT_EQ(model().getSoldiers().size(), 4U);
    EXPECT_EQ(model().getSoldier(1).expSpeed, 1.5);
    // The list of prices ends at the 0, so 10 and 20 stay and the 30 behind it is lost.
    EXPECT_EQ(model().getSoldier(1).costs, (std::vector<CostMap>{{{EXP, 10}}, {{EXP, 20}}}));
    // The monster price row that names soldier 1 changes neither its required count nor the costs
    // checked above.
    EXPECT_EQ(model().getSoldier(1).levelRequireCount, 0);
    // A zero in first place does not end the list but gives a free first level. The blank after 5
    // does end it, so 6 is not read.
    EXPECT_EQ(model().getSoldier(2).costs, (std::vector<CostMap>{{}, {{EXP, 5}}}));
    EXPECT_EQ(model().getSoldierMaxLevel(3), 100);
    EXPECT_EQ(model().getSoldierMaxLevel(4), 0);
}

TEST_F(ModelManagerTest, AskingForTheWrongPriceIsReportedAndHarmless) {
    // Levels count from 1, so level 1 takes the first price, 10, and level 5, the highest for this
    // soldier, the last one, 50.
    EXPECT_EQ(model().getSoldierCostUpgrade(1, 1), 10);
    EXPECT_EQ(model().getSoldierCostUpgrade(1, 0), 0);
    // Two messages are expected although just one of the calls asked for a level below 1.
    EXPECT_EQ(log.take("Can upgrade to level below 1"), 2);
    EXPECT_EQ(model().getSoldierCostUpgrade(1, 6), 0);
    EXPECT_EQ(log.take("Max level, can not upgrade anymore"), 1);
    // Soldier 1002 is a ClickBonus, not a Human: the free function reports that but still returns
    // the price.
    EXPECT_EQ(soldier::getHumanCostBuy(model().getSoldier(1002)), 50);
    EXPECT_EQ(log.take("Only available for Human"), 1);
    // For a monster the manager gives 0 instead, and leaves two different messages.
    EXPECT_EQ(model().getHumanCostBuy(101), 0);
    EXPECT_EQ(log.take("Only available for exp base soldier"), 1);
    EXPECT_EQ(log.take("Cost error"), 1);
}

TEST_F(ModelManagerTest, AnAbsentIdIsReportedAndGivesADefaultRecord) {
    // One call for an absent monster sets off a chain: the soldier is not found, the default
    // record is not a Monster, and its cost is invalid. That accounts for the first three messages
    // in the list below.
    EXPECT_TRUE(model().getMonsterCostBuy(999).empty());
    EXPECT_EQ(model().getItem(5).id, 0);
    EXPECT_EQ(model().getFieldLevel(4).id, 0);
    EXPECT_EQ(model().getTrialLevel(0).id, 0);
    EXPECT_FALSE(model().canAppearSoldierInWorld(1, NoWhere));
    for (const char* message :
         {"Soldier 999 not found", "Only available for Monster", "Invalid data cost", "Item effect not found",
          "Field level not found", "Trial level not found", "World not found"})
        EXPECT_EQ(log.take(message), 1) << message;

    // Both boss tables share one message, hence the count of two.
    EXPECT_EQ(model().getSingleModeBoss(6).hp, 0);
    EXPECT_EQ(model().getMultiModeBoss(4).hp, 0);
    EXPECT_EQ(log.take("Boss not found"), 2);
}

TEST_F(ModelManagerTest, WorldsAreBuiltInAndTakeTheColumnAndNameOfTheirPosition) {
    // After the id, the columns stand for the worlds in ascending order. In the appearance table 1
    // and 2 let a soldier in, while 0, 1.5, a word, a blank and -1 do not.
    reload({{"Balance_Fellow_appearance.csv", "7,1,0,1,,-1\r8,1.5,word,2,1,1\r7,1\r"},
            {"Balance_Fellow_effect.csv", "7,1.25,2,0,-2,word\r7,9,3,4\r"}});

    std::vector<std::tuple<GameWorldID, int, std::vector<int>, float, std::string>> found;
    for (const auto& [id, world] : model().getWorlds())
        found.emplace_back(id, world.bossId, world.soldiers, model().getEffectOfSoldierInWorld(7, id), world.name);
    // Soldier 7 is listed twice in World2 because its repeated row is added as well. For effects,
    // the first positive number stays: World2 keeps 1.25 against the later 9, while World8 had 0
    // and so takes the 4 of the second row. The -2 and the word leave 0. Boss ids do not follow
    // the position: World4 has boss 3 and World8 has boss 2.
    EXPECT_EQ(found, (decltype(found){{World2, 1, {7, 7}, 1.25F, "World 1"},
                                      {World4, 3, {}, 2.0F, "World 2"},
                                      {World8, 2, {7, 8}, 4.0F, "World 3"},
                                      {World16, 4, {8}, 0.0F, "World 4"},
                                      {World30, 5, {8}, 0.0F, "World 5"}}));
    EXPECT_TRUE(model().canAppearSoldierInWorld(8, World8));
    EXPECT_FALSE(model().canAppearSoldierInWorld(8, World2));
}

TEST_F(ModelManagerTest, OnlyGroupBossesHaveARewardAndTheFirstRowOfAnIdStays) {
    // The single boss row carries a 50 that must not become a reward, and the row with id 0 is
    // dropped. In the group table the second row for id 1 must not replace 1000 and 300.
    reload({{"Balance_Boss.csv", "1,100,50\r0,200\r"}, {"Balance_Multi_Boss.csv", "2,5000\r1,1000,300\r1,9,9\r"}});

    const auto summary = [](const Boss& boss) { return std::tuple(boss.hp, boss.reward, boss.mode, boss.resource); };
    EXPECT_EQ(model().getSingleModeBoss().size(), 1U);
    EXPECT_EQ(summary(model().getSingleModeBoss(1)), std::tuple(100, 0, Boss::Mode::Single, "boss_1"));
    EXPECT_EQ(summary(model().getMultiModeBoss(1)), std::tuple(1000, 300, Boss::Mode::Multi, "group_boss_1"));
    // The highest id counts, not the last row: 2 comes first in the table.
    EXPECT_EQ(model().getMultiBossMaxID(), 2);
}

TEST_F(ModelManagerTest, ItemsFieldsAndTrialsAreReadWhole) {
    using enum ItemEffect::Type;
    for (const auto& [id, type] : {std::pair{1, Click}, {2, Offline}, {3, Online}, {4, StopClock}})
        EXPECT_EQ(model().getItem(id).type, type) << id;
    const ItemEffect& item = model().getItem(3);
    EXPECT_EQ(item.cost, (CostMap{{Coin, 300}}));
    EXPECT_EQ(std::tie(item.effectPercent, item.effectTime, item.bossLock), std::tuple(50, 600, 1));
    EXPECT_EQ(std::tie(item.name, item.description, item.icon, item.miniIcon),
              std::tuple("Item 3", "About item 3", "item_3.png", "item_3_mini.png"));

    // A field level keeps a price of zero as an entry, whereas the first trial level below has an
    // empty cost.
    EXPECT_EQ(model().getFieldLevel(1).cost, (CostMap{{Coin, 0}}));
    EXPECT_EQ(model().getFieldLevel(2).value, 1.5F);
    EXPECT_EQ(model().getFieldLevel(2).icon, "field_2.png");

    EXPECT_TRUE(model().getTrialLevel(1).cost.empty());
    EXPECT_EQ(model().getTrialLevel(2).cost, (CostMap{{EXP, 1000}}));
    EXPECT_EQ(model().getTrialLevel(2).award, 4000);
}

TEST_F(ModelManagerTest, OddEntriesOfThePropertyListsAreSkipped) {
    // Both dictionaries have ID 1. The first stays, and its type "Click" is not recognised, so the
    // item ends up with None; the second, spelled "click", does not replace it.
    reload({{"items_effect.plist", R"(<plist><array><string>stray</string>
                <dict><key>ID</key><integer>1</integer><key>Type</key><string>Click</string></dict>
                <dict><key>ID</key><integer>1</integer><key>Type</key><string>click</string></dict>
             </array></plist>)"},
            {"ObjectNames.plist", R"(<plist><dict>
                <key>Soldiers</key><array><dict><key>ID</key><integer>55</integer></dict></array>
                <key>Worlds</key><array><dict><key>ID</key><integer>8</integer></dict><dict/></array>
             </dict></plist>)"}});

    EXPECT_EQ(model().getItemEffects().size(), 1U);
    EXPECT_EQ(model().getItem(1).type, ItemEffect::Type::None);
    EXPECT_FALSE(model().haveSoldier(55));
    // A name entry alone does not create a soldier; it can just add to one that the tables already
    // made.
    EXPECT_EQ(log.count("WARNING: do not know soldier id 55"), 1);
    // Names are matched by the position of a world, not by its GameWorldID. So 8 is unknown here
    // although World8 exists, and the empty dictionary gives the second warning.
    EXPECT_EQ(log.count("WARNING: do not know world id"), 2);
}

TEST_F(ModelManagerTest, AMissingTableIsReportedAndTheOthersStillLoad) {
    const std::vector<std::string> missing{"Balance_Fellow_appearance.csv", "Balance_Fellow_cost.csv",
                                           "Balance_Trials.csv"};
    reload({}, missing);

    for (const std::string& name : missing)
        EXPECT_EQ(log.take("file " + name + " not found"), 1) << name;
    EXPECT_TRUE(model().getWorld(World30).effects.empty());
    // Soldier 1 itself is still there, but without the cost table it has no price and therefore no
    // level to reach.
    EXPECT_EQ(model().getSoldierMaxLevel(1), 0);
    EXPECT_TRUE(model().getTrials().empty());
    EXPECT_EQ(model().getFields().size(), 3U);
    EXPECT_EQ(model().getMultiBossCount(), 3);
}

} // namespace
