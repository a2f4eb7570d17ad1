// GameSettings: merging the game's settings files for the credentials, and writing the game's override.
#include "tools/paycentre/GameSettings.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace paycentre {
namespace {

using Json = nlohmann::json;

// Merges JSON settings files in the order given, picks two credential strings out of the result,
// and writes files by way of a temporary one. Merge goes down into a member only where both sides
// hold an object; anything else, arrays and null included, replaces the earlier value whole. So
// {"payment": {"a": 1}} followed by {"payment": {"b": 2}} keeps both a and b.
void Merge(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object()) Merge(base[key], value);
        else base[key] = value;
    }
}

} // namespace

bool GameSettings::ReadCredentials(const std::vector<std::string>& files, Credentials& out, std::string& error) {
    Json merged = Json::object();
    for (const std::string& path : files) {
        std::ifstream in(path);
        if (!in) {
            error = "cannot read settings file " + path;
            return false;
        }
        const Json doc = Json::parse(in, nullptr, false);
        // Parsing without exceptions yields a discarded value on bad syntax, so this one test
        // catches that as well as arrays and plain values.
        if (!doc.is_object()) {
            error = "settings file " + path + " is not a JSON object";
            return false;
        }
        Merge(merged, doc);
    }
    const Json& payment = merged.contains("payment") ? merged["payment"] : Json::object();
    if (!payment.contains("testAppKey") || !payment["testAppKey"].is_string()) {
        error = "the settings hold no payment.testAppKey";
        return false;
    }
    if (!payment.contains("testAppSecret") || !payment["testAppSecret"].is_string()) {
        error = "the settings hold no payment.testAppSecret";
        return false;
    }
    out.appKey = payment["testAppKey"].get<std::string>();
    out.appSecret = payment["testAppSecret"].get<std::string>();
    return true;
}

bool GameSettings::WriteWhole(const std::string& path, const std::string& text) {
    // Sits beside the target because a rename replaces a file in one step only within one file
    // system.
    const std::string tmp = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Flushing here brings out a write error, such as a full disk, before the rename replaces
        // the old file.
        if (!out.flush()) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool GameSettings::WriteOverride(const std::string& path, const std::string& baseUrl, const std::string& caFile) {
    const Json doc = {{"payment", {{"testMode", true}, {"testUrl", baseUrl}}}, {"http", {{"caFile", caFile}}}};
    return WriteWhole(path, doc.dump() + "\n");
}

} // namespace paycentre
