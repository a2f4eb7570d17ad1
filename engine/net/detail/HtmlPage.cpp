// HtmlPage: scanning tags and text, collecting links, forms and buttons.
#include "engine/net/detail/HtmlPage.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// Turns raw HTML into the title, visible text, links, forms and buttons of an HtmlPage in one
// forward pass. Parse decodes and collapses the text between tags, hands every other '<' that
// opens no comment or declaration to ReadTag, and acts on the tag name. Two pieces of state link
// the tags: the capture, which collects the text of an open title, link or button until its
// closing tag, and the index of the open form, which inputs and buttons attach to. Input that ends
// early moves the position to the end instead of failing.
std::string Lower(std::string s) {
    // The cast matters: std::tolower is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

/// Appends text with runs of blanks collapsed to one space.
void AppendCollapsed(std::string& out, const std::string& text) {
    for (char c : text) {
        if (IsSpace(c)) {
            // Looking at the end of out rather than at the previous character lets runs collapse
            // across separate calls too. Blanks at the very start are dropped, but one trailing
            // blank can remain, so callers trim the result.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

void AppendUtf8(std::string& out, unsigned long cp) {
    // Zero, values past the Unicode range and surrogates have no valid encoding here, so they
    // become the replacement character U+FFFD.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Tag {
    std::string name; // lower case, without "/"
    bool closing = false;
    std::map<std::string, std::string> attributes; // names in lower case, values decoded
};

/// Reads the tag starting at html[at] == '<'; `at` ends after its '>'.
Tag ReadTag(const std::string& html, size_t& at) {
    Tag tag;
    size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const size_t nameStart = i;
    while (i < html.size() && !IsSpace(html[i]) && html[i] != '>' && html[i] != '/') ++i;
    tag.name = Lower(html.substr(nameStart, i - nameStart));
    // Each pass consumes at least one character, even for a stray '=': its name is empty, the
    // value after it is read, and the pair is dropped below.
    while (i < html.size() && html[i] != '>') {
        if (IsSpace(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        const size_t n = i;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
        const std::string name = Lower(html.substr(n, i - n));
        std::string value;
        while (i < html.size() && IsSpace(html[i])) ++i;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && IsSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                // Inside quotes only the same quote ends the value, so '>' and blanks may appear
                // in it. A missing closing quote takes the rest of the input.
                const char quote = html[i++];
                const size_t v = i;
                while (i < html.size() && html[i] != quote) ++i;
                value = html.substr(v, i - v);
                if (i < html.size()) ++i;
            } else {
                // A '/' does not end an unquoted value, so href=/a/b is kept whole.
                const size_t v = i;
                while (i < html.size() && !IsSpace(html[i]) && html[i] != '>') ++i;
                value = html.substr(v, i - v);
            }
        }
        // emplace keeps the first of duplicate attributes. An attribute without a value, such as
        // checked, is stored with an empty string, so its presence can still be tested.
        if (!name.empty()) tag.attributes.emplace(name, HtmlPage::DecodeEntities(value));
    }
    // The new position is always past the '<', which keeps the loop in Parse moving forward.
    at = i < html.size() ? i + 1 : html.size();
    return tag;
}

// A missing attribute reads the same as an empty one; look in the map itself when the difference
// matters. The name must be given in lower case, as ReadTag stores it.
std::string Attribute(const Tag& t, const char* name) {
    const auto it = t.attributes.find(name);
    return it == t.attributes.end() ? "" : it->second;
}

bool IsBlock(const std::string& name) {
    static const char* blocks[] = {"p", "div", "br", "h1", "h2", "h3", "h4", "li", "tr", "td", "form", "table",
                                   "section", "header", "footer", "button", "hr", "ul", "ol"};
    for (const char* b : blocks)
        if (name == b) return true;
    return false;
}

} // namespace

std::string HtmlPage::DecodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t semi = text.find(';', i);
        // A reference may hold at most 9 characters between '&' and ';', enough for "#x10FFFF".
        // Beyond that the '&' is taken as plain text, and the loop copies what follows as usual.
        if (semi == std::string::npos || semi - i > 10) {
            out += '&';
            continue;
        }
        const std::string ref = text.substr(i + 1, semi - i - 1);
        bool done = false;
        if (ref.size() > 1 && ref[0] == '#') {
            const bool hex = ref[1] == 'x' || ref[1] == 'X';
            char* end = nullptr;
            const std::string digits = ref.substr(hex ? 2 : 1);
            const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            // The whole of the digits must be consumed, so "&#12z;" stays as written.
            if (!digits.empty() && end && *end == '\0') {
                AppendUtf8(out, cp);
                done = true;
            }
        } else {
            for (const auto& [name, value] : named)
                if (ref == name) {
                    out += value;
                    done = true;
                }
        }
        // Jumping to the ';' means decoded output is not scanned again: "&amp;lt;" becomes "&lt;",
        // not "<".
        if (done) i = semi;
        else out += '&';
    }
    return out;
}

HtmlPage HtmlPage::Parse(const std::string& html) {
    HtmlPage page;
    std::string text;                 // raw body text, collapsed at the end
    // Points at titleText or captureText while something is captured, and is null exactly when
    // capturing is None; the two must change together.
    std::string* capture = nullptr;   // title, link or button text being read
    std::string titleText, captureText;
    int currentForm = -1;
    enum class Capturing { None, Title, Link, Button } capturing = Capturing::None;
    Link link;
    Button button;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            const size_t next = std::min(html.find('<', i), html.size());
            // Decoding comes after the split at '<', so "&lt;b&gt;" ends up as text and cannot
            // turn into a tag.
            const std::string chunk = DecodeEntities(html.substr(i, next - i));
            // Title text stays out of the page text, while link and button text goes both there
            // and into the capture.
            if (capturing != Capturing::Title) AppendCollapsed(text, chunk);
            if (capture) AppendCollapsed(*capture, chunk);
            i = next;
            continue;
        }
        // Comments are tested before other "<!" markup because they may contain '>', which would
        // end the skip below too early.
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
            const size_t end = html.find('>', i);
            i = end == std::string::npos ? html.size() : end + 1;
            continue;
        }
        const Tag tag = ReadTag(html, i);
        if (!tag.closing && (tag.name == "script" || tag.name == "style")) {
            // Lower keeps the length, so a position found in the lowered copy is valid in html.
            // The search skips the body unparsed, so a '<' in a script opens no tag.
            const size_t end = Lower(html).find("</" + tag.name, i);
            i = end == std::string::npos ? html.size() : html.find('>', end) + 1;
            // With no '>' after the closing tag, npos + 1 wraps to 0, which would restart the scan
            // from the top forever.
            if (i == 0) i = html.size();
            continue;
        }
        // Opening and closing tags both separate words, so "<p>a</p><p>b</p>" reads "a b" and not
        // "ab".
        if (IsBlock(tag.name)) AppendCollapsed(text, " ");
        if (tag.name == "title") {
            if (!tag.closing) {
                capturing = Capturing::Title;
                capture = &titleText;
            } else {
                page.m_title = Trim(titleText);
                capturing = Capturing::None;
                capture = nullptr;
            }
        } else if (tag.name == "a") {
            // A link that opens during another capture is ignored, and its text goes to the outer
            // one. A link is stored only at its closing tag, so an unclosed one is lost.
            if (!tag.closing && capturing == Capturing::None) {
                link = Link{"", Attribute(tag, "href")};
                captureText.clear();
                capturing = Capturing::Link;
                capture = &captureText;
            } else if (tag.closing && capturing == Capturing::Link) {
                link.text = Trim(captureText);
                page.m_links.push_back(link);
                capturing = Capturing::None;
                capture = nullptr;
            }
        } else if (tag.name == "form") {
            if (!tag.closing) {
                const std::string method = Lower(Attribute(tag, "method"));
                page.m_forms.push_back(Form{Attribute(tag, "action"), method == "post" ? "POST" : "GET", {}});
                // An index is kept rather than a pointer, since adding a form may move the
                // vector's elements.
                currentForm = static_cast<int>(page.m_forms.size()) - 1;
            } else {
                currentForm = -1;
            }
        } else if (tag.name == "button") {
            if (!tag.closing && capturing == Capturing::None) {
                const std::string type = Lower(Attribute(tag, "type"));
                // Only a submit button, which is also the default type, is tied to the open form;
                // other types get -1 even inside one.
                button = Button{"", Attribute(tag, "name"), Attribute(tag, "value"),
                                (type.empty() || type == "submit") ? currentForm : -1};
                captureText.clear();
                capturing = Capturing::Button;
                capture = &captureText;
            } else if (tag.closing && capturing == Capturing::Button) {
                button.text = Trim(captureText);
                page.m_buttons.push_back(button);
                capturing = Capturing::None;
                capture = nullptr;
            }
        } else if (tag.name == "input" && !tag.closing) {
            const std::string type = Lower(Attribute(tag, "type"));
            if (type == "submit") {
                const std::string value = Attribute(tag, "value");
                // Without a value the button shows "Submit", but its stored value stays empty.
                page.m_buttons.push_back(Button{value.empty() ? "Submit" : value, Attribute(tag, "name"), value, currentForm});
                // Fields need an open form and a name, and a checkbox or radio counts only when
                // checked.
                AppendCollapsed(text, " " + (value.empty() ? std::string("Submit") : value) + " ");
            } else if (currentForm >= 0 && !Attribute(tag, "name").empty() && type != "button" && type != "reset" &&
                       ((type != "checkbox" && type != "radio") || tag.attributes.count("checked"))) {
                page.m_forms[static_cast<size_t>(currentForm)].fields.emplace_back(Attribute(tag, "name"),
                                                                                   Attribute(tag, "value"));
            }
        }
    }
    page.m_text = Trim(text);
    std::string collapsed;
    AppendCollapsed(collapsed, page.m_text);
    page.m_text = collapsed;
    return page;
}

} // namespace engine
