// WebViewSystem: the subsystem that moves every live web view on in the frame's routine phase.
#pragma once

#include "engine/loop/Subsystem.h"

namespace engine {

/// Polls every live WebView in phase 5, after HttpClient has handed over this frame's answers, so page
/// starts are reported on the main thread before routines resume.
class WebViewSystem : public Subsystem {
public:
    /// Polls the views (each may close itself or others from its callback).
    void Poll() override;
};

} // namespace engine
