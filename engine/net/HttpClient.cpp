// HttpClient: libcurl multi transfers, their certificate checks and time-outs, and the frame's poll.
#include "engine/net/HttpClient.h"

#include "engine/loop/World.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Sends HTTP requests through one libcurl multi handle and moves them on from the frame's poll, on
// the calling thread. Send fills a Transfer, stores it in the map by its curl handle and performs
// at once; curl's callbacks then write the body and headers into the shared exchange state.
// Perform drops aborted transfers, lets curl work, and passes each finished one to Finish, which
// sets the result and frees the handle. A transfer leaves the map just once, through Finish or
// Drop, and both set done last.
constexpr double kDefaultTimeoutSeconds = 30.0;

void GlobalInit() {
    // Runs once per process, however many clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// The address as a log may show it: scheme, host and path. The query can carry signed values, so it stays out.
std::string LoggableAddress(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// What one curl handle needs while it runs. Curl keeps raw pointers into this object, so it must
// stay at one address and outlive the handle. The map holds it by unique_ptr, so a rehash does not
// move it.
struct Transfer {
    std::shared_ptr<HttpExchange::State> state;
    std::string method;
    std::string url;
    std::string body;   // kept alive: curl reads POSTFIELDS from it without copying
    std::string caFile; // extra trusted authorities for this transfer
    // Owned by hand: Finish and Drop free the list, as no destructor does.
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Appends one piece of the body; curl may call it many times for one answer. It returns the full
// byte count, because any other number makes curl fail the transfer with a write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->state->result.text.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Curl's header data is not zero-terminated, so the length sets the end.
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        t->state->headers.clear(); // a new answer (after a 100 Continue) starts its own headers
        return size * count;
    }
    const size_t colon = line.find(':');
    // The blank line that closes the headers has no colon and is skipped here.
    if (colon == std::string::npos) return size * count;
    std::string name = line.substr(0, colon);
    // HttpExchange::header compares against lower-case names. "Content-Type: text/html" is stored
    // as "content-type" and "text/html".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t start = colon + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    t->state->headers.emplace_back(std::move(name), line.substr(start));
    return size * count;
}

/// Adds the configured CA file to the store curl built from the system's authorities; it never replaces them.
CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
    const auto* t = static_cast<const Transfer*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    // An unreadable file adds nothing: the system's authorities still decide, so the local centre is refused.
    if (!store || X509_STORE_load_locations(store, t->caFile.c_str(), nullptr) != 1)
        Log::Errorf("HTTP: the CA file {} could not be read; only the system's authorities are trusted", t->caFile);
    // Any other code would end the transfer; this one lets the handshake go on even when the file
    // was not loaded.
    return CURLE_OK;
}

// Takes the request's own value first, then the setting, then the default. A request of 0 with a
// setting of -1 gives 30 seconds.
double TimeoutSeconds(double requested) {
    if (requested > 0) return requested;
    const float setting = Settings::GetFloat("http.timeoutSeconds", static_cast<float>(kDefaultTimeoutSeconds));
    return setting > 0 ? setting : kDefaultTimeoutSeconds;
}

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

    // Turns curl's verdict into the exchange's result and releases the transfer. A handle that is
    // not in the map is ignored.
    void Finish(CURL* easy, CURLcode code) {
        auto it = transfers.find(easy);
        if (it == transfers.end()) return;
        // Taken out of the map but kept until the function returns, so the error buffer and body
        // outlive curl_easy_cleanup.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers.erase(it);
        curl_multi_remove_handle(multi, easy);
        HttpResult& r = t->state->result;
        if (code != CURLE_OK) {
            r.isNetworkError = true;
            r.error = curl_easy_strerror(code);
            // The buffer starts zeroed, so a first byte other than zero means curl wrote a more
            // exact reason.
            if (t->errorBuffer[0]) r.error += std::string(": ") + t->errorBuffer;
            long status = 0;
            // A transfer can break after its status line, for example by timing out in the body;
            // the status is then kept beside the network error.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = status;
            Log::Warningf("HTTP {} {} failed: {}", t->method, LoggableAddress(t->url), r.error);
        } else {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
            if (r.status >= 400) {
                r.isHttpError = true;
                r.error = "HTTP " + std::to_string(r.status);
                Log::Warningf("HTTP {} {} answered {}", t->method, LoggableAddress(t->url), r.status);
            }
        }
        curl_slist_free_all(t->headers);
        curl_easy_cleanup(easy);
        t->state->done = true;
    }

    // Ends a transfer before curl has finished it, as a network error with the given reason. Text
    // and headers received so far stay in the state.
    void Drop(CURL* easy, const std::string& why) {
        auto it = transfers.find(easy);
        if (it == transfers.end()) return;
        it->second->state->result.isNetworkError = true;
        it->second->state->result.error = why;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers.erase(it);
        curl_multi_remove_handle(multi, easy);
        curl_slist_free_all(t->headers);
        curl_easy_cleanup(easy);
        t->state->done = true;
    }

    void Perform() {
        // Handles are gathered first because Drop erases from the map, which would invalidate the
        // loop's iterator.
        std::vector<CURL*> aborted;
        for (const auto& [easy, t] : transfers)
            if (t->state->abortRequested) aborted.push_back(easy);
        for (CURL* easy : aborted) Drop(easy, "aborted");
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        // The message is only valid until its handle leaves the multi handle. Finish therefore
        // gets the handle and code by value, and msg is not read afterwards.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
    }
};

