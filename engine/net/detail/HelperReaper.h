// HelperReaper: collects web view helpers that were told to close, without the frame waiting for them.
#pragma once

#include <sys/types.h>

namespace engine {

/// Helpers leave on their own once told to close; their exit is collected later, and one that is still
/// there after a grace time is ended, so closing a page never stalls a frame.
class HelperReaper {
public:
    /// Seconds a closed helper may take to leave before it is ended.
    static constexpr double kGraceSeconds = 3.0;

    /// Takes over a helper process that was told to close.
    static void Adopt(pid_t pid);
    /// Collects the helpers that have left and ends those past their grace time (WebViewSystem calls it).
    static void Reap();
    /// Helpers not yet collected.
    static int pending();
};

} // namespace engine
