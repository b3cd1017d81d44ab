/*
 * Checks the shipped tables, pictures and animations against what the code relies on, such as ids
 * without gaps, names that fit their rows and frames present in the loaded sheets. Table checks
 * mostly go through model(), which gives the records as the game reads them; picture checks first
 * call openStage() with the sheets that a screen has. Expectations that are not fatal let a loop
 * go on, so one run can name several bad records, while an ASSERT guards an access that could
 * otherwise be out of bounds.
 */
#include "Game/Logic/SoldierLogic.h"
#include "Game/Logic/StoneLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Animation/ObjectManager.h"
#include "engine/base/Text.h"
#include "engine/files/FileAccess.h"
#include "engine/render/FrameCache.h"
#include "support/game/ScreenTest.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// The sheets that stay loaded for the whole game.
const Names kLastingSheets{"main_common_1", "main_local_1", "main_local_2", "main_local_3"};

/// Of the widest line, in full-width characters.
double widthOf(const std::string& text) {
    double widest = 0;
    double line = 0;
    for (const char32_t character : utf8::decode(text)) {
        // ASCII counts half: "ab" is 1 wide and "出現" is 2, so the two on separate lines give 2. A
        // line break starts again from 0.
        line = character == '\n' ? 0 : line + (character < 0x80 ? 0.5 : 1);
        widest = std::max(widest, line);
    }
    return widest;
}

template <class Record>
void expectIdsFromOne(const std::map<int, Record>& table, std::size_t atLeast) {
    ASSERT_GE(table.size(), atLeast);
    EXPECT_EQ(table.begin()->first, 1);
    // The keys of a map are distinct and sorted, so from 1 to the size there can be no gap: ids 1,
    // 2, 4 have a last id of 4 but a size of 3.
    EXPECT_EQ(table.rbegin()->first, std::ssize(table));
}

std::vector<fs::path> filesIn(const std::string& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::absolute(MORROWKEEP_PACKAGE_DIR) / folder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // An empty folder would let the callers' loops pass without checking a thing.
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

/// What the code takes for granted about the shipped data. A table that fails to load fails every test here.
class PackageTest : public ScreenTest {
protected:
    ~PackageTest() override {
        ObjectManager::destroyInstance();
        ModelManager::purgeManager();
    }

    static const ModelManager& model() { return *ModelManager::getInstance(); }

    static Size sizeOf(const std::string& frameName) {
        const FrameRef frame = FrameCache::getInstance()->require(frameName);
        return frame ? frame->size : Size{};
    }

    static void expectFrame(const std::string& name) { EXPECT_TRUE(FrameCache::getInstance()->find(name)) << name; }
    static void expectListIcon(const std::string& name) {
        EXPECT_EQ(sizeOf(name), sizeOf("main_item_chara_01_1.png")) << name;
    }

    /// A frame that the object's file names and no loaded sheet has is logged, which fails the test too.
    static void expectObject(const std::string& name, const Names& animations) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.find('-'), std::string::npos);
        expectFrame(ObjectManager::getInstance()->getSpriteFrameNameForObject(name));
        for (const std::string& animationName : animations) {
            const AnimationRef animation = ObjectManager::getInstance()->getAnimationByName(animationName, name);
            EXPECT_TRUE(animation && !animation->frames.empty() && animation->secondsPerFrame > 0) << animationName;
        }
    }
};

TEST_F(PackageTest, TablesHaveTheLineEndsAndFieldsThatTheReaderNeeds) {
    for (const fs::path& file : filesIn("data", ".csv")) {
        // A file that cannot be read becomes "", which fails the next line.
        const std::string text = FileAccess::getInstance()->readFile(file).value_or("");
        EXPECT_TRUE(text.ends_with("\r\n")) << file;
        // A line that ends in a bare newline makes the counts differ.
        EXPECT_EQ(std::ranges::count(text, '\r'), std::ranges::count(text, '\n')) << file;
        EXPECT_EQ(text.find_first_of(" \t"), std::string::npos) << file;
    }
}

