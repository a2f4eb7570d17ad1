// ScenarioRunner: checking script lines into commands and running them against the test host.
#include "engine/host/ScenarioRunner.h"

#include "engine/base/Json.h"
#include "engine/host/Clickables.h"
#include "engine/host/DumpPath.h"
#include "engine/host/ScenarioDumps.h"
#include "engine/host/ScenarioLine.h"
#include "engine/host/ScriptFile.h"
#include "engine/host/WebDumps.h"
#include "engine/host/TestHost.h"
#include "engine/input/InputInjector.h"
#include "engine/input/SwipeDirection.h"
#include "engine/net/WebView.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// Accepts only the characters '0' to '9'. The empty string is refused, and so is "-1" because of
// its sign, so ParseScene looks such a word up as a scene name and not as an index.
bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

/// A screen coordinate: a number a float holds with room to spare, far past any screen.
std::optional<double> Coordinate(const std::string& word) {
    const auto n = ScenarioLine::Number(word);
    // Both ends are allowed: 1000000 passes and 1000001 does not. Callers narrow the result to
    // float, which at this size still resolves steps of 0.0625.
    if (!n || *n < -1e6 || *n > 1e6) return std::nullopt;
    return n;
}

// The length test must come first: the sizes are unsigned, so with a tail longer than s the
// subtraction would wrap round to a huge offset. Case counts, so "a.PNG" does not end with ".png".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

ScenarioRunner::ScenarioRunner(TestHost& host, std::ostream& out, std::ostream& err)
    : m_host(host), m_out(out), m_err(err) {}

// Reads the whole file before parsing begins. The path then serves as the script name in front of
// every message.
int ScenarioRunner::RunFile(const std::string& path) {
    std::string text;
    std::string error;
    if (!ScriptFile::Read(path, text, error)) {
        m_err << path << ": cannot read the script: " << error << "\n";
        return kBadLine;
    }
    return RunText(text, path);
}

int ScenarioRunner::RunText(const std::string& script, const std::string& name) {
    std::istringstream in(script);
    return Run(in, name);
}

int ScenarioRunner::Run(std::istream& script, const std::string& name) {
    std::vector<Command> commands;
    if (!ParseAll(script, name, commands)) return kBadLine;
    for (Command& c : commands)
        if (!c.run()) return kFailed;
    return kPassed;
}

// Uses the same parsing pass as Run and drops the commands. ParseAll still resets the runner's
// state, so lastDump() is null afterwards.
int ScenarioRunner::CheckText(const std::string& script, const std::string& name) {
    std::istringstream in(script);
    std::vector<Command> commands;
    return ParseAll(in, name, commands) ? kPassed : kBadLine;
}

// Builds one command for each line that is neither blank nor a comment, stopping at the first bad
// line. All state left by an earlier script is cleared first, because the parsers check later
// lines against what earlier lines set: m_sawDump for expect and m_parseFingers for touch.
bool ScenarioRunner::ParseAll(std::istream& script, const std::string& name, std::vector<Command>& commands) {
    m_name = name;
    m_sawDump = false;
    m_lastDump = nullptr;
    m_parseFingers.clear();
    m_fingerAt.clear();
    std::string text;
    m_parseLine = 0;
    while (std::getline(script, text)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the file.
        ++m_parseLine;
        // RunText, CheckText and Run do not go through ScriptFile::Read, so the limit is applied
        // here too.
        if (text.size() > ScriptFile::kMaxLineBytes) {
            return Bad("line longer than " + std::to_string(ScriptFile::kMaxLineBytes) + " bytes");
        }
        const ScenarioLine line(text);
        if (line.IsBlankOrComment()) continue;
        // The line number is set before parsing because the parsers copy it into their lambdas. A
        // parser that returns true must have set run, since Run calls it without testing for an
        // empty function.
        Command c{m_parseLine, nullptr};
        if (!Parse(line, c)) return false;
        commands.push_back(std::move(c));
    }
    return true;
}

// Reports a problem found while parsing and returns false, so a parser can return the result
// directly. It takes its number from m_parseLine, which is right only during ParseAll.
bool ScenarioRunner::Bad(const std::string& reason) {
    m_err << m_name << ":" << m_parseLine << ": " << reason << "\n";
    return false;
}

// Reports a failure while commands run. By then m_parseLine stands at the end of the script, so
// each command passes the line number it captured.
bool ScenarioRunner::Fail(int line, const std::string& reason) {
    m_err << m_name << ":" << line << ": " << reason << "\n";
    return false;
}

