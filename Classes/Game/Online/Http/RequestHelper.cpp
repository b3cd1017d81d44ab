/*
 * Builds a NetRequest from its parts and passes it to the NetClient, which reports back through
 * the callback. The GET and POST variants differ in the method alone and both end in sendRequest,
 * where the URL has its spaces replaced. buildURL is a separate step for callers who have a host
 * and a path.
 */
#include "Game/Online/Http/RequestHelper.h"

#include "engine/base/Log.h"

namespace {

// The result is a view into the argument, so it must not outlive that text. One slash goes at
// most: "a//" becomes "a/".
std::string_view withoutTrailingSlash(std::string_view text) {
    return text.ends_with('/') ? text.substr(0, text.size() - 1) : text;
}

} // namespace

void RequestHelper::sendRequest(std::string body, NetRequest::Method method, const std::string& url,
                                NetRequest::Callback callback, const std::string& tag) {
    // The body is still sent with the GET; this is a warning and stops nothing.
    if (method == NetRequest::Method::Get && !body.empty())
        DebugLog("%s : %s", "sendRequest", "WARNING: have post data, should use POST instead of GET");
    NetRequest request{method, normalizeURL(url), std::move(body), tag, std::move(callback)};
    // Logged before the send, because the request is moved away there.
    DebugLog("Request: %s, tag: %s", request.url.c_str(), tag.c_str());
    NetClient::getInstance()->send(std::move(request));
}

void RequestHelper::sendGetRequest(std::string body, const std::string& url, NetRequest::Callback callback,
                                   const std::string& tag) {
    sendRequest(std::move(body), NetRequest::Method::Get, url, std::move(callback), tag);
}

void RequestHelper::sendPostRequest(std::string body, const std::string& url, NetRequest::Callback callback,
                                    const std::string& tag) {
    sendRequest(std::move(body), NetRequest::Method::Post, url, std::move(callback), tag);
}

std::string RequestHelper::replaceSpace(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character == ' ')
            result += "%20";
        else
            result += character;
    }
    return result;
}

// "host/" and "/a/b/" give "host/a/b". An empty path gives "host/", since the joining slash is
// added regardless.
std::string RequestHelper::buildURL(std::string_view host, std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    return std::string(withoutTrailingSlash(host)).append("/").append(withoutTrailingSlash(path));
}
