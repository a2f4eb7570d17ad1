// HtmlPage: what the headless web view reads from a page: title, visible text, links, forms and their buttons.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A page read by a small tolerant HTML scanner (enough for pay pages: no scripts run, no styles applied).
class HtmlPage {
public:
    struct Link {
        std::string text; ///< visible text, blanks collapsed
        std::string href; ///< as written
    };
    struct Form {
        std::string action; ///< as written ("" = the page's own address)
        std::string method; ///< "GET" or "POST"
        std::vector<std::pair<std::string, std::string>> fields; ///< named inputs other than buttons, in order
    };
    struct Button {
        std::string text;   ///< visible text (a submit input's value)
        std::string name;   ///< sent with the form when not empty
        std::string value;
        int form = -1;      ///< index into forms(), -1 outside any form
    };

    /// Reads the page; never fails (broken markup gives what could be read).
    static HtmlPage Parse(const std::string& html);

    const std::string& title() const { return m_title; }
    /// The text a reader sees: body text outside scripts and styles, blanks collapsed to one space.
    const std::string& text() const { return m_text; }
    const std::vector<Link>& links() const { return m_links; }
    const std::vector<Form>& forms() const { return m_forms; }
    const std::vector<Button>& buttons() const { return m_buttons; }

    /// Decodes the character references of text ("&amp;", "&#39;", "&#x41;").
    static std::string DecodeEntities(const std::string& text);

private:
    std::string m_title;
    std::string m_text;
    std::vector<Link> m_links;
    std::vector<Form> m_forms;
    std::vector<Button> m_buttons;
};

} // namespace engine
