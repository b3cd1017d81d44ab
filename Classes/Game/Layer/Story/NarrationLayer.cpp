/*
 * Shows the texts of one narration in a panel and keeps, in one stored number, a bit for each
 * narration already told. showNarrate starts at text 0; the label's done report opens the way for
 * a tap, and each tap asks narrate for the next index until the texts run out and windDown takes
 * over. waitTextAction is the gate between typing and tapping. The static queries combine the seen
 * bits with the bosses beaten to say what is due.
 */
#include "Game/Layer/Story/NarrationLayer.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/CommonFunction.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"

#include <algorithm>

namespace {

using NarrationType = NarrationLayer::NarrationType;

/// In the order in which they are told when several are due.
constexpr std::pair<GameWorldID, NarrationType> kKingdoms[] = {{GameWorldID::World8, NarrationType::AquaKingdom},
                                                               {GameWorldID::World2, NarrationType::FlameKingdom},
                                                               {GameWorldID::World4, NarrationType::VanKingdom},
                                                               {GameWorldID::World16, NarrationType::SoilKingdom}};

constexpr Size kBoxSize{220, 120};
constexpr float kPaddingPoints = 10;
constexpr float kFontSize = 14;
constexpr float kTextDelaySeconds = 1;
constexpr float kFadeSeconds = 0.5F;
constexpr int kWindDownActionTag = 999;

enum Child { kFrame, kText, kTapLabel };

int bitOf(NarrationType type) {
    // Opening is bit 0 and gives 1, Ending is bit 6 and gives 64. None is -1, and a shift by that
    // is undefined; its 0 makes wasSeen(None) false and lets markSeen(None) change nothing.
    return type == NarrationType::None ? 0 : 1 << CommonFunction::enumToInteger(type);
}

} // namespace

bool NarrationLayer::wasSeen(NarrationType type) {
    return (PrivateUserDefault::getStoryFlag() & bitOf(type)) != 0;
}

void NarrationLayer::markSeen(NarrationType type) {
    PrivateUserDefault::setStoryFlag(PrivateUserDefault::getStoryFlag() | bitOf(type));
}

bool NarrationLayer::wereAllKingdomsSeen() {
    return std::all_of(std::begin(kKingdoms), std::end(kKingdoms),
                       [](auto& kingdom) { return wasSeen(kingdom.second); });
}

NarrationType NarrationLayer::dueKingdom() {
    for (const auto& [world, type] : kKingdoms) {
        // With the bosses of World2 and World4 beaten and neither told of, FlameKingdom comes
        // first; once it is marked, the next call gives VanKingdom.
        if (GameLogicManager::getInstance()->didKillBossInWorld(world) && !wasSeen(type))
            return type;
    }
    return NarrationType::None;
}

bool NarrationLayer::isEndingDue() {
    return GameLogicManager::getInstance()->didKillBossInWorld(GameWorldID::World30) && !wasSeen(NarrationType::Ending);
}

bool NarrationLayer::init(NarrationType type, Vec2 position) {
    narrationType = type;
    frame = addChild(theme::makePanel(theme::kHudPanel, kBoxSize), kFrame, kFrame);
    frame->setPosition(position);
    frame->setVisible(false);

    const Size room{kBoxSize.width - 2 * kPaddingPoints, kBoxSize.height - 2 * kPaddingPoints};
    textLabel = frame->addChild(CommandText::create("", theme::kRegularFont, kFontSize, room), kText, kText);
    if (!textLabel)
        return false;
    textLabel->setDelegate(this);
    textLabel->place(anchor::kTopLeft, {kPaddingPoints, kBoxSize.height - kPaddingPoints});

    tapLabel = frame->addChild(TextNode::create("tap screen >>", theme::kRegularFont, kFontSize), kTapLabel, kTapLabel);
    tapLabel->place(anchor::kBottomRight, {kBoxSize.width - kPaddingPoints, kPaddingPoints});
    tapLabel->setVisible(false);

    // This covers the hidden box too: waitTextAction starts out true, so taps before showNarrate
    // are taken and do nothing.
    touchListener().began = [this](const Touch&) { return onTapNarration(); };
    return true;
}

void NarrationLayer::showNarrate() {
    frame->setVisible(true);
    textStep = 0;
    waitTextAction = false;
    showNextText();
}

void NarrationLayer::narrate(NarrationType type, int step) {
    const std::vector<const char*> texts = textsOf(type);
    // textStep is left alone here, so a further tap comes back to windDown, where the action tag
    // prevents a second start. A type without texts gets here at step 0.
    if (step >= std::ssize(texts)) {
        windDown();
        return;
    }
    if (textStep > 0)
        playButtonSound();
    textLabel->resetToNewText(texts[step]);
    textLabel->startRunAfterDelay(kTextDelaySeconds, CommandText::kAllLines);
    waitTextAction = true;
    textStep = step + 1;
}

void NarrationLayer::windDown() {
    if (frame->hasAction(kWindDownActionTag))
        return;
    playButtonSound();
    // The waits are read now, so they must be set before the last tap. With the defaults, func 1
    // runs after 1.5 seconds, func 2 after 2, and the bit is set after 2.2; a wind-down cut short
    // before that leaves the narration due.
    frame->runAction(act::sequence(act::delay(finishWaitTime1), act::fadeOut(kFadeSeconds), act::call(finishFunc1),
                                   act::delay(finishWaitTime2), act::call(finishFunc2), act::delay(finishWaitTime3),
                                   act::call([this] { markNarrationSeen(); }), act::removeSelf(),
                                   act::call([this] { removeNarrationLayer(); }), act::call(finishFunc3)),
                     kWindDownActionTag);
}

void NarrationLayer::commandTextDidProcessDone(unsigned) {
    waitTextAction = false;
    tapLabel->setVisible(true);
    tapLabel->setOpacity(0);
    tapLabel->runAction(
        act::repeatForever(act::sequence(act::fadeIn(0.1F), act::delay(0.5F), act::fadeOut(0.1F), act::delay(0.25F))));
}

bool NarrationLayer::onTapNarration() {
    if (!waitTextAction) {
        tapLabel->stopAllActions();
        tapLabel->setVisible(false);
        showNextText();
    }
    return true;
}

void NarrationLayer::markNarrationSeen() {
    // Must come before the type is cleared, as None has no bit to store.
    markSeen(narrationType);
    narrationType = NarrationType::None;
    textStep = 0;
    waitTextAction = false;
    touchListener().enabled = false;
}
