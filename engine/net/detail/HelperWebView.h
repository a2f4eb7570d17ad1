// HelperWebView: the desktop web view, a WebKitGTK window in the helper process trezmo-webview.
#pragma once

#include "engine/net/WebView.h"

#include <string>
#include <vector>

namespace engine {

/// Talks to `trezmo-webview` over two pipes, one line a message (nothing secret goes on its command line:
/// addresses and the CA file travel on the pipe). To the helper: "ca PATH", "load URL", "show", "click TEXT",
/// "close". From it: "started URL" for every page start (the address the navigation policy decision asks
/// for, so a "return" address is seen before it loads), "page JSON" ({"url","title","text","clickables"})
/// when a page has loaded, "closed" when its window was closed, "error TEXT". The CA file of the setting
/// "http.caFile" is sent first: the helper trusts a certificate it verifies against that CA for its host,
/// and WebKit's own checks stay on for everything else.
class HelperWebView : public WebView {
public:
    /// Starts the helper at `helperPath`; on failure the view is closed at once and the reason logged.
    explicit HelperWebView(const std::string& helperPath);
    ~HelperWebView() override;

    /// The helper beside the running executable.
    static std::string DefaultHelperPath();

    void LoadUrl(const std::string& url) override;
    void Show() override;
    void Close() override;
    bool Click(const std::string& text) override;
    std::string url() const override { return m_url; }
    std::string title() const override { return m_title; }
    std::string text() const override { return m_text; }
    bool loading() const override { return m_loading; }
    bool visible() const override { return m_visible; }
    bool closed() const override { return m_closed; }
    std::vector<std::string> clickables() const override { return m_clickables; }

    /// Reads what the helper said and reports it (called each frame by WebViewSystem); never blocks.
    void Poll() override;
    /// Waits up to `milliseconds` for the helper to say something, then polls.
    void WaitAndPoll(int milliseconds) override;
    /// True while the helper process runs.
    bool helperRunning() const { return m_pid > 0; }

private:
    void Send(const std::string& line);
    /// Acts on one line; false when the view was closed or destroyed by it.
    bool Handle(const std::string& line);
    void EndHelper();

    int m_pid = -1;
    int m_toHelper = -1;
    int m_fromHelper = -1;
    std::string m_buffer;
    std::string m_url;
    std::string m_title;
    std::string m_text;
    std::vector<std::string> m_clickables;
    bool m_loading = false;
    bool m_visible = false;
    bool m_closed = false;
};

} // namespace engine
