#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"
#include "engine/base/Variant.h"

struct OnlineBoss;

/// Shows the group's boss as it stands, and asks whether to fight it.
class BossInfoLayer : public OnlinePopUp {
public:
    /// Gets the pop-up, and closes it with remove.
    using Callback = std::function<void(BossInfoLayer*)>;

    static Ref<BossInfoLayer> create(const OnlineBoss& boss, Callback onYes) {
        return createNode<BossInfoLayer>(boss, std::move(onYes));
    }
    bool init(const OnlineBoss& boss, Callback onYes);

    void remove() { hide(); }

    /// What the question is about, for the callback to read.
    [[nodiscard]] Variant getAdditionalData() const { return additionalData; }
    void setAdditionalData(Variant data) { additionalData = std::move(data); }

private:
    ButtonMenu* addButtons();
    void onBtnOKCallback(ButtonItem* sender);
    void onBtnCancelCallback(ButtonItem*) { remove(); }

    Variant additionalData;
    Callback yesCallback;
};
