/*
 * Follows groups from the choice of a name to the deletion by the last member, with several
 * players taking turns on one device. The server is stopped, emptied or given prepared replies at
 * chosen points, so that the device and the server disagree about the group. In the end the player
 * must be able to leave, and the device must then hold neither the group nor its boss. Messages
 * are compared as a whole where a second text would be wrong.
 */
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/UI_Node/CustomEditBox.h"
#include "engine/widgets/ButtonItem.h"
#include "support/game/OnlineScreenTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Hub = OnlineRootScene;

namespace {

constexpr const char* kLeft = "グループから脱退しました。";

class GroupScreensTest : public OnlineScreenTest {
protected:
    // The server is asked before the question appears. The call therefore ends at the question for
    // a member, but at the farewell for a player the server no longer counts as one.
    void askToLeave() {
        tapFrame(kGroupButton);
        tapAndServe("main_btn_withdraw.png");
    }
    void expectToHaveLeft() {
        EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre(kLeft));
        // Default-constructed values stand for no group and no boss, so a field that survived the
        // farewell would make these comparisons fail.
        EXPECT_EQ(game().getOnlineGroupInfo(), OnlineGroup());
        EXPECT_EQ(game().getOnlineBoss(), OnlineBoss());
        tapFrame(kYes);
        EXPECT_TRUE(isOpen(Hub::kOutGroupMenuTag));
        EXPECT_FALSE(isOpen(Hub::kInGroupMenuTag));
    }
};

TEST_F(GroupScreensTest, TwoPlayersNameThemselvesAndPassTheGroupIdByClipboard) {
    startAs("first");
    enterHub();
    tapPortal();
    fillIn("abc");
    shoot("online-name");
    tapFrame(kYes);
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("名前が短すぎます。"));
    tapFrame(kYes);
    // Erasing two letters of the rejected name leaves its "a", and the text below makes it
    // "a&b=+%". The group information later shows it as "A&B=+%".
    for (int letter = 0; letter < 2; ++letter)
        find<CustomEditBox>()->eraseLast();
    // These characters have a meaning of their own in a URL, so the name comes through whole only
    // if it is encoded on the way to the server.
    fillIn("&b=+%");
    tapFrame(kYes);
    shoot("online-no-group");

    tapFrame("main_btn_makegroup.png");
    fillIn("red f");
    tapAndServe(kYes);
    EXPECT_TRUE(findText("グループの名前は６文字以上でお願いします。"));
    tapFrame(kYes);
    // The rejected five characters are still in the box, and these four turn them into "red
    // foxes".
    fillIn("oxes");
    tapAndServe(kYes);
    shoot("online-created");
    const std::string id = game().getOnlineGroupInfo().id;
    ASSERT_EQ(id.size(), 12U);
    EXPECT_THAT(textsOf(Hub::kCreateFormTag), Contains(id));
    EXPECT_FALSE(findFrame(kNo));
    tapFrame(kYes);

    tapPortal();
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("グループにもう１名招待しないと戦えません。"));
    tapFrame(kYes);
    tapFrame(kGroupButton);
    shoot("online-in-group");
    tapAndServe("main_btn_aboutgroup.png");
    // Two taps on an empty spot must change nothing; the id may have been copied exactly once by
    // the end.
    tap(Vec2{5, 5});
    tap(Vec2{5, 5});
    wait(0.5);
    tapFrame("main_btn_backgroup.png");
    EXPECT_THAT(host.callsOf("copyTextToClipBoad"), ElementsAre(ElementsAre(JavaArgument(id))));
    EXPECT_TRUE(isOpen(Hub::kInGroupMenuTag));

    startAs("second");
    enterHub();
    tapFrame(kGroupButton);
    // Two characters are accepted although the three of "abc" were too short: in UTF-8 these two
    // take six bytes.
    fillIn("勇者");
    tapFrame(kYes);
    tapFrame("main_btn_joingroup.png");
    // One character short of the 12 is refused as invalid, before any group is looked up.
    fillIn(id.substr(0, 11));
    shoot("online-join");
    tapAndServe(kYes);
    EXPECT_TRUE(findText("このグループ ID は無効です。"));
    tapFrame(kYes);
    // The missing character and a surplus "0" make 13. That passes the length check, but no group
    // has this id; erasing the "0" leaves the right one.
    fillIn(id.substr(11) + "0");
    tapAndServe(kYes);
    EXPECT_TRUE(findText("グループへの加入に失敗しました。"));
    tapFrame(kYes);
    find<CustomEditBox>()->eraseLast();
    tapAndServe(kYes);
    EXPECT_TRUE(findText("グループへの加入に成功しました！"));
    tapFrame(kYes);

    tapFrame(kGroupButton);
    tapAndServe("main_btn_aboutgroup.png");
    shoot("online-group-info");
    EXPECT_TRUE(findText("Red Foxes"));
    EXPECT_TRUE(findText("Members:\nA&B=+% - owner\n勇者 - member\n"));
    tapFrame("main_btn_backgroup.png");
    tapFrame("main_btn_backgroup.png");
    attack(1);

    // The lock of the second player has to run out before the first one can fight.
    clock.advance(kAfterAnyLockSeconds);
    startAs("first");
    enterHub();
    // The first player still has the group as it was when he was alone. He learns of the second
    // member here, and without one he could not fight.
    serve();
    attack(1);
}

