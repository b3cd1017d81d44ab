/*
 * Gives list pop-ups their common course: measuring the frame, placing the table, asking before a
 * purchase and reporting its result. The pop-up is itself the table's source and listener. Its
 * scroll offset goes to the hub when it hides and comes back when it enters, so a new pop-up with
 * the same key continues where the last one stood.
 */
#include "Game/Layer/Local/List/ListPopUp.h"

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Utils/GameViewHelper.h"
#include "Utils/SoundManager.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"

namespace {

constexpr float kFullFrameShare = 0.9F;
/// Of the window's height. The rest is for the tabs and the close button above the frame.
constexpr float kWideRoomShare = 0.9F;
constexpr int kQuestionTag = 4;

} // namespace

const char* ListPopUp::nameOf(int soldierId) {
    return ModelManager::getInstance()->getSoldier(soldierId).name.c_str();
}

std::string ListPopUp::obtainQuestion(int soldierId) {
    return formatText("%s を\n\n入手する？", nameOf(soldierId));
}

std::string ListPopUp::obtainedText(int soldierId) {
    return formatText("%s\n\nを手に入れた！", nameOf(soldierId));
}

Rect ListPopUp::listRoom(const Rect& hubArea) {
    if (GameViewHelper::isOrientationPortrait())
        return hubArea;
    // A wide window gets an area as wide as the window is high. At 960 by 640 that is 640 by 576,
    // centred, and fullFrameSize then takes 0.9 of each side: 576 by 518.4.
    const float side = VisibleArea::size().height;
    const float height = side * kWideRoomShare;
    const Vec2 corner = VisibleArea::center() - Vec2{side, height} / 2;
    return {corner.x, corner.y, side, height};
}

Size ListPopUp::fullFrameSize() {
    return listRoom(hub().getRootRectWithIconAds()).size() * kFullFrameShare;
}

Rect ListPopUp::insideFrame(Vec2 margin) const {
    const Size size = frameSize();
    return {margin.x, margin.y, size.width - 2 * margin.x, size.height - 2 * margin.y};
}

void ListPopUp::addTable(const Rect& area, Size sizeOfRow) {
    // Set before the table is created, since getRowHeight answers from it while the rows load.
    rowSize = sizeOfRow;
    table = frame->addChild(ScrollTable::create(area.size(), *this, *this));
    table->place(anchor::kBottomLeft, area.origin());
}

void ListPopUp::storeOffset() const {
    // Without a key nothing is stored, and the next opening starts at the top.
    if (const auto key = offsetKey())
        hub().setTableContentOffset(*key, offsetToKeep());
}

void ListPopUp::restoreOffset() {
    const auto key = offsetKey();
    const Vec2 stored = key ? hub().getTableContentOffset(*key) : LocalRootScene::kNoOffset;
    // The table holds the offset within its limits, should the list have become shorter.
    table->setContentOffset(stored == LocalRootScene::kNoOffset ? table->getTopOffset() : stored);
}

void ListPopUp::ask(const std::string& question, Variant subject, PopUpLayer::Callback onOk) {
    const auto dialog =
        PopUpLayer::create(question, std::bind_front(&ListPopUp::onPopUpCancelCallback, this), std::move(onOk));
    dialog->setAdditionalData(std::move(subject));
    addChild(dialog, kQuestionTag, kQuestionTag);
}

void ListPopUp::reportPurchase(bool succeeded, const std::string& successText) {
    showInfoDialog(succeeded ? successText : kFailureText);
    // A failed purchase leaves the save and the rows untouched.
    if (succeeded)
        keepPurchase();
}

void ListPopUp::keepPurchase() {
    GameLogicManager::getInstance()->saveDataImmediately();
    table->reloadData();
    SoundManager::getInstance()->playSound("SE_Shop.mp3");
}

void ListPopUp::onEnter() {
    HubPopUp::onEnter();
    // Needs the table, so addTable must have run before the pop-up enters.
    restoreOffset();
}
