// PayCentreProcess: fork and exec of the centre, its first line read with poll(), admin reads over HTTPS.
#include "tools/paycentre/harness/PayCentreProcess.h"

#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace paycentre {
namespace {

// Runs the centre as a child process and talks to it over a pipe and HTTPS. Start forks and execs
// it with its standard output on the pipe, reads until this text and the port after it have
// arrived, then hands the pipe to a reader thread that collects the log. The admin calls use that
// port and the CA file in the data folder. Stop ends the child first, which closes the pipe and
// lets the reader thread finish.
const char* kListening = "paycentre: listening on https://127.0.0.1:";

std::string Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be invalid for isalnum and would index
    // `hex` wrongly. A blank becomes %20, so "&" or "=" in a value cannot split the admin query.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

// A failed start does not throw; callers look at running() and error().
PayCentreProcess::PayCentreProcess(PayCentreProcessDef def) { Start(def); }

PayCentreProcess::~PayCentreProcess() {
    // The centre must be gone before its folder is removed, or it could still be writing there.
    Stop();
    if (!m_tempDir.empty()) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_tempDir, ec);
    }
}

void PayCentreProcess::Start(const PayCentreProcessDef& def) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trezmo-paycentre-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so afterwards `pattern` holds the real folder name.
    if (!mkdtemp(pattern.data())) {
        m_error = "cannot make a temporary folder";
        return;
    }
    m_tempDir = pattern;
    // A data folder given by the caller is not the one the destructor removes; the settings file
    // goes to the temporary folder in either case.
    m_dataDir = def.dataDir.empty() ? m_tempDir + "/data" : def.dataDir;
    std::vector<std::string> args = {def.executable.empty() ? std::string(TREZMO_PAYCENTRE_EXE) : def.executable,
                                     "--port", "0", "--data", m_dataDir, "--settings-out", settingsOverride()};
    for (const std::string& s : def.settingsFiles) args.insert(args.end(), {"--settings", s});
    for (const std::string& f : def.faults) args.insert(args.end(), {"--fault", f});

    int pipeFds[2];
    // With O_CLOEXEC the pipe's own descriptors vanish at exec; the copy dup2 makes on standard
    // output does not carry the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_error = "cannot make a pipe";
        return;
    }
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) {
        m_error = "cannot fork";
        return;
    }
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // a crashed test leaves no centre behind
        // If the parent died before prctl took effect, no signal would come; a changed parent id
        // reveals that.
        if (getppid() != parent) _exit(127);
        dup2(pipeFds[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit skips the exit handlers and stream buffers copied from
        // the test process; the parent then sees the pipe end.
        _exit(127);
    }
    // While the parent held its own write end, read would not report the end of the output when
    // the centre exits.
    close(pipeFds[1]);
    m_out = pipeFds[0];

    // Read until the line that names the port, waiting on the pipe with a deadline.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(def.startTimeoutMilliseconds);
    std::string text;
    while (m_port < 0) {
        // Recomputed on each pass, so output that trickles in cannot stretch the total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            m_error = "the centre did not start in time";
            break;
        }
        pollfd p{m_out, POLLIN, 0};
        // A time-out or an interrupted poll goes back to the deadline check.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[512];
        const ssize_t n = read(m_out, buffer, sizeof buffer);
        if (n <= 0) {
            m_error = "the centre ended before it listened: " + text;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        const size_t at = text.find(kListening);
        // The newline shows that the port is complete: if a read stopped after "43" of "43210",
        // atoi would give 43.
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            m_port = std::atoi(text.c_str() + at + std::strlen(kListening));
    }
    // No lock is needed yet, as the reader thread has not started.
    m_log = text;
    if (m_port < 0) {
        Stop();
        return;
    }
    // The rest of its output is kept for log(); reading it also keeps the centre from blocking on a full pipe.
    m_reader = std::thread([this] {
        char buffer[4096];
        // Ends at 0, when the pipe's write end is closed, or on a read error. The lock is taken
        // after read returns, so log() does not wait for output.
        for (ssize_t n; (n = read(m_out, buffer, sizeof buffer)) > 0;) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.append(buffer, static_cast<size_t>(n));
        }
    });
}

void PayCentreProcess::Stop() {
    // The reader keeps draining the pipe during waitpid, so a centre that still logs while closing
    // down can exit. Resetting the pid makes a second Stop harmless and turns running() false,
    // though m_port keeps its value.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    if (m_reader.joinable()) m_reader.join();
    if (m_out >= 0) {
        close(m_out);
        m_out = -1;
    }
}

std::string PayCentreProcess::baseUrl() const { return "https://127.0.0.1:" + std::to_string(m_port); }
std::string PayCentreProcess::caFile() const { return m_dataDir + "/ca.pem"; }
std::string PayCentreProcess::settingsOverride() const { return m_tempDir + "/settings.json"; }

std::string PayCentreProcess::log() const {
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_log;
}

nlohmann::json PayCentreProcess::AdminGet(const std::string& pathAndQuery) const {
    if (!running()) return nullptr;
    httplib::SSLClient client("127.0.0.1", m_port);
    // The centre's certificate comes from its own CA, which the system store does not hold, so
    // verification needs this file.
    client.set_ca_cert_path(caFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(10, 0);
    const auto res = client.Get(pathAndQuery.c_str());
    if (!res || res->status != 200) return nullptr;
    return nlohmann::json::parse(res->body, nullptr, false);
}

bool PayCentreProcess::AdminPost(const std::string& pathAndQuery, const std::string& body) const {
    if (!running()) return false;
    httplib::SSLClient client("127.0.0.1", m_port);
    client.set_ca_cert_path(caFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(10, 0);
    // Sent as text/plain so that httplib leaves the body as it is and does not parse it as form
    // fields; parameters go in the query.
    const auto res = client.Post(pathAndQuery.c_str(), body, "text/plain");
    return res && res->status == 200;
}

nlohmann::json PayCentreProcess::Order(const std::string& orderNo) const {
    return AdminGet("/admin/order?order_no=" + Encode(orderNo));
}

nlohmann::json PayCentreProcess::Orders() const {
    const nlohmann::json all = AdminGet("/admin/orders");
    // A failed read is not an object, so callers get an empty array they can loop over.
    return all.is_object() ? all["orders"] : nlohmann::json::array();
}

nlohmann::json PayCentreProcess::Stats() const { return AdminGet("/admin/stats"); }

bool PayCentreProcess::SetFaults(const std::string& script) const { return AdminPost("/admin/faults", script); }

bool PayCentreProcess::SetOrderState(const std::string& orderNo, const std::string& state) const {
    return AdminPost("/admin/order/state?order_no=" + Encode(orderNo) + "&state=" + Encode(state), "");
}

} // namespace paycentre
