/*
 * Takes groups through founding, joining, rejoining and a change of owner, and checks what the
 * device stores after success and failure. Most tests form a group with real requests, switch
 * players with become(), and compare the roster, the version and the saved file with what the
 * server was told. Members are recognised by device id, so a player may come back under another
 * name. The last test works on a copy of the group alone, without the server.
 */
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/GroupRoles.h"
#include "Game/Online/JoinGroupManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "OnlineTest.h"

using testing::ElementsAre;
using GroupTest = OnlineTest;

namespace {

/// "name/role" for each member.
std::vector<std::string> roster(const OnlineGroup& group) {
    // Keeps the order of the members, so a comparison checks that too. The owner shows as 2 and a
    // plain member as 1.
    std::vector<std::string> entries;
    for (const OnlineMember& member : group.members)
        entries.push_back(member.name + "/" + std::to_string(static_cast<int>(member.role)));
    return entries;
}

} // namespace

TEST_F(GroupTest, MembersJoinAndTheOthersLearnOfItAlsoAfterTheServerRestarts) {
    const std::string id = formGroup({"ALICE", "A&B=+%", "ゆうしゃ"});
    EXPECT_THAT(id, testing::MatchesRegex("[0-9]{12}"));
    EXPECT_EQ(online_event::codeOf(attack(1)), OnlineResultCode::Success);
    server.stop();
    server.start();
    // The attack above still holds its lock after the restart, and fight() would be refused
    // without this.
    clock.advance(kAfterAnyLockSeconds);
    fight("A&B=+%", 1);

    become("ALICE");
    // ALICE last saw the group at version 2, when she was alone in it. Two members joined since,
    // one version each, which makes the 4 below.
    EXPECT_EQ(game().getOnlineGroupVersion(), 2U);
    EXPECT_EQ(game().getOnlinePlayerInfo().role, OnlineMember::Role::Owner);
    server.requests.clear();
    // The second sync starts while this one is still waiting. Both share one request and one
    // event.
    OnlineDataManager::getInstance()->syncGroupInfoInBackground();
    syncGroup();
    EXPECT_EQ(server.requests.size(), 1U);
    const OnlineGroup saved = SaveFile().load()->group_online;
    EXPECT_THAT(roster(saved), ElementsAre("ALICE/2", "A&B=+%/1", "ゆうしゃ/1"));
    EXPECT_EQ(saved.version, 4U);
    EXPECT_EQ(saved.id, id);
    EXPECT_EQ(saved.name, "Heroes");
}

TEST_F(GroupTest, AFailedCreationStoresNothing) {
    become("ALICE");
    server.stop();
    EXPECT_EQ(create("Heroes"), "");
    EXPECT_EQ(CreateGroupManager::getInstance()->getGroupName(), "Heroes");

    server.start();
    server.cannedReplies = {"", R"({"error":500})"};
    EXPECT_EQ(create("Heroes"), "");
    // An answer with an error drops the pending name, while the dead connection above left it in
    // place.
    EXPECT_EQ(CreateGroupManager::getInstance()->getGroupName(), "");
    EXPECT_EQ(game().getOnlineGroupInfo(), OnlineGroup());
}

TEST_F(GroupTest, AFailedJoinStoresNothing) {
    const std::string id = formGroup({"ALICE"});
    EXPECT_FALSE(JoinGroupManager::getInstance()->checkJoinGroupID(id)) << "already in a group";

    become("BOBBY");
    EXPECT_FALSE(JoinGroupManager::getInstance()->checkJoinGroupID("12345"));
    // The slash and the hash are escaped, so the whole text stays one segment of the path and
    // cannot lead to another address on the server.
    EXPECT_EQ(join(id + "/delete#"), OnlineResultCode::NoValidResponse);
    EXPECT_EQ(server.requests.back().path, "/group/" + id + "%2Fdelete%23/group/info");
    server.cannedReplies = {"", R"({"error":12})"};
    EXPECT_EQ(join(id), OnlineResultCode::JoinFailed);
    EXPECT_EQ(game().getOnlineGroupInfo(), OnlineGroup());

    EXPECT_FALSE(JoinGroupManager::getInstance()->handleJoinGroupFromNativeURL("app://group/" + id));
    EXPECT_FALSE(JoinGroupManager::getInstance()->handleJoinGroupFromNativeURL("app://group/join"));
    EXPECT_TRUE(JoinGroupManager::getInstance()->handleJoinGroupFromNativeURL("app://group/" + id + "/join"));
    EXPECT_EQ(takeEvent("join_group_noti").toInt(), 0);
}

TEST_F(GroupTest, AnOwnerWhoRejoinsKeepsHisRoleAndSeesLaterChanges) {
    const std::string id = formGroup({"ALICE", "BOBBY"});
    become("ALICE");
    // Only the device forgets the group. The server still lists her, so joining again adds no
    // member and leaves the version at 3.
    game().clearGroupInfo();
    ASSERT_EQ(join(id), OnlineResultCode::Success);
    EXPECT_EQ(game().getOnlineGroupVersion(), 3U);
    become("CAROL");
    join(id);
    become("ALICE");
    syncGroup();
    EXPECT_THAT(roster(game().getOnlineGroupInfo()), ElementsAre("ALICE/2", "BOBBY/1", "CAROL/1"));

    game().clearGroupInfo();
    // Under a new name her entry moves to the end of the list, but the role stays with the device
    // id.
    game().updateOnlinePlayerName("ALICIA");
    join(id);
    EXPECT_THAT(roster(game().getOnlineGroupInfo()), ElementsAre("BOBBY/1", "CAROL/1", "ALICIA/2"));
}

TEST_F(GroupTest, AnswersAboutAGroupThatWasLeftMeanwhileAreIgnored) {
    formGroup({"ALICE", "BOBBY"});
    fight("BOBBY", 100);
    OnlineDataManager::getInstance()->syncGroupInfoInBackground();
    OnlineDataManager::getInstance()->syncBossDataInBackground();
    // This must come after the requests are sent and before takeEvent() lets the answers in.
    game().clearGroupInfo();
    game().clearBossInfo();
    EXPECT_TRUE(takeEvent("sync_status_done").isNone());
    EXPECT_EQ(game().getOnlineGroupInfo(), OnlineGroup());
    EXPECT_EQ(game().getOnlineBoss(), OnlineBoss());
}

TEST_F(GroupTest, TheNewestMemberTakesOver) {
    formGroup({"ALICE", "BOBBY", "CAROL"});
    OnlineGroup group = game().getOnlineGroupInfo();
    std::string name = "untouched";
    // The last member of the list other than the given one is chosen. With nobody else left the id
    // is empty, as at the end.
    EXPECT_EQ(online::getElderMember(group, "id-ALICE", name), "id-CAROL");
    EXPECT_EQ(name, "CAROL");
    online::changeOwnerToElder(group, "id-CAROL");
    EXPECT_THAT(roster(group), ElementsAre("BOBBY/1", "CAROL/2"));
    EXPECT_EQ(online::getOnlineRole(group, "id-ALICE"), OnlineMember::Role::None);
    online::removeSelfOutOfGroup(group, "id-BOBBY");
    EXPECT_THAT(roster(group), ElementsAre("CAROL/2"));
    EXPECT_EQ(online::getElderMember(group, "id-CAROL", name), "");
}
