#include "engine/net/NetClient.h"

#include "engine/base/FrameScheduler.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kLargestReplyBytes = 16 << 20;
constexpr int kIdleWaitMs = 60'000;

NetClient* instance = nullptr;

struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    NetResponse response;
};

std::size_t appendToBody(char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestReplyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

void configure(Transfer& transfer, long connectSeconds, long readSeconds) {
    CURL* handle = transfer.handle.get();
    const NetRequest& request = transfer.response.request;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Or quitting would wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, readSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    if (request.method == NetRequest::Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

} // namespace

class NetClient::Worker {
public:
    explicit Worker(NetClient& owner) : client(owner) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        if (thread.joinable())
            thread.join();
        for (const auto& [handle, transfer] : active)
            curl_multi_remove_handle(multi, handle);
        curl_multi_cleanup(multi);
    }

    void start(const std::weak_ptr<Worker>& self) {
        thread = std::thread([this, self] { run(self); });
    }

    void add(std::shared_ptr<Transfer> transfer) {
        ++pending;
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

    std::size_t pending = 0; ///< Main thread only.

private:
    void run(const std::weak_ptr<Worker>& self) {
        while (!stopping) {
            takeWaiting();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count))
                complete(message->easy_handle, message->data.result, self);
            curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void takeWaiting() {
        const std::scoped_lock lock(mutex);
        for (const auto& transfer : std::exchange(waiting, {})) {
            curl_multi_add_handle(multi, transfer->handle.get());
            active[transfer->handle.get()] = transfer;
        }
    }

    void complete(CURL* handle, CURLcode result, const std::weak_ptr<Worker>& self) {
        auto transfer = std::move(active.extract(handle).mapped());
        transfer->response.succeeded = result == CURLE_OK;
        transfer->response.error = result == CURLE_OK ? "" : curl_easy_strerror(result);
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer->response.statusCode);
        curl_multi_remove_handle(multi, handle);
        transfer->handle.reset();
        FrameScheduler::getInstance()->post([self, transfer = std::move(transfer)] {
            const auto alive = self.lock();
            if (!alive)
                return;
            --alive->pending;
            if (const NetRequest::Callback& callback = transfer->response.request.callback)
                callback(alive->client, transfer->response);
        });
    }

    NetClient& client;
    CURLM* multi = nullptr;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> waiting;
    std::map<CURL*, std::shared_ptr<Transfer>> active; ///< The worker thread's own.
    std::thread thread;
};

NetClient::NetClient() : worker(std::make_shared<Worker>(*this)) {
    worker->start(worker);
}

NetClient::~NetClient() = default;

NetClient* NetClient::getInstance() {
    if (!instance)
        instance = new NetClient;
    return instance;
}

void NetClient::destroyInstance() {
    delete std::exchange(instance, nullptr);
}

void NetClient::send(NetRequest request) {
    auto transfer = std::make_shared<Transfer>();
    transfer->response.request = std::move(request);
    configure(*transfer, connectTimeoutSeconds, readTimeoutSeconds);
    worker->add(std::move(transfer));
}

std::size_t NetClient::pendingCount() const {
    return worker->pending;
}
