#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"

class ButtonItem;
class TextNode;

/// Covers the battle page while the party is wiped out: counts down, and offers the ways back.
/// The page takes it away when the party lives again.
class DeadLayer : public BasePopUpLayer {
public:
    using Callback = std::function<void(DeadLayer*)>;

    /// The callback hears the OK button, which works once. Without one that button removes the pop-up.
    static Ref<DeadLayer> create(Callback onOk = {}) { return createNode<DeadLayer>(std::move(onOk)); }
    bool init(Callback onOk);

    void updateCountDown(double seconds);
    /// While it is off, a share that was launched from here revives nobody.
    void setTwitterListener(bool on) { hearsShares = on; }
    /// Opens the offer wall. No button leads here.
    void onBtnAdsCallback(ButtonItem* sender);

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Returns the buttons' top.
    float addButtons();
    void addMessage(float bottom);
    void fitInto(const Rect& room);

    void btnOKCallback(ButtonItem* sender);
    void onBtnTwitterCallback(ButtonItem* sender);
    void onEventCountDownCallback(const NamedEvent& event);
    void onEventTwitterDoneCallback(const NamedEvent& event);

    Callback okCallback;
    GraphNode* frame = nullptr;
    TextNode* message = nullptr;
    bool offersShare = false;
    bool hearsShares = true;
};
