#pragma once

#include "Game/Online/Services/ServerService.h"

struct OnlineData;
struct OnlineGroup;

class AdquireLockServiceDelegate {
public:
    /// The server's boss comes with Locked, and is null otherwise.
    virtual void didServiceAdquireLockFinish(const OnlineBoss* /*boss*/, OnlineResultCode /*code*/) {}

protected:
    ~AdquireLockServiceDelegate() = default;
};

/// Asks for the battle lock, and with that writes the attacked boss.
class AdquireLockService final : public ServerService {
public:
    explicit AdquireLockService(AdquireLockServiceDelegate* owner) : delegate(owner) {}

    /// The boss's last attack is the player's, and its length is that of the lock.
    void sendRequest(const OnlineBoss& boss, const OnlineGroup& group, const OnlineData& data);

private:
    void onRequestDoneCallback(Reply reply) override;
    void reportToUI(OnlineResultCode code, const OnlineBoss* boss);

    AdquireLockServiceDelegate* delegate;
};