TEST_F(GroupScreensTest, AFailedCreationCanBeRetriedAndDecliningFreesTheName) {
    visitAs("ALICE");
    server.stop();
    tapFrame(kGroupButton);
    tapFrame("main_btn_makegroup.png");
    fillIn("Doomed");
    tapAndServe(kYes);
    // This answers the offer to retry. The server is still down, so the same offer comes again.
    tapAndServe(kYes);
    EXPECT_TRUE(findText("リトライしますか？"));
    tapFrame(kNo);
    waitForScene();
    EXPECT_TRUE(isIn<LocalRootScene>());
    // Leaving the scene must also clear the hub's instance, or later calls would reach a hub that
    // is gone.
    EXPECT_EQ(Hub::getInstance(), nullptr);

    enterHub();
    tapFrame(kGroupButton);
    tapFrame("main_btn_makegroup.png");
    fillIn("Second try");
    tapAndServe(kYes);
    // The server returns while the offer to retry is open, so the retry must send the name again
    // without it being typed anew.
    server.start();
    tapAndServe(kYes);
    EXPECT_EQ(game().getOnlineGroupInfo().name, "Second Try");
}

TEST_F(GroupScreensTest, TheNewestMemberInheritsTheGroupAndTheLastOneDeletesIt) {
    const std::string id = formGroup({"ALICE", "BOBBY", "CAROL"});
    visitAs("ALICE");
    askToLeave();
    shoot("online-leave");
    // CAROL joined last and inherits, although BOBBY has been in the group longer.
    EXPECT_TRUE(findText("グループオーナーは CAROL へと引き継がれます。"));
    tapAndServe(kNo);
    EXPECT_EQ(game().getOnlineRole(), OnlineMember::Role::Owner);
    // Declining goes back to the group menu, so its button can be tapped without opening the menu
    // again.
    tapAndServe("main_btn_withdraw.png");
    tapAndServe(kYes);
    expectToHaveLeft();

    visitAs("BOBBY");
    askToLeave();
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("このグループを脱退しますか？"));
    tapAndServe(kYes);
    expectToHaveLeft();

    visitAs("CAROL");
    askToLeave();
    EXPECT_EQ(game().getOnlineRole(), OnlineMember::Role::Owner);
    EXPECT_TRUE(findText("同時に、このグループは削除されます。"));
    tapAndServe(kYes);
    // The last member's farewell has to delete the group and not merely leave it.
    EXPECT_EQ(server.requests.back().path, "/group/" + id + "/delete");
    expectToHaveLeft();
}

TEST_F(GroupScreensTest, LeavingNeedsTheServerButNotTheGroup) {
    formGroup({"ALICE", "BOBBY"});
    // The stored boss is moved to 4 so that the return to portal 1 at the end can be seen.
    game().updateBossData(OnlineBoss(4));
    hub().updateMap(false);
    server.stop();
    askToLeave();
    tapAndServe(kYes);
    EXPECT_TRUE(findText("グループからの脱退失敗。"));
    // A failed request must leave the membership as it was, or the device would forget a group the
    // server still counts him in.
    EXPECT_EQ(game().getOnlineRole(), OnlineMember::Role::Member);
    tapFrame(kYes);

    // The group is now unknown to the server, and that counts as having left.
    server.loseEverything();
    tapAndServe("main_btn_withdraw.png");
    tapAndServe(kYes);
    expectToHaveLeft();
    EXPECT_TRUE(portal(1)->isEnabled());
}

TEST_F(GroupScreensTest, AStaleAttemptToLeaveIsFollowedByTheQuestionAgain) {
    formGroup({"ALICE", "BOBBY"});
    askToLeave();
    // The prepared error stands for an attempt based on old knowledge of the group. The hub asks
    // again, and the second yes goes through.
    server.cannedReplies = {R"({"error":12})"};
    tapAndServe(kYes);
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("このグループを脱退しますか？"));
    tapAndServe(kYes);
    expectToHaveLeft();
}

TEST_F(GroupScreensTest, APlayerWhoHasAlreadyLeftIsToldSoAndForgetsTheGroup) {
    formGroup({"ALICE", "BOBBY"});
    // This is a copy, as leaving clears the group it was taken from.
    const OnlineGroup before = game().getOnlineGroupInfo();
    askToLeave();
    tapAndServe(kYes);
    tapFrame(kYes);
    tapFrame("main_btn_backgroup.png");

    // As after a crash before the next save.
    game().updateOnlineGroup(before);
    game().updateBossData(OnlineBoss(2));
    askToLeave();
    expectToHaveLeft();
}

TEST_F(GroupScreensTest, TheGroupInformationNeverBringsBackTheQuestionOfLeaving) {
    formGroup({"ALICE"});
    askToLeave();
    tapFrame(kNo);
    // The server answers about the group once more. A question still pending from the declined
    // farewell would open on that answer.
    tapAndServe("main_btn_aboutgroup.png");
    EXPECT_THAT(textsOf(Hub::kMessageTag), IsEmpty());
}

} // namespace
