/*
 * Builds a pop-up with a boss's number, status and hit points and a yes/no question. init lays it
 * out from both ends: the title hangs from the top, the question stands on the button row, and the
 * table goes between them. Yes hands the pop-up to the stored callback, while No closes it
 * directly.
 */
#include "Game/Layer/Online/Boss/BossInfoLayer.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Model/Online/OnlineBoss.h"
#include "Utils/Format.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

// Shares of the hub's drawable rectangle.
constexpr float kWidthShare = 0.8F;
constexpr float kHeightShare = 0.4F;

// Takes over on a low screen: 40 percent of 400 points is 160, so the frame gets 185, while 500
// points give 200.
constexpr float kLeastHeight = 185; ///< What the title, the table, the question and the buttons need.
constexpr float kFontSize = 14;
constexpr float kRowGap = 15;
constexpr float kQuestionAboveButtonCenters = 30;

} // namespace

bool BossInfoLayer::init(const OnlineBoss& boss, Callback onYes) {
    const Rect area = hub().getDrawableRect();
    if (!initWithFrame({area.width * kWidthShare, std::max(area.height * kHeightShare, kLeastHeight)}))
        return false;
    yesCallback = std::move(onYes);

    const TextNode* title =
        addText(formatText("BOSS %d", boss.id), kFontSize, anchor::kTop, middleAt(frameSize().height - kSpacing));
    const TextNode* question = addText("このボスに挑戦しますか？", kFontSize, anchor::kBottom,
                                       middleAt(addButtons()->getPosition().y + kQuestionAboveButtonCenters));
    // The table's height is the middle between the question's top and the title's bottom, lowered
    // by half of kSpacing. Both texts must therefore be placed first.
    addTable({{"Status", data::getOnlineBossStringStatus(boss.bf_bt_stt)},
              {"Hit point", format::formatEXP_short_fixed(boss.bf_bt_hp)}},
             (question->getBoundingBox().maxY() + title->getBoundingBox().y - kSpacing) / 2, kRowGap);
    return true;
}

// Returns the row so that init can place the question above it. In a frame 240 wide, two buttons
// of 60 leave 120, which makes three gaps of 40.
ButtonMenu* BossInfoLayer::addButtons() {
    ButtonMenu* row = addButtonRow({{"main_btn_yes.png", std::bind_front(&BossInfoLayer::onBtnOKCallback, this)},
                                    {"main_btn_no.png", std::bind_front(&BossInfoLayer::onBtnCancelCallback, this)}},
                                   kSpacing, 0);
    // As much room between the two as beside them.
    row->alignInRow((frameSize().width - 2 * row->getItems().front()->getContentSize().width) / 3);
    return row;
}

// Does not hide the pop-up itself; that is left to the callback. With an empty callback the button
// does nothing.
void BossInfoLayer::onBtnOKCallback(ButtonItem*) {
    if (yesCallback)
        yesCallback(this);
}
