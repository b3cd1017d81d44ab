/*
 * Declares the form as a pop-up that is also its own text listener. That base is private, so
 * outside code cannot pass the form off as a listener.
 */
#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"
#include "engine/widgets/TextInputBox.h"

class PopUpLayer;

/// Takes the name of a new group, has the server create it, and shows its id.
class CreateGroupLayer : public OnlinePopUp, private TextInputBoxListener {
public:
    static Ref<CreateGroupLayer> create() { return createNode<CreateGroupLayer>(); }
    bool init();

private:
    void onEditingBegan(TextInputBox& box) override;
    void onEditingEnded(TextInputBox& box) override;
    void onTextChanged(TextInputBox& box) override;

    void onBtnCreateCallback(ButtonItem* sender);
    void onBtnCancelCallback(ButtonItem* sender);
    void onBtnOKCallback(ButtonItem*) { clickAndHide(); }
    // Expects a name that onBtnCreateCallback has already found long enough.
    void requestGroup();
    void onEventCreateGroupDone(const NamedEvent& event);
    void showCreatedGroup(const std::string& id);
    void onPopUpConfirmRetryOKCallback(PopUpLayer* question);
    void onPopUpConfirmRetryCancelCallback(PopUpLayer* question);

    CustomEditBox* nameBox = nullptr;
    CustomEditBox* idBox = nullptr;
    // First the create and cancel buttons, then the single button that showCreatedGroup puts in
    // their place.
    ButtonMenu* buttons = nullptr;
};
