// WebViewHelper: commands, navigation reports from the policy decision, page summaries and the added CA.
#include "tools/webview/WebViewHelper.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

namespace webview {
namespace {

/// Summarises the page as the headless view does: title, visible text, clickable texts (buttons, then links).
const char* kSummary = R"JS((function(){
  function label(e){return (e.tagName=='INPUT'?(e.value||'Submit'):e.textContent).replace(/\s+/g,' ').trim();}
  var c=[];
  document.querySelectorAll('button,input[type=submit]').forEach(function(e){var t=label(e);if(t)c.push(t);});
  document.querySelectorAll('a').forEach(function(e){var t=label(e);if(t)c.push(t);});
  var text=document.body?document.body.innerText.replace(/\s+/g,' ').trim():'';
  return JSON.stringify({title:document.title,text:text,clickables:c});
})())JS";

/// Clicks the first button, then link, whose text is the argument; true when one was found.
const char* kClick = R"JS((function(t){
  function label(e){return (e.tagName=='INPUT'?(e.value||'Submit'):e.textContent).replace(/\s+/g,' ').trim();}
  var l=[].slice.call(document.querySelectorAll('button,input[type=submit]')).concat([].slice.call(document.querySelectorAll('a')));
  for(var i=0;i<l.length;i++){if(label(l[i])===t){l[i].click();return true;}}
  return false;
}))JS";

} // namespace

