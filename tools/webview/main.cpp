// trezmo-webview: the game's web view window (WebKitGTK), started by the game and driven over its pipes.
#include "tools/webview/WebViewHelper.h"

#include <cstdio>

// Sanitizer builds: GTK, fontconfig and WebKit keep their caches until the process ends, and the leak
// checker would report them at every exit; memory errors are still caught.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    // Nothing is read from the command line: addresses and the CA file come on standard input.
    if (!gtk_init_check(&argc, &argv)) {
        std::printf("error no display for the web view\n");
        return 3;
    }
    webview::WebViewHelper helper;
    helper.Run();
    return 0;
}
