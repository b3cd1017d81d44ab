#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"
#include "engine/base/Variant.h"

/// The player's share in a group fight. Making one for a victory pays the reward, if it is still owed.
class BossResultLayer : public OnlinePopUp {
public:
    /// The report holds "win" and the fields of logic::getRewardFromMultiBoss.
    static Ref<BossResultLayer> create(const VariantMap& report) { return createNode<BossResultLayer>(report); }
    bool init(const VariantMap& report);

    /// The name of the member whom a report gives as the last attacker; "" when the stored group lacks him.
    [[nodiscard]] static std::string lastAttackerName(const VariantMap& report);

protected:
    /// This one closes without a sound.
    void onBtnCloseCallback(ButtonItem*) override { hide(); }
};
