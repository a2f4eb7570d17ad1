// PaymentSettings: reading the "payment" settings.
#include "purchases/PaymentSettings.h"

#include "engine/base/Settings.h"

namespace {

// Copies the payment settings into a plain struct. The live and the test set are both read
// whatever the mode is, and the accessors choose between them later by isTest. Base URLs lose
// every trailing slash, so a path that begins with "/" can be appended directly.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

} // namespace

PaymentSettings PaymentSettings::Load() {
    using engine::Settings;
    PaymentSettings s;
    s.isTest = Settings::GetBool("payment.testMode", true);
    s.realUrl = WithoutTrailingSlash(Settings::GetString("payment.liveUrl"));
    s.testUrl = WithoutTrailingSlash(Settings::GetString("payment.testUrl"));
    s.realAppKey = Settings::GetString("payment.liveAppKey");
    s.realAppSecret = Settings::GetString("payment.liveAppSecret");
    s.testAppKey = Settings::GetString("payment.testAppKey");
    s.testAppSecret = Settings::GetString("payment.testAppSecret");
    return s;
}
