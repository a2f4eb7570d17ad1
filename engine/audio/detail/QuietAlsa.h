// QuietAlsa: keeps ALSA's own error lines off the console while SDL looks for a sound device.
#pragma once

namespace engine {

/// While alive, ALSA (when SDL would use it) reports errors to nobody; the caller logs one line of its
/// own instead. ALSA prints a handful of lines for a machine without a sound card otherwise. ALSA is
/// reached at run time, so a machine without it needs nothing.
class QuietAlsa {
public:
    /// Installs the silent error handler, when ALSA is present.
    QuietAlsa();
    /// Puts ALSA's default handler back (errors after the probe are reported again).
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* m_library = nullptr;
    void* m_setHandler = nullptr;
};

} // namespace engine
