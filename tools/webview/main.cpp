// trezmo-webview: the game's web view window (WebKitGTK), started by the game and driven over its pipes.
#include "tools/webview/WebViewHelper.h"

#include <cstdio>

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