// Wires the view, window and standard input to static callbacks that receive this object as their
// user data, so it must stay at one address while they can run. The window stays hidden until a
// "show" command.
WebViewHelper::WebViewHelper() {
    m_loop = g_main_loop_new(nullptr, FALSE);
    // Ephemeral: no cookies or caches are written to the player's home.
    m_context = webkit_web_context_new_ephemeral();
    m_view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(m_context));
    m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(m_window), "Trezmo");
    gtk_window_set_default_size(GTK_WINDOW(m_window), 540, 960);
    // The window takes ownership of the view, which is why the destructor does not release the
    // view itself.
    gtk_container_add(GTK_CONTAINER(m_window), GTK_WIDGET(m_view));
    g_signal_connect(m_view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(m_view, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(m_view, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(m_view, "load-failed-with-tls-errors", G_CALLBACK(OnTlsErrors), this);
    g_signal_connect(m_window, "delete-event", G_CALLBACK(OnDelete), this);
    GIOChannel* in = g_io_channel_unix_new(0);
    // Hang-up and error are watched too, so OnInput also runs when the other end closes the pipe.
    g_io_add_watch(in, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, this);
    // The watch holds its own reference, so the channel lives on after this one is dropped.
    g_io_channel_unref(in);
}

WebViewHelper::~WebViewHelper() {
    // Destroying the window takes the view with it, before the context the view was made with is
    // released.
    if (m_window) gtk_widget_destroy(m_window);
    if (m_trusted) g_object_unref(m_trusted);
    if (m_context) g_object_unref(m_context);
    g_main_loop_unref(m_loop);
}

// Blocks until Quit; commands, signals and script results all arrive as callbacks inside this
// loop.
void WebViewHelper::Run() { g_main_loop_run(m_loop); }

void WebViewHelper::Quit() { g_main_loop_quit(m_loop); }

// One message is one line, so the text must hold no line break. The flush matters because output
// to a pipe is buffered, and the reader would otherwise wait for it.
void WebViewHelper::Emit(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

void WebViewHelper::Started(const std::string& uri) {
    // After a certificate is accepted, OnTlsErrors loads the same address again and the policy
    // decision comes back here. Without this check the address would be told twice.
    if (!m_retrying.empty() && uri == m_retrying) return; // already reported before its certificate was checked
    // Remembered so that OnLoadChanged can tell whether a redirect has already been reported.
    m_lastStarted = uri;
    Emit("started " + uri);
}

// Handles one line per call. Returning TRUE keeps the watch, FALSE removes it.
gboolean WebViewHelper::OnInput(GIOChannel* channel, GIOCondition condition, gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    // Input is tested before hang-up, so a command that arrives together with the closing of the
    // pipe is still carried out.
    if (condition & G_IO_IN) {
        gchar* line = nullptr;
        gsize length = 0;
        const GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
        if (status == G_IO_STATUS_NORMAL && line) {
            std::string text(line, length);
            g_free(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            h->Command(text);
            return TRUE;
        }
        g_free(line);
        // No full line is there yet, so keep waiting. End of file and read errors fall through to
        // Quit.
        if (status == G_IO_STATUS_AGAIN) return TRUE;
    }
    h->Quit(); // the game went away
    return FALSE;
}

// Splits at the first space only, so the argument may hold spaces itself: "click Pay now" gives
// the word "click" and the argument "Pay now". A line without a space is all word, with an empty
// argument.
void WebViewHelper::Command(const std::string& line) {
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "ca") {
        GError* error = nullptr;
        GTlsDatabase* db = g_tls_file_database_new(rest.c_str(), &error);
        // On failure the database loaded earlier, if any, stays in use.
        if (!db) {
            Emit(std::string("error the CA file could not be read: ") + (error ? error->message : ""));
            g_clear_error(&error);
            return;
        }
        if (m_trusted) g_object_unref(m_trusted);
        // This object now owns the database; OnTlsErrors checks against it.
        m_trusted = db;
    } else if (word == "load") {
        // A fresh load is reported again, even for the address last retried, and gets its own try
        // at the certificate check.
        m_retrying.clear();
        webkit_web_view_load_uri(m_view, rest.c_str());
    } else if (word == "show") {
        gtk_widget_show_all(m_window);
        gtk_window_present(GTK_WINDOW(m_window));
    } else if (word == "click") {
        // kClick is a function in parentheses, so the appended argument list calls it. Dumping the
        // text as JSON quotes and escapes it, so quotes or backslashes in a button's text stay
        // part of the string.
        const std::string script = std::string(kClick) + "(" + nlohmann::json(rest).dump() + ")";
        webkit_web_view_evaluate_javascript(m_view, script.c_str(), -1, nullptr, nullptr, nullptr, OnClickDone, this);
    } else if (word == "snapshot") {
        // For looking at the page as the player sees it: the visible part, written as PNG.
        auto* target = new std::string(rest);
        // The snapshot finishes after Command has returned, so the path lives on the heap;
        // OnSnapshotDone takes it over and frees it.
        webkit_web_view_get_snapshot(m_view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
                                     OnSnapshotDone, target);
    } else if (word == "close") {
        Quit();
    } else {
        Emit("error unknown command " + word);
    }
}

// Decides whether the view may go to an address. TRUE tells WebKit that the decision has been made
// here.
gboolean WebViewHelper::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                       gpointer self) {
    // Other decisions, such as those about a response, are left to WebKit's default handling.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    auto* h = static_cast<WebViewHelper*>(self);
    // Only web pages: a page cannot send the view to local files or other schemes.
    if (!uri || (!g_str_has_prefix(uri, "https://") && !g_str_has_prefix(uri, "http://"))) {
        // Refused addresses are dropped without a "started" line.
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    // Reported at the decision, before anything loads, so a "return" address is seen at once.
    h->Started(uri);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision); // pages stay in this one window
        // The new window's address is loaded in the existing view instead.
        webkit_web_view_load_uri(h->m_view, uri);
        return TRUE;
    }
    webkit_policy_decision_use(decision);
    return TRUE;
}

// Follows one load from start to end: a start clears the failure mark, and a finish without
// failure asks for the page's summary.
void WebViewHelper::OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    if (event == WEBKIT_LOAD_STARTED) {
        h->m_failed = false;
    } else if (event == WEBKIT_LOAD_REDIRECTED) {
        const gchar* uri = webkit_web_view_get_uri(view);
        // A redirect may have been reported at the policy decision already; comparing with the
        // last reported address avoids a second line.
        if (uri && h->m_lastStarted != uri) h->Started(uri);
    } else if (event == WEBKIT_LOAD_FINISHED && !h->m_failed) {
        // The script runs asynchronously; OnScriptDone receives its result and emits the "page"
        // line.
        webkit_web_view_evaluate_javascript(view, kSummary, -1, nullptr, nullptr, nullptr, OnScriptDone, self);
    }
}

gboolean WebViewHelper::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    // Set before the test for cancelling, so a cancelled load gives no page summary either.
    h->m_failed = true;
    // A navigation the next one replaced is no failure worth telling.
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) return FALSE;
    // The message leaves out the query: "shop/pay?id=7" is told as "shop/pay". Without a question
    // mark the whole address stays.
    std::string where = uri ? uri : "";
    where = where.substr(0, where.find('?'));
    h->Emit("error " + where + " could not be loaded: " + (error ? error->message : ""));
    return FALSE;
}

