// PayPage: the payment centre's page in a web view, and the moment it ends.
#pragma once

#include "engine/net/WebView.h"

#include <functional>
#include <memory>
#include <string>

/// One open pay page (either route). A page that starts loading an address holding "cancel" or "return"
/// ends the payment on the page; the end is reported from Poll, never from inside the web view's own
/// callback, so the handler may close and destroy the view.
class PayPage {
public:
    /// Makes the web view a page is shown in (the scene's template); the run's own view when unset.
    using ViewFactory = std::function<std::unique_ptr<engine::WebView>()>;

    /// Opens a view from the factory, loads `url` and shows it.
    PayPage(const ViewFactory& factory, const std::string& url);
    /// Closes the view.
    ~PayPage();
    PayPage(const PayPage&) = delete;
    PayPage& operator=(const PayPage&) = delete;

    /// True when the address ends the payment on the page ("cancel" or "return" anywhere in it).
    static bool EndsThePage(const std::string& url);

    /// True once a page start ended the payment and Poll has not reported it yet.
    bool TakeEnded();
    /// Closes the view (no page start is heard afterwards).
    void Close();
    /// The address the page was opened with.
    const std::string& startUrl() const { return m_startUrl; }
    /// The view, for the scenario runner's web commands; nullptr once closed.
    engine::WebView* view() const { return m_view.get(); }

private:
    std::unique_ptr<engine::WebView> m_view;
    std::string m_startUrl;
    std::shared_ptr<bool> m_ended = std::make_shared<bool>(false);
};
