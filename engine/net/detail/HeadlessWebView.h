// HeadlessWebView: the web view of headless runs, reading pages through HttpClient and following their links.
#pragma once

#include "engine/net/detail/HtmlPage.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/WebView.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Loads pages with the engine's HTTP client (same certificate checks and CA setting), follows redirects
/// itself so every address is a page start, and acts on pages as a reader would: Click follows a link or
/// submits a form (GET as a query, POST as a form body). No scripts run. Everything happens in the frame's
/// routine phase (WebViewSystem polls it): a navigation asked for is reported as a page start at the next
/// poll and its request sent then; a redirect's start is reported in the poll its answer came in; a page is
/// in two or three frames after it was asked for.
class HeadlessWebView : public WebView {
public:
    /// Most redirects followed for one navigation before it counts as failed.
    static constexpr int kMaxRedirects = 10;

    HeadlessWebView();
    ~HeadlessWebView() override;

    void LoadUrl(const std::string& url) override;
    void Show() override;
    void Close() override;
    bool Click(const std::string& text) override;
    std::string url() const override { return m_url; }
    std::string title() const override { return m_page.title(); }
    std::string text() const override { return m_page.text(); }
    bool loading() const override { return m_startDue || m_pending.has_value(); }
    bool visible() const override { return m_visible; }
    bool closed() const override { return m_closed; }
    std::vector<std::string> clickables() const override;

    /// Finishes a load whose answer is in (called each frame by WebViewSystem).
    void Poll() override;
    /// Lets the HTTP client wait up to `milliseconds` for the page, then polls.
    void WaitAndPoll(int milliseconds) override;

private:
    /// Makes the navigation the pending one; its start is reported (and its request sent) at the next poll.
    void Navigate(const std::string& method, const std::string& url, const std::string& body, int redirects);
    void Send();
    /// Takes in a finished answer: a redirect becomes the next navigation, anything else the page.
    void Finish();

    std::optional<HttpExchange> m_pending;
    std::string m_pendingUrl;
    std::string m_pendingMethod;
    std::string m_pendingBody;
    int m_redirects = 0;
    bool m_startDue = false;
    std::string m_url;
    HtmlPage m_page;
    bool m_visible = false;
    bool m_closed = false;
};

} // namespace engine