// Demands exactly count words after the command word. The subtraction cannot wrap, because blank
// lines never reach the parsers and a line therefore has at least one word.
bool ScenarioRunner::Arguments(const ScenarioLine& line, size_t count, const char* usage) {
    if (line.size() - 1 < count) return Bad(std::string("missing argument: ") + usage);
    if (line.size() - 1 > count) return Bad(std::string("too many arguments: ") + usage);
    return true;
}

void ScenarioRunner::Print(nlohmann::ordered_json dump) {
    const std::string text = JsonText(dump);
    // The flush puts each dump on the output before the next command runs.
    m_out << text << std::endl;
    // Expects compare with what was printed, where bytes that are not UTF-8 have become U+FFFD.
    std::string error;
    std::optional<nlohmann::ordered_json> printed = ParseJson(text, "", error);
    // If the printed text cannot be parsed back, the original document is kept, so a dump still
    // replaces the one before it.
    m_lastDump = printed ? std::move(*printed) : std::move(dump);
}

// Finds the parser by an exact match on the first word, case included. A new command needs an
// entry in this table and a parser that sets out.run.
bool ScenarioRunner::Parse(const ScenarioLine& line, Command& out) {
    static const std::pair<const char*, Parser> parsers[] = {
        {"scene", &ScenarioRunner::ParseScene}, {"frames", &ScenarioRunner::ParseFrames},
        {"wait", &ScenarioRunner::ParseWait},   {"swipe", &ScenarioRunner::ParseSwipe},
        {"drag", &ScenarioRunner::ParseDrag},   {"tap", &ScenarioRunner::ParseTap},
        {"click", &ScenarioRunner::ParseClick}, {"key", &ScenarioRunner::ParseKey},
        {"touch", &ScenarioRunner::ParseTouch},
        {"pref", &ScenarioRunner::ParsePref},   {"dump", &ScenarioRunner::ParseDump},
        {"shot", &ScenarioRunner::ParseShot},   {"expect", &ScenarioRunner::ParseExpect},
        {"web", &ScenarioRunner::ParseWeb},
    };
    for (const auto& [name, parser] : parsers)
        if (line.word(0) == name) return (this->*parser)(line, out);
    return Bad("unknown command \"" + line.word(0) + "\"");
}

bool ScenarioRunner::ParseScene(const ScenarioLine& line, Command& out) {
    // The rest of the line is taken as one name, so a scene name may hold blanks.
    const std::string target = line.Rest(1);
    if (target.empty()) return Bad("missing argument: scene NAME|INDEX");
    const int count = static_cast<int>(SceneManager::buildList().size());
    int index = -1;
    // A target of digits only is an index and is never tried as a name. With 3 scenes "2" is
    // accepted, while "3" leaves index at -1 and is reported as unknown, as is a number too large
    // for an int.
    if (AllDigits(target)) {
        const auto n = ScenarioLine::Int(target);
        if (n && *n < count) index = *n;
    } else {
        index = SceneManager::BuildIndexOf(target);
    }
    if (index < 0) return Bad("unknown scene \"" + target + "\"");
    // Captures copies, since the ScenarioLine is gone and the Command has been moved by the time
    // this runs. The same holds for the lambdas of the other parsers.
    out.run = [this, index, line = out.line]() {
        if (m_host.LoadScene(index)) return true;
        return Fail(line, "scene " + std::to_string(index) + " could not be loaded");
    };
    return true;
}

bool ScenarioRunner::ParseFrames(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 1, "frames N")) return false;
    const auto n = ScenarioLine::Int(line.word(1));
    // Zero is allowed and steps no frames. The upper limit is 5184000.
    if (!n || *n < 0 || *n > kMaxFrames)
        return Bad("bad number of frames \"" + line.word(1) + "\" (0 to " + std::to_string(kMaxFrames) + ")");
    out.run = [this, frames = *n]() {
        m_host.Step(frames);
        return true;
    };
    return true;
}

bool ScenarioRunner::ParseWait(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 1, "wait SECONDS")) return false;
    const auto s = ScenarioLine::Number(line.word(1));
    // The limit goes through int in the message so that it reads 86400, without the decimals
    // std::to_string gives a double.
    if (!s || *s < 0 || *s > kMaxSeconds)
        return Bad("bad number of seconds \"" + line.word(1) + "\" (0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ")");
    out.run = [this, seconds = *s]() {
        m_host.StepSeconds(seconds);
        return true;
    };
    return true;
}

