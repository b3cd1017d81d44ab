#pragma once

#include "Game/Online/Services/ServerService.h"

class UpdateStatusServiceDelegate {
public:
    virtual void didServiceUpdateStatusFinish(OnlineResultCode code) = 0;

protected:
    ~UpdateStatusServiceDelegate() = default;
};

/// Writes the stored boss to the server, then stores and saves the one that comes back.
class UpdateStatusService final : public ServerService {
public:
    explicit UpdateStatusService(UpdateStatusServiceDelegate* owner) : delegate(owner) {}

    void sendRequest();

private:
    void onRequestDoneCallback(Reply reply) override;
    void reportToUI(OnlineResultCode code);

    UpdateStatusServiceDelegate* delegate;
};
