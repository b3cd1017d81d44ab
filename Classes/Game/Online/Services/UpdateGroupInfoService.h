#pragma once

#include "Game/Online/Services/ServerService.h"

struct OnlineGroup;

class UpdateGroupInfoDelegate {
public:
    /// The version is the one that the server now has, or 0 when it named none.
    virtual void onUpdateGroupInfoDone(bool ok, std::uint64_t version) = 0;

protected:
    ~UpdateGroupInfoDelegate() = default;
};

/// Writes a group. When the server calls its version stale, the stored group is read again in the background.
class UpdateGroupInfoService final : public ServerService {
public:
    explicit UpdateGroupInfoService(UpdateGroupInfoDelegate* owner) : delegate(owner) {}

    void sendRequest(const OnlineGroup& group, const std::string& groupId);
    /// Whether the last write failed because the server has no such group.
    [[nodiscard]] bool wasGroupMissing() const { return groupMissing; }

private:
    void onRequestDoneCallback(Reply reply) override;

    UpdateGroupInfoDelegate* delegate;
    bool groupMissing = false;
};
