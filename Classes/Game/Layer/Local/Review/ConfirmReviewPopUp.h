#pragma once

#include "Game/Layer/Base/PopUpLayer.h"

/// Asks for a review in the store, for twice the EXP.
class ConfirmReviewPopUp : public PopUpLayer {
public:
    /// Posted, with true, when the player agrees.
    static constexpr const char* kAgreedEvent = "click_review_btn";

    static Ref<ConfirmReviewPopUp> create() { return createNode<ConfirmReviewPopUp>(); }
    bool init();

private:
    [[nodiscard]] std::string getFileNameYesBtn() const override { return "main_btn_review.png"; }
    [[nodiscard]] std::string getFileNameNoBtn() const override { return "main_btn_noreview.png"; }
    [[nodiscard]] float getBackgroundWidth() const override;

    static void onOK(PopUpLayer* dialog);
    static void onCancel(PopUpLayer* dialog);
};