bool ScenarioRunner::ParseSwipe(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 1, "swipe left|right|up|down")) return false;
    // The name is resolved while parsing, so a misspelt direction is a bad line and not a failure
    // halfway through the run.
    const auto dir = SwipeDirectionFromName(line.word(1));
    if (!dir) return Bad("bad swipe direction \"" + line.word(1) + "\" (left, right, up or down)");
    out.run = [this, d = *dir]() {
        m_host.Swipe(d);
        return true;
    };
    return true;
}

bool ScenarioRunner::ParseDrag(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 5, "drag X0 Y0 X1 Y1 FRAMES")) return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto n = Coordinate(line.word(i + 1));
        if (!n) return Bad("bad coordinate \"" + line.word(i + 1) + "\"");
        v[i] = static_cast<float>(*n);
    }
    const auto frames = ScenarioLine::Int(line.word(5));
    // Unlike the frames command, a drag needs at least one frame to move in.
    if (!frames || *frames < 1 || *frames > kMaxFrames)
        return Bad("bad number of frames \"" + line.word(5) + "\" (1 to " + std::to_string(kMaxFrames) + ")");
    out.run = [this, x0 = v[0], y0 = v[1], x1 = v[2], y1 = v[3], f = *frames]() {
        m_host.Drag(x0, y0, x1, y1, f);
        return true;
    };
    return true;
}

bool ScenarioRunner::ParseTap(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 2, "tap X Y")) return false;
    // Both words are read before either is tested, but x is reported first when both are bad.
    const auto x = Coordinate(line.word(1));
    const auto y = Coordinate(line.word(2));
    if (!x) return Bad("bad coordinate \"" + line.word(1) + "\"");
    if (!y) return Bad("bad coordinate \"" + line.word(2) + "\"");
    out.run = [this, px = static_cast<float>(*x), py = static_cast<float>(*y)]() {
        m_host.Tap(px, py);
        return true;
    };
    return true;
}

// Only a missing name can be found while parsing. Whether a button answers depends on the game at
// that moment, so an unknown name ends the run with kFailed and not kBadLine.
bool ScenarioRunner::ParseClick(const ScenarioLine& line, Command& out) {
    const std::string name = line.Rest(1);
    if (name.empty()) return Bad("missing argument: click NAME");
    out.run = [this, name, l = out.line]() {
        if (Clickables::Click(name)) return true;
        return Fail(l, "click \"" + name + "\": no button of that name answered (" +
                           std::to_string(Clickables::count()) + " click handlers registered)");
    };
    return true;
}

bool ScenarioRunner::ParseKey(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 1, "key NAME")) return false;
    // Key names are resolved while parsing, so the command holds a known key and has nothing left
    // to fail on.
    const auto key = KeyFromName(line.word(1));
    if (!key) return Bad("unknown key \"" + line.word(1) + "\"");
    out.run = [this, k = *key]() {
        m_host.PressKey(k);
        return true;
    };
    return true;
}

// Checks the finger sequence while parsing and only injects the event when run. No frame is
// stepped here, so a script can change several fingers before its next frames or wait line.
bool ScenarioRunner::ParseTouch(const ScenarioLine& line, Command& out) {
    const std::string& verb = line.word(1);
    const bool up = verb == "up";
    if (!up && verb != "down" && verb != "move") return Bad("bad touch command \"" + verb + "\" (down, move or up)");
    const size_t coordinates = up ? 0 : 2;
    const char* usage = up ? "touch up [FINGER]" : "touch down|move X Y [FINGER]";
    // The subtraction cannot wrap: a lone "touch" gives an empty verb, which was refused above, so
    // there are at least two words here.
    if (line.size() - 2 < coordinates) return Bad(std::string("missing argument: ") + usage);
    if (line.size() - 2 > coordinates + 1) return Bad(std::string("too many arguments: ") + usage);
    float v[2] = {0.0f, 0.0f};
    for (size_t i = 0; i < coordinates; ++i) {
        const auto n = Coordinate(line.word(i + 2));
        if (!n) return Bad("bad coordinate \"" + line.word(i + 2) + "\"");
        v[i] = static_cast<float>(*n);
    }
    int finger = 0;
    // One word beyond the coordinates is the finger. "touch up 3" has 3 - 2 = 1 = 0 + 1, so word 2
    // is read; "touch down 10 20 3" has 5 - 2 = 3 = 2 + 1, so word 4 is read.
    if (line.size() - 2 == coordinates + 1) {
        const auto f = ScenarioLine::Int(line.word(coordinates + 2));
        if (!f || *f < 0 || *f > 9) return Bad("bad finger \"" + line.word(coordinates + 2) + "\" (0 to 9)");
        finger = *f;
    }
    // Fingers are followed in script order, so a move or lift of a finger that is not down is a bad line.
    const bool down = m_parseFingers.count(finger) > 0;
    if (verb == "down" && down) return Bad("finger " + std::to_string(finger) + " is already down");
    if (verb != "down" && !down) return Bad("finger " + std::to_string(finger) + " is not down");
    if (verb == "down") m_parseFingers.insert(finger);
    if (up) m_parseFingers.erase(finger);
    const glm::vec2 at{v[0], v[1]};
    // verb is a reference into the line, but capturing it by value copies the string, so the
    // command does not depend on the line.
    out.run = [this, verb, at, finger]() {
        if (verb == "down") {
            InputInjector::TouchDown(at, finger);
            m_fingerAt[finger] = at;
        } else if (verb == "move") {
            InputInjector::TouchMove(at, finger);
            m_fingerAt[finger] = at;
        } else {
            // A lift has no coordinates of its own and uses the last position stored by down or
            // move. The parsing check ensures that an entry exists for this finger.
            InputInjector::TouchUp(m_fingerAt[finger], finger);
            m_fingerAt.erase(finger);
        }
        return true;
    };
    return true;
}

