// ScenarioRunner: plays a scenario script (one command a line) against a test host.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <glm/vec2.hpp>

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class ScenarioLine;
class TestHost;

/// Reads a whole script, checks every line, then runs the commands in order:
///
///     scene NAME|INDEX                        load a scene of the build list (applied at once)
///     frames N  |  wait SECONDS               run frames, or frames until that much game time has passed
///     swipe left|right|up|down                120 px over 4 frames from the screen centre, then release
///     drag X0 Y0 X1 Y1 FRAMES                 touch drag in screen pixels (origin bottom-left)
///     tap X Y  |  click NAME  |  key NAME     a tap; press the UI button named NAME; a key press
///     touch down X Y [FINGER]                 a finger (0 unless given, up to 9) goes down and stays down
///     touch move X Y [FINGER]  |  touch up [FINGER]   the held finger moves, or is lifted where it last was
///     pref set KEY int|float|string VALUE     also `pref delete KEY` and `pref clear`
///     dump prefs|state|log|audio|object NAME  one JSON line on the output
///     dump web  |  dump http                  the open web view (url, title, text...); the HTTP exchanges sent
///     web click TEXT                          follow the link, or submit the form of the button, with that text
///     shot FILE.png                           screenshot of the current frame
///     expect PATH == VALUE                    compare a dotted path of the last dump with a JSON literal or bare text
///     expect PATH >= NUMBER | PATH <= NUMBER  bound a number of the last dump
///
/// Blank lines and lines starting with '#' are skipped. Lines are at most 4096 bytes; `frames`, `drag` and
/// `wait` run at most a simulated day (kMaxFrames, kMaxSeconds); coordinates lie within a million pixels.
/// Exit codes: 0 when every command ran; 1 when an expect failed or a command could not do its work (nothing
/// answered a click, no web view or nothing with that text to click, a screenshot was not written); 2 for
/// a bad line (unknown command, bad number, missing or extra argument, unknown scene or key, an expect before
/// any dump), reported with its line number before anything runs. Messages go to the error stream.
class ScenarioRunner {
public:
    /// Exit code: every command ran.
    static constexpr int kPassed = 0;
    /// Exit code: an expect failed or a command could not do its work.
    static constexpr int kFailed = 1;
    /// Exit code: a line could not be read.
    static constexpr int kBadLine = 2;
    /// Most frames one `frames` or `drag` line may run: a simulated day at 60 frames a second.
    static constexpr int kMaxFrames = 24 * 60 * 60 * 60;
    /// Most game seconds one `wait` may run: a simulated day.
    static constexpr double kMaxSeconds = 24 * 60 * 60;

    /// Runs against `host`, printing dumps on `out` and messages on `err`.
    ScenarioRunner(TestHost& host, std::ostream& out, std::ostream& err);

    /// Runs the script file; a file that cannot be read is a bad line (exit 2).
    int RunFile(const std::string& path);
    /// Runs a script read from the stream; `name` prefixes messages ("level.scn:12: ...").
    int Run(std::istream& script, const std::string& name);
    /// Runs a script given as text.
    int RunText(const std::string& script, const std::string& name = "script");
    /// Checks every line of a script given as text without running any: kPassed, or kBadLine after the
    /// message.
    int CheckText(const std::string& script, const std::string& name = "script");
    /// The document of the last dump (null before the first).
    const nlohmann::ordered_json& lastDump() const { return m_lastDump; }

private:
    /// A checked command, ready to run; it returns false after reporting a failure.
    struct Command {
        int line;
        std::function<bool()> run;
    };
    using Parser = bool (ScenarioRunner::*)(const ScenarioLine&, Command&);

    bool ParseAll(std::istream& script, const std::string& name, std::vector<Command>& commands);
    bool Parse(const ScenarioLine& line, Command& out);
    bool ParseScene(const ScenarioLine& line, Command& out);
    bool ParseFrames(const ScenarioLine& line, Command& out);
    bool ParseWait(const ScenarioLine& line, Command& out);
    bool ParseSwipe(const ScenarioLine& line, Command& out);
    bool ParseDrag(const ScenarioLine& line, Command& out);
    bool ParseTap(const ScenarioLine& line, Command& out);
    bool ParseClick(const ScenarioLine& line, Command& out);
    bool ParseKey(const ScenarioLine& line, Command& out);
    bool ParseTouch(const ScenarioLine& line, Command& out);
    bool ParsePref(const ScenarioLine& line, Command& out);
    bool ParseDump(const ScenarioLine& line, Command& out);
    bool ParseShot(const ScenarioLine& line, Command& out);
    bool ParseExpect(const ScenarioLine& line, Command& out);
    bool ParseWeb(const ScenarioLine& line, Command& out);

    bool Bad(const std::string& reason);
    bool Fail(int line, const std::string& reason);
    bool Arguments(const ScenarioLine& line, size_t count, const char* usage);
    void Print(nlohmann::ordered_json dump);

    TestHost& m_host;
    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_name;
    int m_parseLine = 0;
    bool m_sawDump = false;
    std::set<int> m_parseFingers;        // fingers down at the line being checked
    std::map<int, glm::vec2> m_fingerAt; // where each held finger is while the script runs
    nlohmann::ordered_json m_lastDump;
};

} // namespace engine
