#pragma once

#include "Game/Online/Services/ServerService.h"

struct OnlineGroup;

class GetGroupInfoServiceDelegate {
public:
    /// The group is null on any failure.
    virtual void onGetGroupInfoServiceDone(const OnlineGroup* group) = 0;

protected:
    ~GetGroupInfoServiceDelegate() = default;
};

/// Reads a group.
class GetGroupInfoService final : public ServerService {
public:
    enum class Status { Idle, Pending, Done };

    explicit GetGroupInfoService(GetGroupInfoServiceDelegate* owner) : delegate(owner) {}

    void sendRequest(const std::string& groupId);
    void cancelRequest();
    /// Already Done while the delegate runs, and after a cancel.
    [[nodiscard]] Status getStatus() const { return status; }

private:
    void onRequestDoneCallback(Reply reply) override;

    GetGroupInfoServiceDelegate* delegate;
    Status status = Status::Idle;
};
