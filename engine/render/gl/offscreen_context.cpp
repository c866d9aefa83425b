/*
 * Opens an EGL display, trying Mesa's surfaceless platform first and the default display second,
 * and makes an OpenGL ES context on it with no config and no surface. `UseOffscreenContext` keeps
 * that context in a function-local static, so it is made once, while each call binds it again to
 * the calling thread.
 */
#include "engine/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <stdexcept>

namespace gl {
namespace {

struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

/// EGL_NO_DISPLAY when there is no driver.
EGLDisplay OpenDisplay() {
    // The 0 leaves a level that the environment already sets as it is.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
        return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
}

Context MakeContext() {
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLDisplay display = OpenDisplay();
    eglBindAPI(EGL_OPENGL_ES_API);
    return {display, eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes)};
}

}  // namespace

bool HasDriver() { return OpenDisplay() != EGL_NO_DISPLAY; }

void UseOffscreenContext() {
    static const Context offscreen = MakeContext();
    // A failed creation stays in the static too, so later calls throw again without another
    // attempt.
    if (offscreen.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(offscreen.display, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen.context))
        throw std::runtime_error("no usable OpenGL ES 3.0 was found");
}

}  // namespace gl
