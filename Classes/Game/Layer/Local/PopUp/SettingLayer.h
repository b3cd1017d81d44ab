#pragma once

#include "Game/Layer/Local/PopUp/HubPopUp.h"

/// The settings: the help, one switch for effects and music together, and the maker's other apps.
class SettingLayer : public HubPopUp {
public:
    static Ref<SettingLayer> create() { return createNode<SettingLayer>(); }
    bool init();

    /// No button leads to these two. The first reports the player's EXP and opens the leaderboard; the second asks,
    /// and then starts the game over from the opening story.
    void onClickRanking(ButtonItem* sender);
    void onClickReset(ButtonItem* sender);

protected:
    void onBtnCloseCallback(ButtonItem* sender) override { onClickClose(sender); }

private:
    void initBackground();
    void initMenu();
    [[nodiscard]] Ref<ButtonItem> createSoundSwitch();
    void fitFrameTo(ButtonMenu& column);

    void onClickHelp(ButtonItem* sender);
    void onClickSound(ButtonItem* sender);
    void onClickVelmar(ButtonItem* sender);
    void onClickClose(ButtonItem*) { hide(); }
    static void onPopUpCancelCallback(PopUpLayer* dialog) { dialog->remove(); }
    static void onPopUpOKCallback(PopUpLayer* dialog);
};
