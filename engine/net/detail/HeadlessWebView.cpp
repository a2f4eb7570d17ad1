// HeadlessWebView: navigation over HttpClient, redirects as page starts, and clicks on links and form buttons.
#include "engine/net/detail/HeadlessWebView.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace engine {

// Turns each navigation into a pending request that moves on only when polled. LoadUrl, Click and
// redirects all go through Navigate, which just records the request and marks its start as due;
// Poll then reports the start, sends the request, and in a later poll passes the answer to Finish.
// Until Finish stores a new page, m_url and m_page still describe the former one, while the
// m_pending fields describe the navigation under way.
HeadlessWebView::HeadlessWebView() = default;

HeadlessWebView::~HeadlessWebView() {
    if (m_pending) m_pending->Abort();
}

void HeadlessWebView::LoadUrl(const std::string& url) {
    if (m_closed) return;
    Navigate("GET", url, "", 0);
}

void HeadlessWebView::Show() {
    if (m_closed) return;
    m_visible = true;
    MarkShown(true);
}

void HeadlessWebView::Close() {
    if (m_closed) return;
    m_closed = true;
    m_visible = false;
    if (m_pending) m_pending->Abort();
    m_pending.reset();
    // A start still due is dropped too, so a WaitAndPoll after closing reports and sends nothing.
    m_startDue = false;
    MarkShown(false);
}

void HeadlessWebView::Navigate(const std::string& method, const std::string& url, const std::string& body, int redirects) {
    if (m_pending) m_pending->Abort(); // a new navigation replaces one still loading
    m_pending.reset();
    m_pendingUrl = url;
    m_pendingMethod = method;
    m_pendingBody = body;
    m_redirects = redirects;
    m_startDue = true; // reported, then sent, in the routine phase, as the desktop view reports its decisions
}

void HeadlessWebView::Send() {
    HttpRequest r;
    r.method = m_pendingMethod;
    r.url = m_pendingUrl;
    r.headers = {{"Accept", "text/html"}};
    if (r.method == "POST") {
        r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        r.body = m_pendingBody;
    }
    m_pending = HttpClient::Current().Send(std::move(r));
}

void HeadlessWebView::Poll() {
    // The answer is handled before the start: a redirect found by Finish sets m_startDue, so it is
    // reported and sent in this same poll.
    if (m_pending && m_pending->IsDone()) Finish();
    if (m_startDue) {
        m_startDue = false;
        if (!NotifyPageStarted(m_pendingUrl)) return; // the page start ended the view
        Send();
    }
}

void HeadlessWebView::Finish() {
    const HttpExchange done = *m_pending;
    // Emptied before the answer is judged, so Navigate finds nothing to abort and loading() is
    // false once a page is in.
    m_pending.reset();
    const HttpResult& r = done.result();
    const std::string location = done.header("location");
    if (!r.isNetworkError && r.status >= 300 && r.status < 400 && !location.empty()) {
        // The count starts at 0 and grows by one a redirect, so ten are followed; an eleventh
        // leaves m_url and m_page unchanged.
        if (m_redirects >= kMaxRedirects) {
            Log::Warningf("Web view: more than {} redirects; the page is left as it is", kMaxRedirects);
            return;
        }
        // A relative location counts from the address just requested, as m_url still names the
        // former page.
        const std::string next = Url::Resolve(m_pendingUrl, location);
        // 307 and 308 repeat the request as it was; the others become a GET (as browsers do after a form post).
        const bool keep = r.status == 307 || r.status == 308;
        Navigate(keep ? m_pendingMethod : "GET", next, keep ? m_pendingBody : "", m_redirects + 1);
        return;
    }
    // Set before the error check, so a failed load also becomes the current address.
    m_url = m_pendingUrl;
    if (r.isNetworkError) {
        // The query is cut off to keep its values out of the log; without a "?" the whole address
        // is logged.
        Log::Warningf("Web view: {} could not be loaded ({})", m_url.substr(0, m_url.find('?')), r.error);
        m_page = HtmlPage::Parse("<title>Page not loaded</title><p>The page could not be loaded.</p>");
        return;
    }
    // Other statuses end here as well, so the body of a 404 answer becomes the page.
    m_page = HtmlPage::Parse(r.text);
}

void HeadlessWebView::WaitAndPoll(int milliseconds) {
    Poll(); // a page start due is reported and its request sent first
    if (m_pending) HttpClient::Current().PollFor(milliseconds);
    Poll();
}

std::vector<std::string> HeadlessWebView::clickables() const {
    std::vector<std::string> out;
    for (const auto& b : m_page.buttons()) out.push_back(b.text);
    for (const auto& l : m_page.links()) out.push_back(l.text);
    return out;
}

bool HeadlessWebView::Click(const std::string& text) {
    if (m_closed || loading()) return false;
    for (const HtmlPage::Button& b : m_page.buttons()) {
        // A button outside a form is passed over, and the search goes on to later buttons and then
        // links with the same text.
        if (b.text != text || b.form < 0) continue;
        const HtmlPage::Form& form = m_page.forms()[static_cast<size_t>(b.form)];
        auto fields = form.fields;
        // Only the pressed button adds its name and value, which tells the server which one was
        // used.
        if (!b.name.empty()) fields.emplace_back(b.name, b.value);
        const std::string target = Url::Resolve(m_url, form.action);
        const std::string data = Url::Query(fields);
        if (form.method == "POST") {
            Navigate("POST", target, data, 0);
        } else {
            // The fields replace the query and fragment of the action: "/pay?x=1#top" with the
            // field a=2 ends in "/pay?a=2".
            const std::string base = target.substr(0, target.find_first_of("?#"));
            Navigate("GET", data.empty() ? base : base + "?" + data, "", 0);
        }
        return true;
    }
    for (const HtmlPage::Link& l : m_page.links()) {
        if (l.text != text || l.href.empty()) continue;
        const std::string target = Url::Resolve(m_url, l.href);
        const std::string scheme = Url::Scheme(target);
        if (scheme != "http" && scheme != "https") return false; // mailto: and the like leave the page alone
        Navigate("GET", target, "", 0);
        return true;
    }
    return false;
}

} // namespace engine
