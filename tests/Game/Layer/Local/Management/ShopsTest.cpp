/*
 * Tests the item shop and the gold shop, from the tapped row to the saved purse. Purchases with
 * gold are settled in dialogs, while gold packs are credited only when the host reports a product
 * id that matches an open request. Reports are fed in by the fixture in the host's place, and each
 * is followed by a frame so that the game can act on it.
 */
#include "Game/Layer/Local/Shop/CoinShopLayer.h"
#include "InApp/HostCallbacks.h"
#include "ManagementTest.h"

using testing::Contains;
using testing::ElementsAre;
using enum CurrencyType;

namespace {

// Opens the host callbacks in the constructor, before SetUp launches the world, and closes them in
// the destructor, after the test has been torn down.
class Shops : public ManagementTest {
protected:
    Shops() { host_callbacks::setOpen(true); }
    ~Shops() override { host_callbacks::setOpen(false); }

    void storeConfirms(const std::optional<std::string>& productId) {
        host_callbacks::didBuyItem(productId);
        step();
    }
};

TEST_F(Shops, AnItemIsBoughtOnceAndLocksItsKindOnlyInLooks) {
    const ItemEffect& item = model().getItem(1);
    // The lock checked below appears only if the second item is of the same kind as the first.
    ASSERT_EQ(model().getItem(2).type, item.type);
    open(&LocalRootScene::showItem);
    tapRow(0);
    confirm("ゴールドが足りない。");

    makeRich();
    tapRow(0);
    confirm(item.name + " を購入する?");
    confirm(item.name + " を手に入れた！");
    EXPECT_TRUE(savedState().items.contains(item.id));
    shoot("item_shop");
    EXPECT_THAT(rowTexts(0), Contains("すでに購入済みです。"));
    tapRow(0);
    confirm("すでに購入済みです。");

    const auto labels = findAll<TextNode>(row(1));
    EXPECT_LE(labels.back()->getBoundingBox().maxY(), labels.front()->getBoundingBox().y + 0.01) << "under the name";
    EXPECT_EQ(frameOf(find<ImageNode>(row(1))), "main_frame_2_lock.png");
    // The row looks locked, yet a tap still offers the purchase.
    tapRow(1);
    confirm(model().getItem(2).name + " を購入する?");
}

TEST_F(Shops, TheFieldAndTheStonesFollowTheItems) {
    // The field's row follows the items, and the five stones follow the field, which makes six
    // rows after the items.
    const std::size_t fieldRow = model().getItemEffects().size();
    const int lastLevel = static_cast<int>(model().getFields().size());
    const std::string& name = model().getFieldLevel(lastLevel).name;
    makeRich();
    // One level below the last, so a single purchase reaches the maximum and the next tap is
    // turned down.
    state().field = lastLevel - 1;
    open(&LocalRootScene::showItem);
    expectTextsFit(fieldRow + 6);

    tapRow(fieldRow);
    const Vec2 offset = table().getContentOffset();
    confirm(name + " を購入する?");
    confirm(name + " を手に入れた！");
    // Buying refreshes the rows, but the list must not jump.
    EXPECT_EQ(table().getContentOffset(), offset);
    shoot("item_shop_field");
    EXPECT_THAT(rowTexts(fieldRow), Contains(name));
    tapRow(fieldRow);
    confirm("超魔法攻撃レベルは最大だ。");

    EXPECT_THAT(rowTexts(fieldRow + 1), ElementsAre("光の欠片", "Gold: 5,000", "モンスター練金に必要"));
    tapRow(fieldRow + 5);
    confirm("虹の宝玉 を購入する?");
    confirm("虹の宝玉 を手に入れた！");
    // The purse held 999 of these stones, and one was bought.
    EXPECT_EQ(savedState().currency[StoneSpecial], 1000);

    const Vec2 last = table().getContentOffset();
    close();
    open(&LocalRootScene::showItem);
    EXPECT_EQ(table().getContentOffset(), last);
}

TEST_F(Shops, APackIsCreditedOnceByItsProductIdWhateverHappenedSince) {
    open(&LocalRootScene::showCoinShop);
    shoot("coin_shop");
    expectTextsFit(9);
    shoot("coin_shop_packs");
    // Row 5 requests item3 once and row 3 requests item1 twice. Rows 1 and 2 lead to the offers
    // wall and the free update and request no pack.
    tapRow(5);
    tapRow(3);
    tapRow(3);
    tapRow(1);
    tapRow(2);
    close();
    EXPECT_EQ(host.callsOf("showOffersWall").size() + host.callsOf("showFreeUpdate").size(), 2U);

    // A report without an id, or with an id nobody requested, must not add gold.
    storeConfirms(std::nullopt);
    storeConfirms("morrowkeep_item6");
    storeConfirms("something else");
    EXPECT_EQ(game().getCoin(), 0);
    // The second report finds no request left, so the 220,000 are credited once, even though the
    // shop is already closed.
    for (int report = 0; report < 2; ++report) {
        storeConfirms("morrowkeep_item3");
        EXPECT_EQ(savedState().currency[Coin], 220'000);
    }
    // Two requests were open for this pack, so two of three reports pay: 220,000 plus twice 20,000
    // makes 260,000.
    for (int report = 0; report < 3; ++report)
        storeConfirms("morrowkeep_item1");
    EXPECT_EQ(game().getCoin(), 260'000);
    EXPECT_EQ(log.take("no open request awaits"), 4);
}

TEST_F(Shops, AShareEarnsGoldOnceADayIfTheShopStaysOpen) {
    give(EXP, 1e30);
    open(&LocalRootScene::showCoinShop);
    tapRow(0);
    // Closing the shop before the reward is due forfeits it.
    close();
    wait(3);
    EXPECT_EQ(game().getCoin(), 0);

    open(&LocalRootScene::showCoinShop);
    tapRow(0);
    // Both taps reach the host, but they earn a single reward of 1,000. The score passed along is
    // capped at the largest 64-bit integer.
    tapRow(0);
    const std::vector<JavaArgument> share{0, std::numeric_limits<std::int64_t>::max(), "EXP"};
    EXPECT_THAT(host.callsOf("launchTwitter"), ElementsAre(share, share));
    wait(3);
    confirm("1000コインを購入しました。");
    EXPECT_EQ(savedState().currency[Coin], 1000);
    // The reward has been paid by now, so a further share on the same day is refused.
    tapRow(0);
    confirm("ここからシェアできるのは\n１日１回だけです。\nまた明日おねがいします！");
}

} // namespace
