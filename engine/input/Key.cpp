// Key names, both ways.
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Turns a Key into its name and a name back into a Key, both from one table built on first use and
// then kept. The table is indexed by the enum's value, so KeyName is a plain lookup, while
// KeyFromName walks it comparing lower-cased names, then tries the aliases and the "alpha" digit
// form. A name given by KeyName reads back to the same key, apart from "Unknown", which reads back
// as empty.
constexpr int kKeyCount = static_cast<int>(Key::Count);

const std::array<std::string, kKeyCount>& Names() {
    static const std::array<std::string, kKeyCount> names = [] {
        std::array<std::string, kKeyCount> n;
        n[0] = "Unknown";
        // Letters, digits and F keys must each stay a consecutive run in the enum: i = 2 here
        // writes "C" two slots after Key::A.
        for (int i = 0; i < 26; ++i) n[static_cast<int>(Key::A) + i] = std::string(1, static_cast<char>('A' + i));
        for (int i = 0; i < 10; ++i) n[static_cast<int>(Key::Alpha0) + i] = std::string(1, static_cast<char>('0' + i));
        for (int i = 0; i < 12; ++i) n[static_cast<int>(Key::F1) + i] = "F" + std::to_string(i + 1);
        // A key added to the enum needs an entry here too. Without one its name stays an empty
        // string, which KeyFromName cannot match because it turns empty input away first.
        const std::pair<Key, const char*> named[] = {
            {Key::Escape, "Escape"},         {Key::Return, "Return"},         {Key::KeypadEnter, "KeypadEnter"},
            {Key::Space, "Space"},           {Key::Backspace, "Backspace"},   {Key::Tab, "Tab"},
            {Key::Delete, "Delete"},         {Key::Insert, "Insert"},         {Key::Left, "Left"},
            {Key::Right, "Right"},           {Key::Up, "Up"},                 {Key::Down, "Down"},
            {Key::Home, "Home"},             {Key::End, "End"},               {Key::PageUp, "PageUp"},
            {Key::PageDown, "PageDown"},     {Key::LeftShift, "LeftShift"},   {Key::RightShift, "RightShift"},
            {Key::LeftControl, "LeftControl"}, {Key::RightControl, "RightControl"}, {Key::LeftAlt, "LeftAlt"},
            {Key::RightAlt, "RightAlt"},
        };
        for (const auto& [key, name] : named) n[static_cast<int>(key)] = name;
        return n;
    }();
    return names;
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

std::string KeyName(Key key) {
    const int i = static_cast<int>(key);
    if (i < 0 || i >= kKeyCount) return "Unknown";
    return Names()[static_cast<size_t>(i)];
}

std::optional<Key> KeyFromName(const std::string& name) {
    const std::string wanted = Lower(name);
    if (wanted.empty() || wanted == "unknown") return std::nullopt;
    for (int i = 1; i < kKeyCount; ++i)
        if (Lower(Names()[static_cast<size_t>(i)]) == wanted) return static_cast<Key>(i);
    static const std::pair<const char*, Key> aliases[] = {
        {"enter", Key::Return},        {"esc", Key::Escape},           {"leftarrow", Key::Left},
        {"rightarrow", Key::Right},    {"uparrow", Key::Up},           {"downarrow", Key::Down},
        {"shift", Key::LeftShift},     {"ctrl", Key::LeftControl},     {"alt", Key::LeftAlt},
        {"del", Key::Delete},
    };
    for (const auto& [alias, key] : aliases)
        if (wanted == alias) return key;
    // "Alpha0" .. "Alpha9", as the digit keys are often called.
    if (wanted.size() == 6 && wanted.starts_with("alpha") && std::isdigit(static_cast<unsigned char>(wanted[5])))
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (wanted[5] - '0'));
    return std::nullopt;
}

} // namespace engine
