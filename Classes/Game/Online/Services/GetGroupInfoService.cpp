/*
 * Fetches a group's record and tracks the request's progress in status.
 */
#include "Game/Online/Services/GetGroupInfoService.h"

#include "Game/Online/PayloadCodec.h"

void GetGroupInfoService::sendRequest(const std::string& groupId) {
    // Set before sending, so that a reply can only ever move it on to Done.
    status = Status::Pending;
    send({"get_groupinfo", groupId, "/group/info"});
}

void GetGroupInfoService::cancelRequest() {
    status = Status::Done;
    cancel();
}

void GetGroupInfoService::onRequestDoneCallback(Reply reply) {
    status = Status::Done;
    const Variant& payload = valueAt(reply.members, "group_info");
    OnlineGroup group;
    // The checks run in this order, so only a string from a successful reply is decoded. The type
    // of group picks the decoder.
    const bool decoded = reply.code == OnlineResultCode::Success && payload.isString() &&
                         online::getOnlineDataFromJSONString(payload.toString(), group);
    if (delegate)
        delegate->onGetGroupInfoServiceDone(decoded ? &group : nullptr);
}
