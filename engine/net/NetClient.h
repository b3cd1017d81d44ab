#pragma once

#include <functional>
#include <memory>
#include <string>

class NetClient;
struct NetResponse;

struct NetRequest {
    enum class Method { Get, Post };
    using Callback = std::function<void(NetClient&, const NetResponse&)>;

    Method method = Method::Get;
    std::string url;
    std::string body; ///< Of a POST, sent as a form.
    std::string tag;  ///< The sender's own; it does not travel.
    Callback callback;
};

struct NetResponse {
    NetRequest request;
    bool succeeded = false; ///< A whole reply arrived, whatever its status.
    long statusCode = 0;
    std::string body;
    std::string error;
};

/// HTTP and HTTPS transfers, side by side on a thread of their own. Every operation is for the main thread.
class NetClient {
public:
    static NetClient* getInstance();
    /// Abandons the transfers under way without waiting for them; their callbacks never come.
    static void destroyInstance();

    NetClient();
    ~NetClient();

    /// The callback comes exactly once, on the main thread and in a later frame.
    void send(NetRequest request);
    /// Requests whose callback has not run yet.
    [[nodiscard]] std::size_t pendingCount() const;

    /// In seconds, for the requests sent from now on. The read limit covers the whole transfer.
    [[nodiscard]] int getConnectTimeout() const { return connectTimeoutSeconds; }
    void setConnectTimeout(int seconds) { connectTimeoutSeconds = seconds; }
    void setReadTimeout(int seconds) { readTimeoutSeconds = seconds; }

private:
    class Worker;

    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
    std::shared_ptr<Worker> worker;
};
