/*
 * Fills the common dialog with the plea for a review and answers its two buttons, both of which
 * close it.
 */
#include "Game/Layer/Local/Review/ConfirmReviewPopUp.h"

#include "Game/Model/EventValueCustom.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/SoundManager.h"
#include "engine/scene/VisibleArea.h"

bool ConfirmReviewPopUp::init() {
    return PopUpLayer::init("プレゼント\n\nレビューすると、１秒間に\n稼げるEXPが2倍になるよ！\n \n             "
                            "星５をつけてね！             ",
                            onCancel, onOK);
}

float ConfirmReviewPopUp::getBackgroundWidth() const {
    return static_cast<float>(VisibleArea::size().width * 0.9);
}

void ConfirmReviewPopUp::onOK(PopUpLayer* dialog) {
    playButtonSound();
    // Posted on the tap, before the store opens, so it tells of the player's consent and not of a
    // review written.
    EventBus::getInstance()->post(EventValueCustom(kAgreedEvent, true));
    showReview();
    dialog->remove();
}

void ConfirmReviewPopUp::onCancel(PopUpLayer* dialog) {
    playButtonSound();
    dialog->remove();
}
