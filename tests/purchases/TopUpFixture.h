// TopUpFixture: the game's "TopUp" scene in a headless host, talking HTTPS to a local payment centre.
#pragma once

#include "purchases/PaymentCtrl.h"
#include "tools/paycentre/harness/PayCentreProcess.h"

#include "engine/host/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace topup_test {

/// Each test starts its own centre (with the faults it needs) and a fresh host on the game's build list, with
/// the settings pointing the top-up at that centre and trusting its certificate authority.
class TopUpFixture : public ::testing::Test {
protected:
    void TearDown() override;

    /// Starts a centre with the fault lines; fails the test when it does not start.
    void StartCentre(std::vector<std::string> faults = {});
    /// A new host (an earlier one is ended first) whose settings name the centre; `prefsPath` keeps the
    /// preferences in that file across hosts ("" for a throw-away one).
    void StartGame(const std::string& prefsPath = "");
    /// Loads "TopUp" and runs a few frames.
    void OpenTopUp();
    /// Presses the UI button of that name; fails the test when none answers.
    void Click(const std::string& name);
    /// Runs frames until the condition holds, at most `seconds` of game time; false when it never held.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10.0);
    /// Chooses pack 1 to 4, presses pay and runs until the pay page is open.
    bool BuyUntilPageOpen(int pack);
    /// Follows the button or link of the open pay page with that text, then runs until the page is closed.
    bool OnPage(const std::string& text);

    /// The running top-up screen.
    PaymentCtrl& Ctrl() const;
    /// The "topUp" fields of `dump state`.
    nlohmann::ordered_json State() const;
    /// The stored coin balance.
    static int Coins();
    /// Status queries the centre received for the order.
    int QueriesOf(const std::string& orderNo) const;

    std::unique_ptr<paycentre::PayCentreProcess> centre;
    std::unique_ptr<engine::TestHost> host;
};

} // namespace topup_test