bool ScenarioRunner::ParsePref(const ScenarioLine& line, Command& out) {
    const std::string& verb = line.word(1);
    if (verb == "clear") {
        if (!Arguments(line, 1, "pref clear")) return false;
        out.run = [] {
            PlayerPrefs::DeleteAll();
            return true;
        };
        return true;
    }
    if (verb == "delete") {
        if (!Arguments(line, 2, "pref delete KEY")) return false;
        // KEY is a single word here and in "pref set", so keys with blanks cannot be written in a
        // script.
        out.run = [key = line.word(2)] {
            PlayerPrefs::DeleteKey(key);
            return true;
        };
        return true;
    }
    if (verb != "set") return Bad("bad pref command \"" + verb + "\" (set, delete or clear)");
    const char* usage = "pref set KEY int|float|string VALUE";
    // Five words are the least for "set", so an empty string value has to be written as "" to
    // count as a word.
    if (line.size() < 5) return Bad(std::string("missing argument: ") + usage);
    const std::string key = line.word(2);
    const std::string& kind = line.word(3);
    if (kind == "int" || kind == "float") {
        if (line.size() > 5) return Bad(std::string("too many arguments: ") + usage);
        if (kind == "int") {
            const auto v = ScenarioLine::Int(line.word(4));
            if (!v) return Bad("bad int \"" + line.word(4) + "\"");
            out.run = [key, value = *v] {
                PlayerPrefs::SetInt(key, value);
                return true;
            };
            return true;
        }
        const auto v = ScenarioLine::Number(line.word(4));
        // The range is tested before the cast, because converting a double beyond float's range is
        // undefined. 1e39 is refused here although it is a valid double.
        if (!v || *v > std::numeric_limits<float>::max() || *v < -std::numeric_limits<float>::max())
            return Bad("bad float \"" + line.word(4) + "\"");
        out.run = [key, value = static_cast<float>(*v)] {
            PlayerPrefs::SetFloat(key, value);
            return true;
        };
        return true;
    }
    if (kind != "string") return Bad("bad pref kind \"" + kind + "\" (int, float or string)");
    // The rest of the line is the value; a JSON string literal allows blanks at the ends or an empty value.
    std::string value = line.Rest(4);
    // A value that starts with a quote must be a complete JSON string, so "a b" in quotes is
    // stored without them and an unclosed one is a bad line. A lone quote character is kept as it
    // stands.
    if (value.size() >= 2 && value.front() == '"') {
        std::string error;
        const std::optional<nlohmann::ordered_json> parsed = ParseJson(value, "", error);
        if (!parsed || !parsed->is_string()) return Bad("bad string literal " + value);
        value = parsed->get<std::string>();
    }
    out.run = [key, value] {
        PlayerPrefs::SetString(key, value);
        return true;
    };
    return true;
}

