// WebView: an embedded web page (the payment centre's pay page), with a desktop and a headless back end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One web page view. Create one with WebView::Create; the back end follows the run: a WebKitGTK window in
/// a helper process when the game has a window (HelperWebView), a page reader over HttpClient when it runs
/// headless (HeadlessWebView). Every notification comes on the main thread, in the frame's routine phase;
/// a world must exist while views live (WebViewSystem polls them).
class WebView {
public:
    /// Called for every page that starts loading, with the address the navigation asks for (a redirect
    /// is a new page start), before that page has loaded.
    using PageStarted = std::function<void(const std::string& url)>;

    virtual ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    /// A view for this run's mode (desktop helper window or headless reader); never null. Closing it, or
    /// destroying it, ends its window.
    static std::unique_ptr<WebView> Create();
    /// A desktop view whatever the run's mode: the WebKitGTK helper at `helperPath` ("" = the one beside
    /// the executable). Tests of the desktop back end use it under a display server.
    static std::unique_ptr<WebView> CreateDesktop(const std::string& helperPath = "");

    /// Sets the page-start callback (replacing any earlier one).
    void SetPageStarted(PageStarted callback) { m_pageStarted = std::move(callback); }
    /// Starts loading the address; the page-start callback hears of it.
    virtual void LoadUrl(const std::string& url) = 0;
    /// Shows the view (the desktop window appears; headless views only record it).
    virtual void Show() = 0;
    /// Closes the view; no callback comes after this returns.
    virtual void Close() = 0;

    /// Follows the link, or submits the form of the button, whose visible text is `text` (the scenario
    /// runner's `web click`); false when the current page has none.
    virtual bool Click(const std::string& text) = 0;
    /// The current address ("" before the first load).
    virtual std::string url() const = 0;
    /// The current page's title.
    virtual std::string title() const = 0;
    /// The current page's visible text, blanks collapsed.
    virtual std::string text() const = 0;
    /// True while a page is loading.
    virtual bool loading() const = 0;
    /// True between Show and Close.
    virtual bool visible() const = 0;
    /// True once Close was called (or the window was closed by the player).
    virtual bool closed() const = 0;
    /// The texts Click can act on in the current page: buttons first, then links.
    virtual std::vector<std::string> clickables() const = 0;
    /// Moves loading on; WebViewSystem calls it every frame in the routine phase.
    virtual void Poll() = 0;
    /// Waits up to `milliseconds` of real time for the back end to have news, then polls (tests and tools
    /// that run no frames use it as their loop).
    virtual void WaitAndPoll(int milliseconds) = 0;

    /// The view shown last and not yet closed, or nullptr (the scenario runner's `web` commands act on it).
    static WebView* Current();
    /// Every view alive, oldest first.
    static const std::vector<WebView*>& All();

protected:
    WebView();
    /// Back ends call this for every page start. It returns false when the callback closed or destroyed the
    /// view, and then the back end must not touch its members again.
    bool NotifyPageStarted(const std::string& url);
    /// Back ends call this from Show and Close to keep Current() right.
    void MarkShown(bool shown);

private:
    PageStarted m_pageStarted;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // false once destroyed
};

} // namespace engine
