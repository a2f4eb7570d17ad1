// PayPage: opening, watching and closing the pay page's view.
#include "purchases/PayPage.h"

PayPage::PayPage(const ViewFactory& factory, const std::string& url) : m_startUrl(url) {
    m_view = factory ? factory() : engine::WebView::Create();
    if (!m_view) m_view = engine::WebView::Create();
    // The flag outlives the view, so a late page start after Close can never touch a destroyed page.
    m_view->SetPageStarted([ended = m_ended](const std::string& started) {
        if (EndsThePage(started)) *ended = true;
    });
    m_view->LoadUrl(url);
    m_view->Show();
}

PayPage::~PayPage() { Close(); }

bool PayPage::EndsThePage(const std::string& url) {
    return url.find("cancel") != std::string::npos || url.find("return") != std::string::npos;
}

bool PayPage::TakeEnded() {
    const bool ended = *m_ended;
    *m_ended = false;
    return ended;
}

void PayPage::Close() {
    if (!m_view) return;
    m_view->SetPageStarted(nullptr);
    m_view->Close();
    m_view.reset();
}
