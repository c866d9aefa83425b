#pragma once

namespace gl {

/// Whether an OpenGL driver can be loaded at all. It prints nothing and makes no context.
bool HasDriver();

/// Makes current a context that needs no window and no display. It is made on first use and lasts
/// for the process. Throws std::runtime_error on a machine without OpenGL ES 3.0.
void UseOffscreenContext();

}  // namespace gl
