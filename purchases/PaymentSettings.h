// PaymentSettings: the payment centre's address and credentials, chosen by test mode from the game's settings.
#pragma once

#include <string>

/// The payment settings of the "payment" object of `assets/config/settings.json` (overridden by the user's
/// settings file): test mode, the live and test base URLs, and a key and secret for each. The secret is
/// only ever appended to signature texts; nothing prints it.
struct PaymentSettings {
    /// Chooses the test set; false chooses the live set.
    bool isTest = true;
    /// Base of every request in live mode: scheme and host, no trailing "/".
    std::string realUrl;
    /// Base of every request in test mode.
    std::string testUrl;
    /// App key and secret of the live centre.
    std::string realAppKey;
    std::string realAppSecret;
    /// App key and secret of the test centre.
    std::string testAppKey;
    std::string testAppSecret;

    /// Reads the settings ("payment.testMode", "liveUrl", "testUrl", "liveAppKey", "liveAppSecret",
    /// "testAppKey", "testAppSecret"). A trailing "/" on a base URL is dropped. How long an exchange may take is
    /// the engine's setting "http.timeoutSeconds".
    static PaymentSettings Load();

    /// The base URL test mode chooses.
    const std::string& chosenUrl() const { return isTest ? testUrl : realUrl; }
    /// The app key test mode chooses.
    const std::string& chosenKey() const { return isTest ? testAppKey : realAppKey; }
    /// The app secret test mode chooses.
    const std::string& chosenSecret() const { return isTest ? testAppSecret : realAppSecret; }
};
