// trezmo-paycentre: starts the local payment centre on a loopback port and serves until SIGTERM or SIGINT.
#include "tools/paycentre/Certificates.h"
#include "tools/paycentre/GameSettings.h"
#include "tools/paycentre/Options.h"
#include "tools/paycentre/PayCentre.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <sstream>
#include <thread>

// Turns the command line into a PayCentreConfig, loads credentials and faults into a PayCentre,
// starts it, and then blocks in Run until a stop signal or a server failure. Bad options, settings
// or faults return 2 before anything is started, while a failed start or an unwritable output file
// returns 1. The port and settings files are written only after Start succeeds, because they carry
// the port and base URL of the running centre.
int main(int argc, char** argv) {
    std::string error;
    const auto options = paycentre::Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "trezmo-paycentre: " << error << "\n" << paycentre::Options::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << paycentre::Options::Usage();
        return 0;
    }
    std::vector<std::string> settings = options->settingsFiles;
    if (settings.empty()) settings.push_back(std::string(TREZMO_ASSET_DIR) + "/config/settings.json");
    paycentre::PayCentreConfig config;
    // Made absolute so that the CA file path derived from it still holds for a reader with another
    // working directory.
    config.dataDir = std::filesystem::absolute(options->dataDir).string();
    config.port = options->port;
    config.quiet = options->quiet;
    if (!paycentre::GameSettings::ReadCredentials(settings, config.credentials, error)) {
        std::cerr << "trezmo-paycentre: " << error << "\n";
        return 2;
    }
    paycentre::PayCentre centre(config);
    if (!options->faultsFile.empty()) {
        std::ifstream in(options->faultsFile);
        std::stringstream text;
        text << in.rdbuf();
        // An empty file sets the fail bit on text, not on in, so it is still parsed, as empty
        // text.
        if (!in || !centre.faults().Parse(text.str(), error)) {
            std::cerr << "trezmo-paycentre: " << options->faultsFile << ": " << (in ? error : "cannot read") << "\n";
            return 2;
        }
    }
    for (const std::string& line : options->faultLines)
        if (!centre.faults().Add(line, error)) {
            std::cerr << "trezmo-paycentre: --fault \"" << line << "\": " << error << "\n";
            return 2;
        }

    // Signals are taken by one thread with sigwait, so stopping never runs inside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads inherit this mask, so it must be set before any are created; otherwise a signal
    // could reach one with the default action and end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN); // a client that hangs up must not end the centre

    if (!centre.Start(error)) {
        std::cerr << "trezmo-paycentre: " << error << "\n";
        return 1;
    }
    const std::string caFile = paycentre::Certificates::CaFile(config.dataDir);
    if (!options->portFile.empty() &&
        !paycentre::GameSettings::WriteWhole(options->portFile, std::to_string(centre.port()) + "\n")) {
        std::cerr << "trezmo-paycentre: cannot write " << options->portFile << "\n";
        return 1;
    }
    if (!options->settingsOut.empty() &&
        !paycentre::GameSettings::WriteOverride(options->settingsOut, centre.baseUrl(), caFile)) {
        std::cerr << "trezmo-paycentre: cannot write " << options->settingsOut << "\n";
        return 1;
    }
    std::printf("paycentre: listening on %s\n", centre.baseUrl().c_str());
    std::printf("paycentre: CA file %s\n", caFile.c_str());
    // Piped output is fully buffered, so without the flush a parent process would not see the
    // address while the centre runs.
    std::fflush(stdout);

    std::thread waiter([&] {
        int signal = 0;
        // A blocked signal stays pending, so one that arrives during start-up is taken here as
        // soon as the thread runs.
        sigwait(&stopSignals, &signal);
        centre.Stop();
    });
    centre.Run();
    // Run also ends when the server fails; wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::printf("paycentre: stopped\n");
    return 0;
}