TEST_F(PackageTest, EverySoldierHasPricesAndAFactorInEveryWorld) {
    using enum Soldier::Type;
    std::map<Soldier::Type, int> kinds;
    for (const auto& [id, record] : model().getSoldiers()) {
        SCOPED_TRACE(id);
        ++kinds[record.type];
        // Fatal, because the next check takes the first price.
        ASSERT_FALSE(record.costs.empty());
        EXPECT_GT(currency::getCostFromMap(record.costs[0],
                                           soldier::isMonster(record) ? CurrencyType::Coin : CurrencyType::EXP),
                  0);
        for (const GameWorldID world : kGameWorldIds)
            EXPECT_GT(model().getEffectOfSoldierInWorld(id, world), 0);
        EXPECT_TRUE(std::ranges::any_of(kGameWorldIds, [soldierId = id](GameWorldID world) {
            return model().canAppearSoldierInWorld(soldierId, world);
        }));
    }
    EXPECT_GE(kinds[Human], 12);
    EXPECT_GE(kinds[Monster], 20);
    EXPECT_EQ(model().getSoldier(kTrialSoldierId).type, Trial);
    EXPECT_EQ(model().getSoldier(logic::kOfflineSoldierId).type, OfflineBonus);

    const Soldier& tutor = model().getSoldier(logic::kTapSoldierId);
    EXPECT_EQ(tutor.type, ClickBonus);
    // A float reaches about 3.4e38, so the bound leaves a factor of more than 1e8 for what
    // multiplies the result.
    EXPECT_LT(std::pow(tutor.expSpeed, soldier::getSoldierMaxLevel(tutor)), 1e30) << "It is worked out in float";
}

TEST_F(PackageTest, EachKingdomsFirstMonstersAskForItsFirstStones) {
    for (const auto& [worldId, world] : model().getWorlds()) {
        SCOPED_TRACE(world.name);
        std::vector<long> colours;
        for (const int id : world.soldiers) {
            const Soldier& record = model().getSoldier(id);
            if (!soldier::isMonster(record))
                continue;
            // Holds both ways: in World30 each monster has the attribute 15, and elsewhere none
            // has.
            EXPECT_EQ(record.attribute == 15, worldId == GameWorldID::World30) << id;
            // Counts the kinds of stone in the first price, in the order in which the world lists
            // its monsters; parts that cost 0 do not count.
            colours.push_back(std::ranges::count_if(
                record.costs.at(0), [](const auto& part) { return logic::isStone(part.first) && part.second > 0; }));
        }
        // Fatal, as the next line reads three entries. The first two monsters ask for at least one
        // kind of stone, the third for two or more.
        ASSERT_GE(colours.size(), 3U);
        EXPECT_TRUE(colours[0] >= 1 && colours[1] >= 1 && colours[2] >= 2);
    }
}

TEST_F(PackageTest, LevelsAndBossesRunFromOneAndRise) {
    expectIdsFromOne(model().getSingleModeBoss(), 5);
    expectIdsFromOne(model().getMultiModeBoss(), 10);
    expectIdsFromOne(model().getTrials(), 20);
    expectIdsFromOne(model().getFields(), 10);
    EXPECT_EQ(model().getSingleModeBoss().size(), kGameWorldIds.size());
    EXPECT_EQ(model().getFieldLevel(1).value, 1);

    for (const auto& bosses : {model().getSingleModeBoss(), model().getMultiModeBoss()}) {
        // exchange hands out the previous boss's hp and stores this one's. With hp 50 and 200, the
        // checks are 50 > 10 and 200 > 50; equal hp fails, and so does a first boss with 10 or
        // less.
        double weaker = 10;
        for (const auto& [id, boss] : bosses)
            EXPECT_GT(boss.hp, std::exchange(weaker, boss.hp)) << id;
    }

    // The soldier list shows the one price and the rules charge the other.
    std::vector<CostMap> trialPrices;
    for (const auto& [level, trial] : model().getTrials())
        trialPrices.push_back(trial.cost);
    EXPECT_EQ(trialPrices, model().getSoldier(kTrialSoldierId).costs);
}

TEST_F(PackageTest, TheShopHasEveryKindOfItemThatWorks) {
    using enum ItemEffect::Type;
    std::set<ItemEffect::Type> kinds;
    for (const auto& [id, item] : model().getItemEffects())
        kinds.insert(item.type);
    // Compared as a whole: a kind without an item fails, and so does an item of a further kind.
    EXPECT_EQ(kinds, (std::set{Click, Offline, Online}));
    EXPECT_GE(model().getItemEffects().size(), 6U);
}

