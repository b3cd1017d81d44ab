#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Variant.h"
#include "engine/net/NetClient.h"

#include <map>

class RequestDataBuilder;

/// The one way to the server. It answers each request exactly once, by its reply or by a time-out, unless it is
/// cancelled. A tag has one request at a time: another one is still sent, but never answered.
class ServicesManager : public Singleton<ServicesManager> {
public:
    /// Gets the parsed reply, or none on any failure, and the response, which is null after a time-out.
    /// The tag is free again by then.
    using Callback = std::function<void(const Variant&, const NetResponse*)>;
    static constexpr int kTimeOutSeconds = 5;

    void sendPostRequest(const std::string& tag, Callback callback, const std::string& url,
                         const RequestDataBuilder& builder);
    /// Callback and builder may be absent.
    void sendGetRequest(const std::string& tag, Callback callback, const std::string& url,
                        const RequestDataBuilder* builder);
    /// The transfer goes on, but its reply is dropped. False when nothing was pending under the tag.
    bool cancelRequest(const std::string& tag);

private:
    friend Singleton;

    struct Pending {
        unsigned number = 0; ///< Tells this request from earlier ones under its tag.
        Callback callback;
    };

    ServicesManager();
    ~ServicesManager();

    /// Numbers a request, starts waiting for it, and returns its completion callback.
    NetRequest::Callback expectReply(const std::string& tag, Callback callback);
    void makeTimeOutAction(const std::string& tag, unsigned number);
    void timeOutRequestCallback(const std::string& tag, unsigned number);
    void onHttpRequestDoneCallback(unsigned number, const NetResponse& response);
    void handleResponseData(const std::string& tag, unsigned number, const NetResponse* response);

    std::map<std::string, Pending> pending;
    unsigned lastNumber = 1;
    /// Transfers can outlast the manager; their completions hold this weakly.
    std::shared_ptr<ServicesManager*> self = std::make_shared<ServicesManager*>(this);
};
