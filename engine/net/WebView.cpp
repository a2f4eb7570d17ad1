// WebView: the registry of live views, the back end chosen by the run's mode, and page-start delivery.
#include "engine/net/WebView.h"

#include "engine/app/Application.h"
#include "engine/loop/World.h"
#include "engine/net/detail/HeadlessWebView.h"
#include "engine/net/detail/HelperWebView.h"
#include "engine/net/WebViewSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps the views alive in one list, in order of creation, and the shown ones in a second, and
// picks a back end by whether the run is headless. Constructor and destructor maintain the first
// list, while the back ends reach the second through MarkShown. Page starts pass through
// NotifyPageStarted, whose result tells the back end whether it may go on.
std::vector<WebView*>& Live() {
    static std::vector<WebView*> views;
    return views;
}

std::vector<WebView*>& Shown() {
    static std::vector<WebView*> views;
    return views;
}

} // namespace

WebView::WebView() {
    Live().push_back(this);
    if (World::Exists()) World::Get().GetSubsystem<WebViewSystem>();
}

WebView::~WebView() {
    *m_alive = false;
    std::erase(Live(), this);
    std::erase(Shown(), this);
}

std::unique_ptr<WebView> WebView::Create() {
    if (Application::isHeadless()) return std::make_unique<HeadlessWebView>();
    return std::make_unique<HelperWebView>(HelperWebView::DefaultHelperPath());
}

std::unique_ptr<WebView> WebView::CreateDesktop(const std::string& helperPath) {
    return std::make_unique<HelperWebView>(helperPath.empty() ? HelperWebView::DefaultHelperPath() : helperPath);
}

WebView* WebView::Current() { return Shown().empty() ? nullptr : Shown().back(); }

const std::vector<WebView*>& WebView::All() { return Live(); }

bool WebView::NotifyPageStarted(const std::string& url) {
    if (!m_pageStarted) return true;
    // Copies: the callback may replace itself, close this view or destroy it.
    const PageStarted callback = m_pageStarted;
    const std::shared_ptr<bool> alive = m_alive;
    callback(url);
    // The flag is tested first: once the view is destroyed, calling closed() on it would be
    // undefined.
    return *alive && !closed();
}

void WebView::MarkShown(bool shown) {
    // Erasing first prevents duplicates and moves the view last: with A, B shown, showing A again
    // gives B, A.
    std::erase(Shown(), this);
    if (shown) Shown().push_back(this);
}

} // namespace engine
