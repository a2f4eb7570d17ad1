// Application services in a headless run: recorded URLs, version from the settings, identity, frame rate,
// the active scene and the data folders.
#include "engine/app/Application.h"

#include "HostScenes.h"
#include "engine/base/Settings.h"
#include "engine/host/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Checks what the Application functions report while a test host is running. The tests create a
// host first and then go through static calls, so the state they read belongs to the run and not
// to an object they hold. A second host made in the same test shows what a new run starts from.
TEST(Application, HeadlessOpenUrlRecordsWithoutOpening) {
    engine::TestHost host;
    EXPECT_TRUE(engine::Application::isHeadless());
    engine::Application::OpenURL("mailto:support@kelvo.example?subject=Hi");
    engine::Application::OpenURL("market://details?id=com.kelvo.trezmo");
    engine::Application::OpenURL("");
    EXPECT_EQ(engine::Application::openedUrls(),
              (std::vector<std::string>{"mailto:support@kelvo.example?subject=Hi", "market://details?id=com.kelvo.trezmo"}));
    EXPECT_TRUE(host.LogContains("OpenURL was given an empty address."));
    engine::TestHost next; // a new run starts with none
    EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST(Application, IdentityAndVersion) {
    engine::TestHost host;
    EXPECT_EQ(engine::Application::identifier(), "com.kelvo.trezmo");
    EXPECT_EQ(engine::Application::version(), "1.0.0"); // the shipped settings
    // The version has been read once already, so the new value is seen only if a later call looks
    // at the settings again.
    engine::Settings::Set("app.version", "2.4.1");
    EXPECT_EQ(engine::Application::version(), "2.4.1");
    EXPECT_FALSE(engine::Application::deviceName().empty());
}

TEST(Application, TargetFrameRateStartsFromTheSettings) {
    engine::TestHost host;
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    engine::TestHost next;
    // The 30 set above does not carry over to the new host, which takes its rate from the setting
    // even though that is changed after the host was made.
    engine::Settings::Set("app.targetFrameRate", 24);
    EXPECT_EQ(engine::Application::targetFrameRate(), 24);
}

TEST(Application, ActiveSceneAndFolders) {
    // Loading a scene by name needs the build list filled first.
    host_test::RegisterScenes();
    engine::TestHost host;
    ASSERT_TRUE(host.LoadScene("Second"));
    EXPECT_EQ(engine::Application::activeSceneName(), "Second");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(engine::Application::dataPath()) / "config" /
                                                 "settings.json"));
    // The test host keeps user data in its own temporary folder.
    EXPECT_TRUE(std::filesystem::is_directory(engine::Application::persistentDataPath()));
    EXPECT_NE(engine::Application::persistentDataPath().find("trezmo-host-"), std::string::npos);
    // Quit records a request and returns, which is why the flag can be read afterwards.
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
