// Fuzz target: the user's settings file over the shipped defaults, then a few reads of every kind.
#include "FuzzScratch.h"

#include "engine/base/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::FuzzScratch::Write("settings.json", data, size);
    engine::Settings::Load(engine::Settings::DefaultsPath(), path);
    (void)engine::Settings::GetString("payment.testUrl");
    (void)engine::Settings::GetBool("payment.testMode");
    (void)engine::Settings::GetInt("payment.timeoutSeconds");
    (void)engine::Settings::GetFloat("payment.timeoutSeconds");
    (void)engine::Settings::Has("a.b.c");
    return 0;
}
