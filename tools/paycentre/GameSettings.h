// GameSettings: what the centre reads from the game's settings files, and the override it writes for the game.
#pragma once

#include "tools/paycentre/RequestCheck.h"

#include <string>
#include <vector>

namespace paycentre {

/// Reading and writing the game's settings JSON.
class GameSettings {
public:
    /// The test key and secret ("payment.testAppKey", "payment.testAppSecret") from the files, later ones
    /// overriding earlier ones; false with `error` naming what is missing (never the values).
    static bool ReadCredentials(const std::vector<std::string>& files, Credentials& out, std::string& error);
    /// Writes {"payment": {"testMode": true, "testUrl": base}, "http": {"caFile": caFile}} through a
    /// temporary file and a rename.
    static bool WriteOverride(const std::string& path, const std::string& baseUrl, const std::string& caFile);
    /// Writes text to the file whole (temporary file, then rename).
    static bool WriteWhole(const std::string& path, const std::string& text);
};

} // namespace paycentre
