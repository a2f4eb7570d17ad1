// The scenario runner in-process: its exit codes, messages with line numbers, dumps and the feature hooks.
#include "engine/host/ScenarioRunner.h"

#include "HostScenes.h"
#include "engine/base/Log.h"
#include "engine/host/Clickables.h"
#include "engine/host/ObjectProviders.h"
#include "engine/host/StateProviders.h"
#include "engine/host/TestHost.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs scenario scripts against a test host and compares the exit code, the dumps on the output
// stream and the messages on the error stream. Play does one whole run and hands back all three;
// tests that need a file, a check without a run or their own log lines build the host and runner
// themselves. Code 0 means the script passed, 1 that an expectation or a click failed, and 2 that
// a line or the file itself was refused.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The scenes are registered before the host loads one, which also empties the touch record; being
// a global, that record stays readable after the host is gone. The host and the streams are
// declared before the runner that is given them, so they outlive it.
Outcome Play(const std::string& script) {
    host_test::RegisterScenes();
    engine::TestHost host;
    host.LoadScene("First");
    std::ostringstream out;
    std::ostringstream err;
    engine::ScenarioRunner runner(host, out, err);
    const int code = runner.RunText(script, "t.scn");
    return {code, out.str(), err.str()};
}

struct Case {
    const char* name;
    const char* script;
    int code;
    const char* out; // text the standard output holds ("" for nothing printed at all)
    const char* err; // text the messages hold ("" for none at all)
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Scripts : public ::testing::TestWithParam<Case> {};

TEST_P(Scripts, EndWithTheirExitCode) {
    const Case& c = GetParam();
    const Outcome r = Play(c.script);
    EXPECT_EQ(r.code, c.code) << r.err;
    // Every string contains the empty one, so a search could not show that nothing was printed;
    // that case is compared for equality instead. Where a script fails after a dump, a single
    // brace is enough to show that the dump did run.
    if (*c.out) EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    else EXPECT_EQ(r.out, "");
    if (*c.err) EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    else EXPECT_EQ(r.err, "");
}

// Waits turn into frames at 60 a second: 0.5 s is 30 frames, and the limit of 86400 s matches the
// 5184000 frames allowed. With scenes at index 0 and 1, index 2 is the first unknown one. A string
// pref loses the blanks at its ends and keeps those inside. In the cases with raw bytes, a hex
// escape runs on for as long as hex digits follow, so a letter from a to f straight after one
// would become part of it.
INSTANTIATE_TEST_SUITE_P(
    ScenarioRunner, Scripts,
    ::testing::Values(
        Case{"state", "dump state\nexpect scene == First\nexpect frame == 0", 0, R"({"scene":"First","frame":0,"time":0.0})", ""},
        Case{"comments_and_blanks", "# a comment\n\n   \n  # indented\ndump state", 0, R"("scene":"First")", ""},
        Case{"wait_is_game_seconds", "wait 0.5\ndump state\nexpect frame == 30\nexpect time == 0.5", 0, R"("time":0.5)", ""},
        Case{"failed_expect", "dump state\nexpect scene == First\nexpect scene == Second\nframes 1", 1, R"("scene":"First")",
             "t.scn:3: expect scene == Second failed: it is \"First\""},
        Case{"missing_path", "dump state\nexpect level == 3", 1, "{", "t.scn:2: expect level == 3 failed: the last dump has no level"},
        Case{"number_compares_by_value", "dump object Box\nexpect position.x == 1.5\nexpect position.y == -2.25\nexpect position.z == 0",
             0, R"("position":{"x":1.5,"y":-2.25,"z":0.0})", ""},
        Case{"object", "dump object Hidden\nexpect found == true\nexpect active == false\nexpect activeSelf == false", 0,
             R"({"name":"Hidden","found":true,"active":false,"activeSelf":false,"tag":"Untagged")", ""},
        Case{"object_missing", "dump object Nobody Here\nexpect found == false", 0, R"({"name":"Nobody Here","found":false})", ""},
        // Every line is checked before anything runs, so a bad line late in a script prints nothing.
        Case{"bad_line_stops_before_running", "dump state\n\n# c\nfrobnicate 3", 2, "", "t.scn:4: unknown command \"frobnicate\""},
        Case{"bad_number", "frames ten", 2, "", "t.scn:1: bad number of frames \"ten\""},
        Case{"negative_frames", "frames -1", 2, "", "bad number of frames"},
        Case{"missing_argument", "frames", 2, "", "t.scn:1: missing argument: frames N"},
        Case{"extra_argument", "tap 1 2 3", 2, "", "too many arguments: tap X Y"},
        Case{"unknown_scene", "scene Nowhere", 2, "", "t.scn:1: unknown scene \"Nowhere\""},
        Case{"unknown_scene_index", "scene 2", 2, "", "unknown scene \"2\""},
        Case{"unknown_key", "key Hyper", 2, "", "unknown key \"Hyper\""},
        Case{"bad_swipe", "swipe sideways", 2, "", "bad swipe direction"},
        // Runs past a simulated day are refused before anything runs, so a script can never run for hours.
        Case{"frames_past_a_day", "frames 2147483647", 2, "", "t.scn:1: bad number of frames \"2147483647\" (0 to 5184000)"},
        Case{"wait_past_a_day", "wait 1e9", 2, "", "t.scn:1: bad number of seconds \"1e9\" (0 to 86400)"},
        Case{"wait_huge", "wait 1e308", 2, "", "bad number of seconds \"1e308\""},
        Case{"drag_past_a_day", "drag 0 0 10 10 2000000000", 2, "", "bad number of frames \"2000000000\" (1 to 5184000)"},
        Case{"tap_far_off_screen", "tap 1e30 5", 2, "", "bad coordinate \"1e30\""},
        Case{"drag_needs_a_frame", "drag 0 0 10 10 0", 2, "", "bad number of frames \"0\""},
        Case{"bad_int_pref", "pref set a int 1.5", 2, "", "bad int \"1.5\""},
        Case{"bad_pref_kind", "pref set a bool true", 2, "", "bad pref kind \"bool\""},
        Case{"expect_before_dump", "expect scene == First", 2, "", "expect before any dump"},
        Case{"expect_without_equals", "dump state\nexpect scene First", 2, "", "t.scn:2: missing argument: expect PATH == VALUE"},
        Case{"bad_dump", "dump everything", 2, "", "bad dump \"everything\""},
        Case{"shot_needs_png", "shot frame.jpg", 2, "", "must be a .png file"},
        Case{"unanswered_click", "click Play Button", 1, "", "t.scn:1: click \"Play Button\": no button of that name answered"},
        Case{"expect_bounds", "wait 0.5\ndump state\nexpect frame >= 30\nexpect frame <= 30\nexpect time >= 0.25", 0,
             R"("frame":30)", ""},
        Case{"expect_bound_fails", "dump state\nexpect frame >= 1", 1, "{", "t.scn:2: expect frame >= 1 failed: it is 0"},
        Case{"expect_bound_of_text", "dump state\nexpect scene <= 3", 1, "{", "expect scene <= 3 failed: it is \"First\""},
        Case{"expect_bound_needs_number", "dump state\nexpect frame >= many", 2, "", "needs a number, not many"},
        Case{"touch_bad_verb", "touch hold 1 2", 2, "", "bad touch command \"hold\""},
        Case{"touch_move_without_down", "touch move 1 2", 2, "", "t.scn:1: finger 0 is not down"},
        Case{"touch_up_after_up", "touch down 1 2 3\ntouch up 3\ntouch up 3", 2, "", "t.scn:3: finger 3 is not down"},
        Case{"touch_down_twice", "touch down 1 2\ntouch down 3 4", 2, "", "t.scn:2: finger 0 is already down"},
        Case{"touch_bad_finger", "touch down 1 2 10", 2, "", "bad finger \"10\" (0 to 9)"},
        Case{"touch_up_takes_no_point", "touch down 1 2\ntouch up 1 2", 2, "", "too many arguments: touch up [FINGER]"},
        Case{"scene_by_index", "scene 1\ndump state\nexpect scene == Second", 0, R"("scene":"Second")", ""},
        Case{"prefs_kinds",
             "pref set n int -4\npref set f float 0.1\npref set s string  two  words \npref set e string \"\"\ndump prefs\n"
             "expect n == -4\nexpect f == 0.1\nexpect s == two  words\nexpect e == \"\"",
             0, R"({"e":"","f":0.1,"n":-4,"s":"two  words"})", ""},
        Case{"pref_delete_and_clear", "pref set a int 1\npref set b int 2\npref delete a\ndump prefs\npref clear\ndump prefs", 0,
             "{\"b\":2}\n{}\n", ""},
        Case{"swipe_reaches_the_game", "swipe up\ndump state\nexpect frame == 6", 0, R"("frame":6)", ""},
        // Text that is not UTF-8 is printed with U+FFFD in place of each bad byte, never aborting the run.
        Case{"pref_not_utf8", "pref set s string \xff\xfe\ndump prefs\nexpect s == \"\xEF\xBF\xBD\xEF\xBF\xBD\"", 0,
             "{\"s\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}", ""},
        Case{"object_name_not_utf8", "dump object Bo\xc3x\nexpect found == false", 0,
             "{\"name\":\"Bo\xEF\xBF\xBDx\",\"found\":false}", ""},
        Case{"log", "dump log\nexpect log.0.level == info\nexpect log.0.text == \"Scene \\\"First\\\" loaded.\"", 0,
             R"({"log":[{"level":"info","text":"Scene \"First\" loaded."})", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Paths that open but are no script: each is refused with exit 2, none is read without end.
TEST(ScenarioRunner, UnreadableScriptsAreRefused) {
    const std::string longLine = std::string(TREZMO_BINARY_DIR) + "/long-line.scn";
    std::ofstream(longLine) << "dump state\n# " << std::string(5000, 'x') << "\n";
    // The paths fail in different ways: a folder, a file that opens but gives an error when read,
    // a device that never ends and never yields a newline, so that only the length limit stops the
    // reading, and an ordinary file with one long line.
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {TREZMO_SOURCE_DIR "/tests/scenarios", "cannot read the script: it is a folder"},
        {"/proc/self/mem", "cannot read the script: read failed: Input/output error"},
        {"/dev/zero", "cannot read the script: line 1 is longer than 4096 bytes"},
        {longLine, "cannot read the script: line 2 is longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::TestHost host;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(engine::ScenarioRunner(host, out, err).RunFile(c.path), engine::ScenarioRunner::kBadLine);
        EXPECT_NE(err.str().find(c.path + ": " + c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    std::remove(longLine.c_str());
}

// Checking reads every line and runs none: what the fuzz target relies on to try any input quickly.
TEST(ScenarioRunner, CheckingRunsNothing) {
    host_test::RegisterScenes();
    engine::TestHost host;
    std::ostringstream out;
    std::ostringstream err;
    engine::ScenarioRunner runner(host, out, err);
    // A correct script passes the check without leaving a trace: had it run, the dump would be in
    // the output and the pref would exist, and the run at the end would not start from frame 0.
    EXPECT_EQ(runner.CheckText("frames 600\npref set a int 1\ndump state"), engine::ScenarioRunner::kPassed);
    EXPECT_EQ(runner.CheckText("frames 6\nfrobnicate", "c.scn"), engine::ScenarioRunner::kBadLine);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "c.scn:2: unknown command \"frobnicate\"\n");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
    EXPECT_EQ(runner.RunText("dump state\nexpect frame == 0"), engine::ScenarioRunner::kPassed) << err.str();
}

// A log line may quote bytes of a broken file; the dump of the log still prints and runs on.
TEST(ScenarioRunner, LogLinesThatAreNotUtf8AreDumped) {
    host_test::RegisterScenes();
    engine::TestHost host;
    host.LoadScene("First");
    engine::Log::Errorf("Tiled map refused: broken.tmj: data holds \"\xff\"");
    std::ostringstream out;
    std::ostringstream err;
    engine::ScenarioRunner runner(host, out, err);
    // Entry 0 is the line written when the scene was loaded, so the error is at index 1.
    EXPECT_EQ(runner.RunText("dump log\nexpect log.1.level == error", "t.scn"), engine::ScenarioRunner::kPassed) << err.str();
    // The dump is JSON, so the quotes inside the log line come out with a backslash before them,
    // and the bad byte between them as U+FFFD, which is three bytes in UTF-8.
    EXPECT_NE(out.str().find("data holds \\\"\xEF\xBF\xBD\\\""), std::string::npos) << out.str();
}

// The finger is 0 unless a number is given at the end. The record follows touch 0 alone, so finger
// 1 leaves no entry in it. A finger that is down keeps its place until it is moved or lifted,
// which gives one entry in each of the five frames.
TEST(ScenarioRunner, TouchesAreHeldMovedAndLiftedAcrossFrames) {
    const Outcome r = Play("touch down 10 20\nframes 2\ntouch move 30 40\nframes 1\ntouch down 500 500 1\nframes 1\n"
                           "touch up 1\ntouch up\nframes 1");
    EXPECT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> want = {"Began@10,20", "Stationary@10,20", "Moved@30,40", "Stationary@30,40",
                                           "Ended@30,40"};
    EXPECT_EQ(host_test::g_touches, want);
}

TEST(ScenarioRunner, UnreadableScriptIsABadLine) {
    engine::TestHost host;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(engine::ScenarioRunner(host, out, err).RunFile("no/such/script.scn"), engine::ScenarioRunner::kBadLine);
    EXPECT_NE(err.str().find("no/such/script.scn: cannot read the script"), std::string::npos);
}

// The hooks the puzzle and the UI fill: state fields, object fields, clicks by name.
TEST(ScenarioRunner, FeaturesAddStateObjectFieldsAndClicks) {
    std::string clicked;
    // Hooks are registered apart from any host, so they go in before Play makes one, and they stay
    // until they are removed with the number that Add returned.
    const int state = engine::StateProviders::Add([](nlohmann::ordered_json& s) { s["level"] = 3; });
    const int objectFields = engine::ObjectProviders::Add([](const engine::GameObject& go, nlohmann::ordered_json& d) {
        if (go.name == "Box") d["text"] = "Play";
    });
    // Returning false means the name is not this handler's; when no handler answers, the runner
    // reports the click as failed. The pref set here lets the script itself see, in its next dump,
    // that the click took effect.
    const int click = engine::Clickables::Add([&](const std::string& name) {
        if (name != "Play Button") return false;
        clicked = name;
        engine::PlayerPrefs::SetInt("clicked", 1);
        return true;
    });
    const Outcome r = Play("dump state\nexpect level == 3\ndump object Box\nexpect text == Play\nclick Play Button\n"
                       "dump prefs\nexpect clicked == 1\nclick Quit Button");
    // The click handler refers to a local of this test, and the other hooks would add fields to
    // the dumps of later tests, so all three are removed as soon as the run is over.
    engine::StateProviders::Remove(state);
    engine::ObjectProviders::Remove(objectFields);
    engine::Clickables::Remove(click);

    EXPECT_EQ(r.code, engine::ScenarioRunner::kFailed) << r.err;
    EXPECT_EQ(clicked, "Play Button");
    // The hooks add their fields after the built-in ones, and an ordered JSON object keeps the
    // order of insertion, so the exact text can be searched for.
    EXPECT_NE(r.out.find(R"({"scene":"First","frame":0,"time":0.0,"level":3})"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("position":{"x":1.5,"y":-2.25,"z":0.0},"text":"Play"})"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("t.scn:8: click \"Quit Button\": no button of that name answered (1 click handlers"),
              std::string::npos)
        << r.err;
    // Removed hooks are gone.
    EXPECT_EQ(Play("dump state").out.find("level"), std::string::npos);
}

} // namespace
