/*
 * Stacks three buttons in a frame: two close this menu and then open their form through the hub,
 * and the third is left to the inherited close handler.
 */
#include "Game/Layer/Online/Group/OutGroupOptionLayer.h"

#include "Game/Layer/Online/OnlineRootScene.h"

namespace {

constexpr float kFrameHeight = 240;

} // namespace

bool OutGroupOptionLayer::init() {
    if (!initWithFrame({kFormWidth, kFrameHeight}))
        return false;
    // Half of 240 puts the column's centre at 120, the middle of the frame.
    addButtonColumn(
        {{"main_btn_makegroup.png", std::bind_front(&OutGroupOptionLayer::onBtnCreateGroupInfoCallback, this)},
         {"main_btn_joingroup.png", std::bind_front(&OutGroupOptionLayer::onBtnJoinGroupCallback, this)},
         {"main_btn_backgroup.png", std::bind_front(&OutGroupOptionLayer::onBtnCloseCallback, this)}},
        kFrameHeight / 2);
    return true;
}

void OutGroupOptionLayer::onBtnCreateGroupInfoCallback(ButtonItem*) {
    clickAndHide();
    hub().showCreateGroupForm();
}

void OutGroupOptionLayer::onBtnJoinGroupCallback(ButtonItem*) {
    clickAndHide();
    hub().showJoinGroupForm();
}
