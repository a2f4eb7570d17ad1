// WebViewHelper: the WebKitGTK window of trezmo-webview, driven by lines on standard input.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace webview {

/// One window with one web view. Commands come one a line on standard input ("ca PATH", "load URL", "show",
/// "click TEXT", "snapshot FILE.png", "close"); events go one a line to standard output ("started URL", "page JSON", "closed",
/// "error TEXT"). See engine/net/detail/HelperWebView.h for the game's side.
class WebViewHelper {
public:
    WebViewHelper();
    ~WebViewHelper();
    WebViewHelper(const WebViewHelper&) = delete;
    WebViewHelper& operator=(const WebViewHelper&) = delete;

    /// Runs the GTK loop until "close", the end of standard input or the window is closed.
    void Run();

private:
    static gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer self);
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self);
    static gboolean OnTlsErrors(WebKitWebView*, gchar* uri, GTlsCertificate* cert, GTlsCertificateFlags, gpointer self);
    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
    static void OnScriptDone(GObject* view, GAsyncResult* result, gpointer self);
    static void OnClickDone(GObject* view, GAsyncResult* result, gpointer self);
    static void OnSnapshotDone(GObject* view, GAsyncResult* result, gpointer path);

    void Command(const std::string& line);
    void Started(const std::string& uri);
    void Emit(const std::string& line);
    void Quit();

    GtkWidget* m_window = nullptr;
    WebKitWebContext* m_context = nullptr;
    WebKitWebView* m_view = nullptr;
    GTlsDatabase* m_trusted = nullptr; // the added CA, or none
    GMainLoop* m_loop = nullptr;
    std::string m_lastStarted;
    std::string m_retrying; // an address loaded again after its certificate was checked against the added CA
    bool m_failed = false;
};

} // namespace webview
