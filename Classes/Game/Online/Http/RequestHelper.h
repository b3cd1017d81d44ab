#pragma once

#include "engine/net/NetClient.h"

#include <string_view>

/// Hands requests to the NetClient. Bodies are never logged.
class RequestHelper {
public:
    static void sendRequest(std::string body, NetRequest::Method method, const std::string& url,
                            NetRequest::Callback callback, const std::string& tag);
    static void sendGetRequest(std::string body, const std::string& url, NetRequest::Callback callback,
                               const std::string& tag);
    static void sendPostRequest(std::string body, const std::string& url, NetRequest::Callback callback,
                                const std::string& tag);

    [[nodiscard]] static std::string normalizeURL(std::string_view url) { return replaceSpace(url); }
    /// Each space becomes "%20".
    [[nodiscard]] static std::string replaceSpace(std::string_view text);
    /// Joins the two with one "/", and drops a "/" at the end of the path.
    [[nodiscard]] static std::string buildURL(std::string_view host, std::string_view path);
};
