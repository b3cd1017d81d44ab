#pragma once

#include "Game/Online/Services/ServerService.h"

struct OnlineGroup;

class CreateGroupServiceDelegate {
public:
    /// The id is "" on any failure.
    virtual void didServiceCreateGroupFinish(const std::string& id) = 0;

protected:
    ~CreateGroupServiceDelegate() = default;
};

/// Has the server make a group and name its id.
class CreateGroupService final : public ServerService {
public:
    explicit CreateGroupService(CreateGroupServiceDelegate* owner) : delegate(owner) {}

    void sendRequest(const OnlineGroup& group, const OnlineBoss& boss);

private:
    void onRequestDoneCallback(Reply reply) override;

    CreateGroupServiceDelegate* delegate;
};