TEST_F(PackageTest, NamesAndDescriptionsFitTheirRows) {
    // The room is in full-width characters, so 6 allows twelve ASCII letters. An empty text fails
    // too.
    const auto expectFit = [](const std::string& text, double room) {
        EXPECT_TRUE(!text.empty() && widthOf(text) <= room) << text;
    };
    const auto expectShopRowsFit = [&](const auto& table) {
        for (const auto& [id, record] : table) {
            expectFit(record.name, 6);
            expectFit(record.description, 12);
        }
    };
    for (const auto& [id, record] : model().getSoldiers())
        expectFit(record.name, 9);
    for (const auto& [id, world] : model().getWorlds())
        expectFit(world.name, 9);
    expectShopRowsFit(model().getItemEffects());
    expectShopRowsFit(model().getFields());
}

TEST_F(PackageTest, WhatTheHubShowsIsInTheSheetsThatStayLoaded) {
    // Nothing else is asked for, so a frame that only another sheet holds fails here.
    openStage(kLastingSheets);
    expectObject("player", {"animate", "die"});
    expectObject("collector", {"animate"});
    for (const auto& [id, record] : model().getSoldiers()) {
        expectListIcon(record.icon);
        if (soldier::canShowOnAttackList(record))
            expectObject(record.resource, {"animate", "die"});
    }
    for (const auto& [id, world] : model().getWorlds()) {
        expectFrame(world.background);
        expectObject(world.enemy, {"normal", "rare"});
    }
    for (const auto& [id, item] : model().getItemEffects()) {
        expectListIcon(item.icon);
        expectFrame(item.miniIcon);
    }
    for (const auto& [level, field] : model().getFields()) {
        expectListIcon(field.icon);
        // Each field level has an animation of its own under one object: level 3 needs animate3.
        expectObject("attack_effect", {formatText("animate%d", level)});
    }
    for (const auto& [id, boss] : model().getMultiModeBoss())
        expectFrame(boss.icon);
}

TEST_F(PackageTest, EveryBossCanBeFoughtWithTheBattlesSheets) {
    Names sheets = kLastingSheets;
    // The battle's two sheets come on top of the lasting ones, from which a boss may still take
    // frames.
    sheets.insert(sheets.end(), {"main_boss_1", "main_boss_2"});
    openStage(sheets);
    for (const auto& bosses : {model().getSingleModeBoss(), model().getMultiModeBoss()}) {
        for (const auto& [id, boss] : bosses) {
            expectObject(boss.resource, {"animate"});
            expectFrame(boss.icon);
            EXPECT_EQ(sizeOf(boss.background).width, 320) << boss.background;
            EXPECT_GE(sizeOf(boss.background).height, 693) << boss.background;
        }
    }
}

TEST_F(PackageTest, NoFrameIsInTwoSheets) {
    // One set for the sheets together, so a name also fails when its second place is in another
    // file. Frames are looked up by name alone, and with two of a name the picture could depend on
    // what is loaded.
    std::set<std::string> seen;
    for (const fs::path& file : filesIn("images", ".plist")) {
        const VariantMap sheet = FileAccess::getInstance()->readPlistMap(file);
        // Without this a sheet that failed to load would add no names and pass.
        EXPECT_FALSE(valueAt(sheet, "frames").map().empty()) << file;
        for (const auto& [name, place] : valueAt(sheet, "frames").map())
            EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

TEST_F(PackageTest, PicturesHaveTheSizesThatTheLayoutsCountOn) {
    openStage(kLastingSheets);
    EXPECT_EQ(sizeOf("main_frame_5.png"), (Size{32, 32}));
    EXPECT_EQ(sizeOf("main_btn_yes.png"), sizeOf("main_btn_no.png"));

    const Size icon = sizeOf("main_item_chara_01_1.png");
    EXPECT_EQ(icon.width, icon.height);

    const Size tab = sizeOf("main_btn_battle.png");
    // Four tabs of less than 80 each stay within a width of 320.
    EXPECT_LT(tab.width, 80);
    for (const char* other : {"main_btn_coin.png", "main_btn_summons.png", "main_btn_fight.png"})
        EXPECT_EQ(sizeOf(other).width, tab.width) << other;

    const Size coin = sizeOf("main_item_coin_a.png");
    // As the gems below must equal the coin, the limit of 32 holds for them as well.
    EXPECT_LE(std::max(coin.width, coin.height), 32);
    for (int gem = 1; gem <= 5; ++gem)
        EXPECT_EQ(sizeOf(formatText("main_item_gem_%d.png", gem)), coin);

    const Size coinPage = sizeOf("main_back_coin.png");
    EXPECT_TRUE(coinPage.width == 320 && coinPage.height >= 568 && coinPage.height <= 576);
}

} // namespace
