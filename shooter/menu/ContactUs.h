// ContactUs: the menu's contact button, which opens a support mail with the device and version filled in.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Button;
}

/// Wires `contactUsBtn` to ContactUsClick before the first frame.
class ContactUs : public engine::Behaviour {
public:
    /// The contact button (scene data).
    engine::Ref<engine::Button> contactUsBtn;

    /// Makes the button open the mail.
    void Start() override;
    /// Opens the mail link to the shooter's support address (setting "support.shooterEmail").
    void ContactUsClick();
    /// The escaped mail link for an address, device name and version.
    static std::string MailLink(const std::string& address, const std::string& device, const std::string& version);
};
