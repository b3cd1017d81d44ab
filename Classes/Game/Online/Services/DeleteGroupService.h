#pragma once

#include "Game/Online/Services/ServerService.h"

class DeleteGroupServiceDelegate {
public:
    virtual void onDeleteGroupServiceDone(bool /*ok*/) {}

protected:
    ~DeleteGroupServiceDelegate() = default;
};

/// Deletes a group. One that the server does not have counts as deleted.
class DeleteGroupService final : public ServerService {
public:
    explicit DeleteGroupService(DeleteGroupServiceDelegate* owner) : delegate(owner) {}

    void sendRequest(const std::string& groupId);

private:
    void onRequestDoneCallback(Reply reply) override;

    DeleteGroupServiceDelegate* delegate;
};
