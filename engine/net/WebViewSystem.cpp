// WebViewSystem: polling the live web views.
#include "engine/net/WebViewSystem.h"

#include "engine/net/WebView.h"
#include "engine/net/detail/HelperReaper.h"

#include <algorithm>

namespace engine {

void WebViewSystem::Poll() {
    // A copy: a page-start callback may close or destroy views, or make new ones.
    const std::vector<WebView*> views = WebView::All();
    for (WebView* v : views) {
        const auto& live = WebView::All();
        if (std::find(live.begin(), live.end(), v) != live.end() && !v->closed()) v->Poll();
    }
    HelperReaper::Reap();
}

} // namespace engine