bool ScenarioRunner::ParseDump(const ScenarioLine& line, Command& out) {
    const std::string& what = line.word(1);
    if (what.empty()) return Bad("missing argument: dump prefs|state|log|audio|web|http|object NAME");
    // Objects are handled apart because their names may hold blanks; the other dumps take no
    // further words.
    if (what == "object") {
        const std::string name = line.Rest(2);
        if (name.empty()) return Bad("missing argument: dump object NAME");
        out.run = [this, name] {
            Print(ScenarioDumps::Object(name));
            return true;
        };
    } else {
        if (!Arguments(line, 1, "dump prefs|state|log|audio|web|http|object NAME")) return false;
        nlohmann::ordered_json (*make)() = nullptr;
        if (what == "prefs") make = &ScenarioDumps::Prefs;
        else if (what == "state") make = &ScenarioDumps::State;
        else if (what == "log") make = &ScenarioDumps::Log;
        else if (what == "audio") make = &ScenarioDumps::Audio;
        else if (what == "web") make = &WebDumps::Web;
        else if (what == "http") make = &WebDumps::Http;
        else return Bad("bad dump \"" + what + "\" (prefs, state, log, audio, web, http or object NAME)");
        // Stores the function and not its result, so the dump shows the state when this command
        // runs. Print also makes it the document that later expects read.
        out.run = [this, make] {
            Print(make());
            return true;
        };
    }
    // Reached only by a valid dump line. It lets the expect lines below it pass the parsing check.
    m_sawDump = true;
    return true;
}

bool ScenarioRunner::ParseShot(const ScenarioLine& line, Command& out) {
    if (!Arguments(line, 1, "shot FILE.png")) return false;
    // The path is a single word, so it cannot hold blanks.
    const std::string path = line.word(1);
    if (!EndsWith(path, ".png")) return Bad("screenshot \"" + path + "\" must be a .png file");
    out.run = [this, path, l = out.line] {
        if (m_host.Screenshot(path)) return true;
        return Fail(l, "screenshot " + path + " was not written");
    };
    return true;
}

bool ScenarioRunner::ParseWeb(const ScenarioLine& line, Command& out) {
    if (line.word(1) != "click") return Bad("bad web command \"" + line.word(1) + "\" (web click TEXT)");
    const std::string text = line.Rest(2);
    if (text.empty()) return Bad("missing argument: web click TEXT");
    out.run = [this, text, l = out.line] {
        // The view is looked up when the command runs, since earlier commands may have opened or
        // closed one.
        WebView* view = WebView::Current();
        if (!view) return Fail(l, "web click \"" + text + "\": no web view is open");
        if (view->Click(text)) return true;
        std::string offered;
        // Builds a quoted list such as "Yes", "No" for the message, so the script's author can see
        // which texts would have worked.
        for (const std::string& c : view->clickables()) offered += (offered.empty() ? "\"" : ", \"") + c + "\"";
        return Fail(l, "web click \"" + text + "\": nothing with that text on " + view->url() + " (" +
                           (view->loading() ? "still loading" : offered.empty() ? "nothing to click" : offered) + ")");
    };
    return true;
}

// Splits "expect a.b == Level 1" into the path a.b, the operator and the text "Level 1", which
// keeps its blanks. The expected value is parsed once here; the comparison waits until the command
// runs.
bool ScenarioRunner::ParseExpect(const ScenarioLine& line, Command& out) {
    const std::string& op = line.word(2);
    if (line.size() < 4 || (op != "==" && op != ">=" && op != "<="))
        return Bad("missing argument: expect PATH == VALUE (or >=, <= with a number)");
    if (!m_sawDump) return Bad("expect before any dump");
    const std::string path = line.word(1);
    const std::string text = line.Rest(3);
    const nlohmann::ordered_json expected = DumpPath::ParseValue(text);
    // A bound on something that is not a number could never hold, so it is refused before anything
    // runs.
    if (op != "==" && !expected.is_number()) return Bad("expect " + path + " " + op + " needs a number, not " + text);
    out.run = [this, path, op, text, expected, l = out.line] {
        const std::string what = "expect " + path + " " + op + " " + text;
        // m_lastDump is read at run time and so holds the latest dump printed above this line.
        const nlohmann::ordered_json* actual = DumpPath::Find(m_lastDump, path);
        if (!actual) return Fail(l, what + " failed: the last dump has no " + path);
        if (op == "==") {
            // An unequal value, or a bound on an actual value that is not a number, falls through
            // to the failure below, which prints the value found.
            if (DumpPath::Matches(*actual, expected)) return true;
        } else if (actual->is_number()) {
            // Bounds for values a run may vary within (a count drawn at random): compared as numbers.
            const double a = actual->get<double>();
            const double e = expected.get<double>();
            if (op == ">=" ? a >= e : a <= e) return true;
        }
        return Fail(l, what + " failed: it is " + JsonText(*actual));
    };
    return true;
}

} // namespace engine
