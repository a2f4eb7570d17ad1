// ContactUs: the support mail link, escaped as an absolute URI.
#include "shooter/menu/ContactUs.h"

#include "engine/app/Application.h"
#include "engine/base/Settings.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace {

// Percent-encodes what may not stand in a URI (spaces, line breaks, non-ASCII bytes) and keeps the link's
// own delimiters (":", "?", "&", "=", "@"), as an absolute URI does.
std::string EscapeUri(const std::string& s) {
    static constexpr std::string_view kKept = "-._~:/?#[]@!$&'()*+,;=%";
    std::string out;
    for (unsigned char c : s) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           kKept.find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) out += static_cast<char>(c);
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}

} // namespace

void ContactUs::Start() {
    if (!contactUsBtn) return;
    engine::Ref<ContactUs> self(this);
    contactUsBtn->SetOnClick([self] {
        if (self) self->ContactUsClick();
    });
}

std::string ContactUs::MailLink(const std::string& address, const std::string& device, const std::string& version) {
    const std::string body = "\r\nDevice:" + device + "\r\nSystem:" + version + "\r\n";
    const std::string subject = "Hello Oskaro" + version;
    return EscapeUri(fmt::format("mailto:{0}?subject={1}&body={2}", address, subject, body));
}

void ContactUs::ContactUsClick() {
    engine::Application::OpenURL(MailLink(engine::Settings::GetString("support.shooterEmail"),
                                          engine::Application::deviceName(), engine::Application::version()));
}