// Gives a certificate that WebKit refused a second chance against the CA from the "ca" command. If
// it passes, the address is loaded once more and TRUE marks the failure as handled.
gboolean WebViewHelper::OnTlsErrors(WebKitWebView*, gchar* uri, GTlsCertificate* cert, GTlsCertificateFlags,
                                    gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    h->m_failed = true;
    GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
    // The host is copied into a string, because the parsed address that owns it is released just
    // below.
    const std::string host = parsed && g_uri_get_host(parsed) ? g_uri_get_host(parsed) : "";
    // The port is -1 when the address names none; the check below then uses 443.
    const int port = parsed ? g_uri_get_port(parsed) : -1;
    if (parsed) g_uri_unref(parsed);
    // Gives up without an added CA or a host, and when this same address was already retried. That
    // last test stops an endless round of failing and reloading.
    if (!h->m_trusted || host.empty() || h->m_retrying == uri) {
        h->Emit("error the certificate of " + host + " is not trusted");
        return FALSE;
    }
    // Checked here against the added CA, chain and host name both; WebKit then trusts this one certificate
    // for this one host, and nothing else changes.
    GSocketConnectable* identity = g_network_address_new(host.c_str(), static_cast<guint16>(port > 0 ? port : 443));
    const GTlsCertificateFlags flags = g_tls_database_verify_chain(h->m_trusted, cert, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER,
                                                                   identity, nullptr, G_TLS_DATABASE_VERIFY_NONE, nullptr, nullptr);
    g_object_unref(identity);
    // Zero means that no problem was found; a set bit names a reason to refuse, such as an unknown
    // issuer, a wrong host or an expired date.
    if (flags != 0) {
        h->Emit("error the certificate of " + host + " is not trusted");
        return FALSE;
    }
    // Has to come before the reload, which would otherwise fail on the same certificate.
    webkit_web_context_allow_tls_certificate_for_host(h->m_context, cert, host.c_str());
    // Marks the reload for two places: Started stays quiet about it, and a second failure ends at
    // the test above.
    h->m_retrying = uri;
    webkit_web_view_load_uri(h->m_view, uri);
    return TRUE;
}

gboolean WebViewHelper::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    // Tells the game that the player closed the window; the "close" command quits without this
    // line.
    h->Emit("closed");
    h->Quit();
    // TRUE keeps GTK from destroying the window now, so m_window is still valid when the
    // destructor destroys it.
    return TRUE;
}

// Turns the summary into a "page" line. A script that failed or returned something else still
// gives a line, with the address alone.
void WebViewHelper::OnScriptDone(GObject* view, GAsyncResult* result, gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    nlohmann::json page = nlohmann::json::object();
    if (value && jsc_value_is_string(value)) {
        gchar* text = jsc_value_to_string(value);
        // Parsing without exceptions yields a discarded value for bad JSON, which the object test
        // below replaces with an empty object.
        page = nlohmann::json::parse(text, nullptr, false);
        g_free(text);
    }
    // The finish call hands over a reference, which has to be released here.
    if (value) g_object_unref(value);
    if (!page.is_object()) page = nlohmann::json::object();
    const gchar* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view));
    page["url"] = uri ? uri : "";
    // Dumping escapes line breaks inside the strings, so the page stays on one line as Emit needs.
    h->Emit("page " + page.dump());
}

void WebViewHelper::OnSnapshotDone(GObject* view, GAsyncResult* result, gpointer path) {
    // Taking ownership first frees the path on the early return as well.
    std::unique_ptr<std::string> target(static_cast<std::string*>(path));
    cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    if (!surface) return;
    cairo_surface_write_to_png(surface, target->c_str());
    cairo_surface_destroy(surface);
}

void WebViewHelper::OnClickDone(GObject* view, GAsyncResult* result, gpointer self) {
    auto* h = static_cast<WebViewHelper*>(self);
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    // A script error leaves no value and counts as nothing clicked. kClick compares whole labels
    // after collapsing their white space, so "Pay" does not match a button reading "Pay now".
    const bool clicked = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
    if (value) g_object_unref(value);
    // A successful click emits nothing itself; a navigation it causes is reported through
    // OnDecidePolicy.
    if (!clicked) h->Emit("error nothing to click with that text");
}

} // namespace webview
