// HelperWebView: starting the WebKitGTK helper, the line protocol on its pipes, and ending it.
#include "engine/net/detail/HelperWebView.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/net/Url.h"
#include "engine/net/detail/HelperReaper.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

// Runs the browser window in a child process and mirrors its state here. The constructor makes two
// pipes and forks; commands then go out through Send, and Poll gathers the helper's output, cuts
// it into lines and gives each to Handle, which updates the cached address, title, text and
// clickables that the getters return. Both sides can end the view: Close tells the helper to
// leave, while a "closed" line or the end of its output leads to Close. EndHelper then releases
// the pipes and hands the process to HelperReaper.
std::string HelperWebView::DefaultHelperPath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? "trezmo-webview" : (self.parent_path() / "trezmo-webview").string();
}

HelperWebView::HelperWebView(const std::string& helperPath) {
    int in[2], out[2];
    // Close-on-exec keeps these ends out of every program started later; a stray copy of a write
    // end would hide the end of input from its reader. The copies dup2 makes do not carry the
    // flag, so the helper keeps its stdin and stdout.
    if (pipe2(in, O_CLOEXEC) != 0) {
        Log::Error("Web view: cannot make a pipe for the helper");
        m_closed = true;
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        Log::Error("Web view: cannot make a pipe for the helper");
        m_closed = true;
        return;
    }
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // the window goes with the game, even when the game crashes
        // If the game died before prctl took effect, no signal would come; the changed parent pid
        // reveals that case.
        if (getppid() != parent) _exit(127);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execl(helperPath.c_str(), helperPath.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. Using _exit skips the exit handlers and stdio buffers
        // inherited from the game.
        _exit(127);
    }
    close(in[0]);
    // With this write end left open here, read would never return 0 after the helper ends.
    close(out[1]);
    m_toHelper = in[1];
    m_fromHelper = out[0];
    if (m_pid < 0) {
        Log::Error("Web view: cannot start the helper");
        // No process exists, so this only closes the two pipe ends kept above.
        EndHelper();
        m_closed = true;
        return;
    }
    // Poll reads until nothing is left, which would stall the frame on a blocking pipe.
    fcntl(m_fromHelper, F_SETFL, fcntl(m_fromHelper, F_GETFL) | O_NONBLOCK);
    const std::string ca = Settings::GetString("http.caFile", "");
    if (!ca.empty()) Send("ca " + std::filesystem::absolute(ca).string());
}

HelperWebView::~HelperWebView() {
    Close();
    EndHelper();
}

void HelperWebView::Send(const std::string& line) {
    if (m_toHelper < 0) return;
    // One line a message: a line break inside would split it.
    if (line.find_first_of("\r\n") != std::string::npos) {
        Log::Error("Web view: refusing to send a line break to the helper");
        return;
    }
    const std::string data = line + "\n";
    size_t sent = 0;
    // A write may take only part of the data, so the rest is sent from where it stopped.
    while (sent < data.size()) {
        const ssize_t n = write(m_toHelper, data.data() + sent, data.size() - sent);
        if (n <= 0) {
            Log::Warning("Web view: the helper no longer listens");
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

void HelperWebView::LoadUrl(const std::string& url) {
    if (m_closed) return;
    // The address comes from the payment centre's answer: only web pages open, never local files or other schemes.
    const std::string scheme = Url::Scheme(url);
    if (scheme != "https" && scheme != "http") {
        Log::Errorf("Web view: refusing to open an address that is not a web page ({}:)", scheme);
        return;
    }
    // Set when asked rather than at "started", so Click refuses at once to act on the outgoing
    // page.
    m_loading = true;
    Send("load " + url);
}

void HelperWebView::Show() {
    if (m_closed) return;
    m_visible = true;
    MarkShown(true);
    Send("show");
}

void HelperWebView::Close() {
    if (m_closed) return;
    // Set first, so a second call, such as the one from the destructor, returns early.
    m_closed = true;
    m_visible = false;
    m_loading = false;
    MarkShown(false);
    Send("close");
    EndHelper();
}

bool HelperWebView::Click(const std::string& text) {
    if (m_closed || m_loading) return false;
    for (const std::string& c : m_clickables)
        if (c == text) {
            m_loading = true;
            Send("click " + text);
            return true;
        }
    return false;
}

void HelperWebView::EndHelper() {
    // Its input ends here, which makes it leave even if "close" was lost; the reaper collects it later.
    if (m_toHelper >= 0) close(m_toHelper);
    m_toHelper = -1;
    if (m_fromHelper >= 0) close(m_fromHelper);
    m_fromHelper = -1;
    if (m_pid > 0) HelperReaper::Adopt(m_pid);
    // Resetting the pid and both descriptors makes a repeated call harmless and keeps a process
    // from being adopted twice.
    m_pid = -1;
}

void HelperWebView::WaitAndPoll(int milliseconds) {
    if (m_fromHelper >= 0) {
        pollfd p{m_fromHelper, POLLIN, 0};
        poll(&p, 1, milliseconds);
    }
    Poll();
}

void HelperWebView::Poll() {
    if (m_fromHelper < 0) return;
    char chunk[4096];
    bool ended = false;
    while (true) {
        const ssize_t n = read(m_fromHelper, chunk, sizeof chunk);
        if (n > 0) {
            m_buffer.append(chunk, static_cast<size_t>(n));
            continue;
        }
        // Zero means the helper's end is closed; a negative result, normally an empty pipe, just
        // ends the reading for this poll.
        ended = n == 0;
        break;
    }
    size_t eol;
    // An unfinished line waits for the next poll: from "started X\npag" the first line is handled
    // and "pag" stays buffered.
    while ((eol = m_buffer.find('\n')) != std::string::npos) {
        const std::string line = m_buffer.substr(0, eol);
        // Removed before handling, because the view may no longer exist afterwards.
        m_buffer.erase(0, eol + 1);
        if (m_closed || !Handle(line)) return; // a page start may have closed or destroyed the view
    }
    // Checked after the lines, so a page sent just before the helper ended is still taken in.
    if (ended && !m_closed) {
        Log::Warning("Web view: the helper ended");
        Close();
    }
}

bool HelperWebView::Handle(const std::string& line) {
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "started") {
        m_loading = true;
        m_url = rest;
        return NotifyPageStarted(rest);
    } else if (word == "page") {
        // Parsing without exceptions gives a discarded value for broken JSON, which is no object,
        // so the line is ignored and the view lives on.
        const nlohmann::json page = nlohmann::json::parse(rest, nullptr, false);
        if (!page.is_object()) return true;
        m_loading = false;
        // Without a "url" member the address from the last "started" line stays.
        m_url = page.value("url", m_url);
        m_title = page.value("title", "");
        m_text = page.value("text", "");
        m_clickables.clear();
        if (page.contains("clickables") && page["clickables"].is_array())
            for (const auto& c : page["clickables"])
                if (c.is_string()) m_clickables.push_back(c.get<std::string>());
    } else if (word == "closed") {
        Close();
    } else if (word == "error") {
        Log::Warningf("Web view: {}", rest);
        m_loading = false;
    }
    // False after a "closed" line, which makes Poll drop the lines still buffered.
    return !m_closed;
}

} // namespace engine
