/*
 * Sends requests and matches their outcomes to the callbacks waiting in the pending map, keyed by
 * tag. expectReply registers a callback under a fresh number and starts a timer. The reply and the
 * timer both lead to handleResponseData, where the first to arrive removes the entry, so the other
 * finds nothing to answer.
 */
#include "Game/Online/Http/ServicesManager.h"

#include "Game/Online/Http/RequestDataBuilder.h"
#include "Game/Online/Http/RequestHelper.h"
#include "Game/Online/Http/ResponseHelper.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"

ServicesManager::ServicesManager() {
    NetClient& client = *NetClient::getInstance();
    DebugLog("default = %d", client.getConnectTimeout());
    client.setReadTimeout(kTimeOutSeconds);
    client.setConnectTimeout(kTimeOutSeconds);
}

ServicesManager::~ServicesManager() {
    // The scheduled time-outs capture this manager by raw pointer, so they must not outlive it.
    FrameScheduler::getInstance()->unscheduleAll(this);
}

void ServicesManager::sendPostRequest(const std::string& tag, Callback callback, const std::string& url,
                                      const RequestDataBuilder& builder) {
    RequestHelper::sendPostRequest(builder.getData(), url, expectReply(tag, std::move(callback)), tag);
}

void ServicesManager::sendGetRequest(const std::string& tag, Callback callback, const std::string& url,
                                     const RequestDataBuilder* builder) {
    RequestHelper::sendGetRequest(builder ? builder->getData() : "", url, expectReply(tag, std::move(callback)), tag);
}

bool ServicesManager::cancelRequest(const std::string& tag) {
    FrameScheduler::getInstance()->unschedule(this, tag);
    return pending.erase(tag) > 0;
}

NetRequest::Callback ServicesManager::expectReply(const std::string& tag, Callback callback) {
    // A number is used up even if nothing gets registered. A request without a callback, or under
    // a busy tag, thus carries a number that matches no entry, and its reply is dropped.
    const unsigned number = ++lastNumber;
    // try_emplace leaves an entry that is already waiting untouched, and the refused request
    // starts no timer.
    if (callback && pending.try_emplace(tag, Pending{number, std::move(callback)}).second)
        makeTimeOutAction(tag, number);
    // The shared pointer dies with the manager, so a completion that comes later fails to lock and
    // does nothing.
    return [weakSelf = std::weak_ptr(self), number](NetClient&, const NetResponse& response) {
        if (const auto manager = weakSelf.lock())
            (*manager)->onHttpRequestDoneCallback(number, response);
    };
}

void ServicesManager::makeTimeOutAction(const std::string& tag, unsigned number) {
    FrameScheduler::getInstance()->schedule(this, tag, kTimeOutSeconds,
                                            [this, tag, number](float) { timeOutRequestCallback(tag, number); });
}

void ServicesManager::timeOutRequestCallback(const std::string& tag, unsigned number) {
    handleResponseData(tag, number, nullptr);
}

void ServicesManager::onHttpRequestDoneCallback(unsigned number, const NetResponse& response) {
    handleResponseData(response.request.tag, number, &response);
}

void ServicesManager::handleResponseData(const std::string& tag, unsigned number, const NetResponse* response) {
    const auto found = pending.find(tag);
    // The tag alone is not enough. If request 2 times out and its tag is reused by request 3, the
    // late reply to 2 finds the entry of 3 and must not answer it.
    if (found == pending.end() || found->second.number != number)
        return;
    // Moved out first, since cancelRequest erases the entry that holds it. With the tag freed
    // before the call, the callback can send again under the same tag.
    const Callback callback = std::move(found->second.callback);
    cancelRequest(tag);
    callback(ResponseHelper::dumpData(response), response);
}