HttpClient::HttpClient() : m_impl(std::make_unique<Impl>()) {
    // Must come before curl_multi_init, which needs the library set up.
    GlobalInit();
    m_impl->multi = curl_multi_init();
    // Without a world, as in a plain tool, Poll does not wait.
    m_waitsInPoll = World::Exists() && World::Get().config().headless;
}

HttpClient::~HttpClient() {
    // Easy handles must be detached and freed before the multi handle goes. Exchange handles still
    // held elsewhere own their state and see it done.
    AbortAll();
    curl_multi_cleanup(m_impl->multi);
}

HttpClient& HttpClient::Current() { return World::Get().GetSubsystem<HttpClient>(); }

HttpExchange HttpClient::Send(HttpRequest request) {
    const std::string scheme = Url::Scheme(request.url);
    if (scheme != "https" && scheme != "http") {
        Log::Errorf("HTTP: refusing to send to \"{}\" (only http and https addresses)", LoggableAddress(request.url));
        HttpResult refused;
        refused.isNetworkError = true;
        refused.error = "unsupported address";
        HttpExchange exchange = HttpExchange::Finished(std::move(refused));
        // Runs while request.url is still whole; refused requests also enter the history.
        Remember(request.method, request.url, exchange);
        return exchange;
    }
    auto t = std::make_unique<Transfer>();
    t->state = std::make_shared<HttpExchange::State>();
    t->method = request.method;
    // Only the address and body are moved out; the request's headers and time-out are still read
    // below.
    t->url = std::move(request.url);
    t->body = std::move(request.body);
    t->caFile = Settings::GetString("http.caFile", "");
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    // Repeats the scheme rule inside curl itself.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which could disturb the rest of the
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // No shared authority store between transfers: the CA file added to one must not linger in the next.
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    if (!t->caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, t.get());
    }
    // Curl takes milliseconds for the whole exchange, so 30 seconds becomes 30000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeoutSeconds(request.timeoutSeconds) * 1000.0));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    if (t->method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Other methods use the POST machinery for the body and only replace the method word.
        // Unless the request names a Content-Type, curl adds the one for form data.
        if (t->method == "POST") curl_easy_setopt(easy, CURLOPT_POST, 1L);
        else curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t->method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.data());
        // The explicit size lets a body hold zero bytes; otherwise curl would measure it with
        // strlen.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    }
    for (const auto& [name, value] : request.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // Bodies go at once: waiting for "100 Continue" would only add a round trip.
    t->headers = curl_slist_append(t->headers, "Expect:");
    // Curl does not copy this list, so it is freed only when the transfer ends.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    // Takes its share of the state before t is moved into the map.
    HttpExchange exchange(t->state);
    Remember(t->method, t->url, exchange);
    // Must be in the map before Perform, since a transfer that fails at once is looked up there by
    // Finish.
    m_impl->transfers.emplace(easy, std::move(t));
    curl_multi_add_handle(m_impl->multi, easy);
    // Starts the request now instead of at the next poll, so the returned exchange may already be
    // done.
    m_impl->Perform();
    return exchange;
}

HttpExchange HttpClient::Post(const std::string& url, std::string body,
                              std::vector<std::pair<std::string, std::string>> headers) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers = std::move(headers);
    r.body = std::move(body);
    return Send(std::move(r));
}

HttpExchange HttpClient::Get(const std::string& url, std::vector<std::pair<std::string, std::string>> headers) {
    HttpRequest r;
    r.url = url;
    r.headers = std::move(headers);
    return Send(std::move(r));
}

void HttpClient::Poll() {
    // An idle client returns here, so a headless frame with nothing in flight does not wait.
    if (m_impl->transfers.empty()) return;
    if (m_waitsInPoll) PollFor(m_headlessWait);
    else m_impl->Perform();
}

void HttpClient::PollFor(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // Runs before the deadline is checked, so a wait of 0 still moves the transfers on once.
    m_impl->Perform();
    while (!m_impl->transfers.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        // Returns early on socket activity and otherwise sleeps for at most 50 ms: with 1000 ms
        // left it asks for 50, with 30 left for 30.
        curl_multi_poll(m_impl->multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), nullptr);
        m_impl->Perform();
    }
}

void HttpClient::Remember(const std::string& method, const std::string& url, const HttpExchange& exchange) {
    // The record shares the exchange's state, so an entry made at sending later shows the answer.
    // It also keeps the body in memory until the entry falls off the front.
    m_history.push_back(Record{method, LoggableAddress(url), exchange.state()});
    if (m_history.size() > kHistoryLength) m_history.pop_front();
}

std::size_t HttpClient::inFlight() const { return m_impl->transfers.size(); }

// Ends the exchanges right away, unlike HttpExchange::Abort, which waits for the next Perform.
// Handles are copied first because Drop changes the map.
void HttpClient::AbortAll() {
    std::vector<CURL*> all;
    for (const auto& [easy, t] : m_impl->transfers) all.push_back(easy);
    for (CURL* easy : all) m_impl->Drop(easy, "aborted");
}

} // namespace engine
