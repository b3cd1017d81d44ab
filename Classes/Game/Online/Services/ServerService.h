#pragma once

#include "Game/Online/Http/RequestDataBuilder.h"
#include "Game/Online/OnlineResultCode.h"

#include <cstdint>
#include <optional>

struct OnlineBoss;

/// What the services share: signing and posting a request, and opening its reply.
///
/// A service waits for one request at a time; a new one takes the place of the old, and destroying the service cancels
/// it. The outcome goes to a delegate, which may be null and may destroy the service inside that call. Records handed
/// to a delegate last for the call only.
class ServerService {
public:
    ServerService(const ServerService&) = delete;
    ServerService& operator=(const ServerService&) = delete;

protected:
    struct Request {
        std::string tag;       ///< Made unique to this service object before it is used.
        std::string groupId;   ///< Goes into the path and opens the signed text.
        std::string operation; ///< The path after the group's id.
        RequestDataBuilder fields = {};
        std::vector<std::string> signedValues = {};

        /// A field that is signed as it stands.
        void pushSigned(const std::string& name, const std::string& value);
        void pushVersion(const std::string& name, std::uint64_t version);
    };

    struct Reply {
        OnlineResultCode code;
        VariantMap members;

        /// The payload under "status". Without a good one the code becomes NoValidResponse.
        [[nodiscard]] std::optional<OnlineBoss> takeBoss();
    };

    ServerService();
    virtual ~ServerService();

    void send(Request request);
    void sendTo(const std::string& path, Request request);
    void cancel();

    virtual void onRequestDoneCallback(Reply reply) = 0;

private:
    unsigned serial;
    std::string pendingTag; ///< Empty while no request is out.
};
