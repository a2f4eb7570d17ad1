// QuietAlsa: ALSA's error handler swapped for a silent one through the library SDL itself loads.
#include "engine/audio/detail/QuietAlsa.h"

#include <dlfcn.h>

namespace engine {
namespace {

// ALSA's handler type: file, line, function, error number, then a printf format and its arguments.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(ErrorHandler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

} // namespace

QuietAlsa::QuietAlsa() {
    // The same library SDL opens by name; holding it keeps our handler in the instance SDL will use.
    m_library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!m_library) return;
    m_setHandler = dlsym(m_library, "snd_lib_error_set_handler");
    if (m_setHandler) reinterpret_cast<SetHandler>(m_setHandler)(&Silent);
}

QuietAlsa::~QuietAlsa() {
    if (m_setHandler) reinterpret_cast<SetHandler>(m_setHandler)(nullptr);
    if (m_library) dlclose(m_library);
}

} // namespace engine
