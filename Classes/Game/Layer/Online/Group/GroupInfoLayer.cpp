/*
 * Lists the stored group and refreshes the list when a sync finishes. init fixes the layout from
 * the top down and measures the room left for the members, and onSyncGroupInfoDone fills that room
 * with text scaled to fit. A touch starts a short highlight behind the id, after which the id is
 * copied. Name and id are read once in init, so a sync changes nothing but the member list.
 */
#include "Game/Layer/Online/Group/GroupInfoLayer.h"

#include "Game/Layer/Base/PopUpLayer.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Size kFrameSize{240, 260};
constexpr float kHeadFontSize = 16;
constexpr float kMemberFontSize = 14;
constexpr float kHighlightSeconds = 0.2F;
/// Above the highlight.
constexpr int kIdTextZOrder = 1;

} // namespace

bool GroupInfoLayer::init() {
    if (!initWithFrame(kFrameSize))
        return false;
    const OnlineGroup& group = GameLogicManager::getInstance()->getOnlineGroupInfo();
    groupId = group.id;
    // Each text hangs from the bottom of the one before, so they have to be added in this order.
    const auto below = [this](const TextNode* text) { return middleAt(text->getBoundingBox().y - kSpacing); };

    TextNode* name = addText(group.name, kHeadFontSize, anchor::kTop, middleAt(kFrameSize.height - kMargin));
    name->setFont(theme::kBoldFont, kHeadFontSize);
    idText = addText(formatText("ID: %s", groupId.c_str()), kHeadFontSize, anchor::kTop, below(name));
    idText->setZOrder(kIdTextZOrder);
    // Empty for now; onEnter fills it. Its top anchor keeps the upper edge in place as the text
    // grows.
    memberList = addText("", kMemberFontSize, anchor::kTop, below(idText));

    const ButtonMenu* close = addButtonRow(
        {{"main_btn_backgroup.png", std::bind_front(&GroupInfoLayer::onBtnCloseCallback, this)}}, kMargin, 0);
    // From the list's top edge down to the top of the button.
    memberListRoom = memberList->getPosition().y - topOf(*close);
    return true;
}

void GroupInfoLayer::onEnter() {
    OnlinePopUp::onEnter();
    // Shows the stored members without waiting for the server.
    onSyncGroupInfoDone();
    // Subscribed before the sync starts, so its answer cannot be missed.
    listen(online_event::kSyncGroupInfoDone, [this](const NamedEvent&) { onSyncGroupInfoDone(); });
    OnlineDataManager::getInstance()->syncGroupInfoInBackground();
}

void GroupInfoLayer::onSyncGroupInfoDone() {
    std::string text = "Members:\n";
    for (const OnlineMember& member : GameLogicManager::getInstance()->getOnlineGroupInfo().members)
        text +=
            formatText("%s - %s\n", member.name.c_str(), member.role == OnlineMember::Role::Owner ? "owner" : "member");
    memberList->setText(text);

    // Neither the length of a name nor the number of members has a limit.
    theme::fitToWidth(*memberList, kFrameSize.width - 2 * kMargin);
    // Takes the smaller of the two scales. If the width allows 0.9 but a text 200 high has room
    // for 120, the scale becomes 0.6.
    memberList->setScale(std::min(memberList->getScale().y, memberListRoom / memberList->getContentSize().height));
}

bool GroupInfoLayer::onTouchBegin(const Touch& touch) {
    // Comes before the base class handles the touch, so the id is copied whatever that decides.
    copyGroupIDHandler();
    return OnlinePopUp::onTouchBegin(touch);
}

void GroupInfoLayer::copyGroupIDHandler() {
    // Sets the flag and tests its old value in one step. Further touches are ignored until the
    // copy has run, so highlights do not pile up.
    if (std::exchange(copying, true))
        return;
    GraphNode* highlight = frame->addChild(ColorQuad::create({}));
    highlight->setColor(color::kGray);
    highlight->setContentSize(idText->getBoundingBox().size());
    highlight->setPosition(idText->getBoundingBox().origin());
    const auto copy = [this] {
        resumeTouchAfterCopy();
        copyGroupIDToClipboard();
    };
    // The wait and the copy come first, and then the highlight removes itself.
    highlight->runAction(act::sequence(act::after(kHighlightSeconds, copy), act::removeSelf()));
}

void GroupInfoLayer::copyGroupIDToClipboard() const {
    // Copies the bare id, without the "ID: " shown in front of it.
    copyTextToClipBoad(groupId.c_str());
}

void GroupInfoLayer::onPopUpNotifyGetGroupInfoFailedDone(PopUpLayer* message) {
    message->remove();
    hide();
}
