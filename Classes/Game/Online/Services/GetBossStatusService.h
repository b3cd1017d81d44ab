/*
 * Declares the request that reads a group's boss, and the delegate that receives it.
 */
#pragma once

#include "Game/Online/Services/ServerService.h"

struct OnlineGroup;

class GetBossStatusServiceDelegate {
public:
    /// The boss is null on any failure.
    virtual void didServiceGetBossStatusFinish(const OnlineBoss* /*boss*/, OnlineResultCode /*code*/) {}

protected:
    // Protected and not virtual, so nobody can delete a delegate through this interface.
    ~GetBossStatusServiceDelegate() = default;
};

/// Reads a group's boss.
class GetBossStatusService final : public ServerService {
public:
    explicit GetBossStatusService(GetBossStatusServiceDelegate* owner) : delegate(owner) {}

    void sendRequest(const OnlineGroup& group);

private:
    void onRequestDoneCallback(Reply reply) override;
    void reportToUI(const OnlineBoss* boss, OnlineResultCode code);

    // Not owned. It must stay valid while a request is pending.
    GetBossStatusServiceDelegate* delegate;
};
