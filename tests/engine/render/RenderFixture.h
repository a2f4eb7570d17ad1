// A headless device over the render test art, and pixel checks on saved screenshots.
#pragma once

#include <cctype>

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Sprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::test {

/// Folder of the test art.
inline std::string RenderFixtureDir() { return std::string(TREZMO_SOURCE_DIR) + "/tests/engine/render/fixtures"; }

/// Folder the screenshots of these tests are written to (inside the build folder).
inline std::string ShotDir() {
    const std::string dir = std::string(TREZMO_BINARY_DIR) + "/render-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

/// True when every channel of `actual` is within `tolerance` (0-255 scale) of `expected`; alpha is not compared.
inline ::testing::AssertionResult ColorNear(const Color& actual, const Color& expected, int tolerance = 3) {
    const int d[3] = {actual.R8() - expected.R8(), actual.G8() - expected.G8(), actual.B8() - expected.B8()};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << int(actual.R8()) << ", " << int(actual.G8()) << ", " << int(actual.B8())
                   << ") expected (" << int(expected.R8()) << ", " << int(expected.G8()) << ", "
                   << int(expected.B8()) << ")";
    return ::testing::AssertionSuccess();
}

/// A fresh headless 1080 x 1920 device over the test art; a shot is saved and read back with Shoot().
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_PreviousAssetDir = Sprites::assetDir();
        Sprites::SetAssetDir(RenderFixtureDir());
        Log::ClearCaptured();
        m_Device = std::make_unique<RenderDevice>(RenderDeviceDef{});
        ASSERT_TRUE(m_Device->isOpen());
        m_Context = std::make_unique<RenderContext>(*m_Device);
        // 100 screen pixels per world unit, centred on the origin.
        CameraView view;
        view.orthographicSize = 9.6f;
        m_Context->SetView(view);
    }
    void TearDown() override {
        m_Context.reset();
        m_Device.reset();
        Sprites::SetAssetDir(m_PreviousAssetDir);  // later tests see the game's own art again
    }

    /// Saves the current frame as `name`.png in the shot folder and reads it back.
    Bitmap Shoot(const std::string& name) {
        // ctest runs each case in its own process at once, so every case writes a file of its own.
        std::string unique = name;
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            unique += std::string("_") + info->test_suite_name() + "_" + info->name();
            for (char& ch : unique)
                if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') ch = '_';
        }
        const std::string path = ShotDir() + "/" + unique + ".png";
        EXPECT_TRUE(m_Device->SaveScreenshot(path));
        Bitmap shot = Bitmap::Load(path);
        EXPECT_FALSE(shot.empty()) << path;
        return shot;
    }

    std::unique_ptr<RenderDevice> m_Device;
    std::unique_ptr<RenderContext> m_Context;
    std::string m_PreviousAssetDir;
};

} // namespace engine::test
