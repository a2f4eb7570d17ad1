// CommandLine: reading and checking the executable's options.
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// can't use, so for "12x" it ends before the end of the text and the result is false, though out
// already holds 12. A leading space or plus sign fails too, as do a minus sign for an unsigned T
// and a value out of T's range.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// Splits at the first 'x': "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because
// "1920x2" is not a whole number. On failure w may already be overwritten; Parse then drops the
// whole RunDef.
bool ReadScreen(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ReadNumber(text.substr(0, x), w) && ReadNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

} // namespace

std::string CommandLine::Usage() {
    return "usage: trezmo [--settings FILE]   open the game in a window\n"
           "       trezmo --headless --script FILE [--prefs PATH] [--seed N] [--screen WxH] [--settings FILE]\n"
           "                                  run a scenario script without a window (virtual clock, 1/60 s frames)\n"
           "       --settings FILE            settings over the shipped defaults, instead of the user's own file\n";
}

std::optional<RunDef> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    RunDef o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop never reads a value as an
        // option. Whatever follows is taken as it is: "--script --headless" names a script
        // "--headless". The reference a was bound before i moves and still names the option.
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(o.settingsPath)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ReadNumber(v, o.seed)) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!ReadScreen(v, o.screenWidth, o.screenHeight)) {
                error = "--screen needs WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return std::nullopt;
            }
            // Checked apart from the format so that the message can give the limit; a side of
            // exactly 4096 passes, 4097 does not.
            if (o.screenWidth > RunDef::kMaxScreenSide || o.screenHeight > RunDef::kMaxScreenSide) {
                error = "--screen " + v + " is larger than any phone or design screen (at most " +
                        std::to_string(RunDef::kMaxScreenSide) + " pixels a side)";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Help comes before the rules on combinations, so "--headless --help" succeeds without a
    // script. A bad option or value still fails, as the loop has already returned by then.
    if (o.help) return o;
    if (o.headless && o.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    // These rules run after the loop, so the order of the options does not matter. A seed, screen
    // or settings file is accepted for both kinds of run.
    if (!o.headless && (!o.script.empty() || !o.prefsPath.empty())) {
        error = "--script and --prefs go with --headless";
        return std::nullopt;
    }
    return o;
}

} // namespace engine
