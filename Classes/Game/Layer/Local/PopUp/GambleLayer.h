#pragma once

#include "Game/Layer/Local/PopUp/HubPopUp.h"

class ImageNode;

/// The tower trial: the offer, the hero's walk into the tower, the wait and the outcome.
/// When it leaves, the battle page goes on fighting or mourns the party.
class GambleLayer : public HubPopUp {
public:
    static Ref<GambleLayer> create(const std::string& towerPicture) { return createNode<GambleLayer>(towerPicture); }
    bool init(const std::string& towerPicture);

protected:
    [[nodiscard]] bool reportsScreenCode() const override { return false; }
    void onExit() override;

private:
    void addOffer();
    void addButtons();
    void btnOKCallback(ButtonItem* sender);
    void btnCancelCallback(ButtonItem*) { clickAndHide(); }

    void showWaitingDots();
    void addDots();
    void showResult();
    void showEndPopup();
    void onPopUpSuccessCallback(PopUpLayer* dialog);

    bool survived = true;
    double award = 0; ///< The EXP won.
    ImageNode* tower = nullptr;
    TextNode* message = nullptr;
    ButtonMenu* buttons = nullptr;
    GraphNode* hero = nullptr; ///< These two exist only while the trial plays.
    TextNode* dots = nullptr;
};
