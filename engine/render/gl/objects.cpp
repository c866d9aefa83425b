/*
 * Creates OpenGL objects, fills them and hands their names to owners that delete them. Shaders are
 * compiled, attached and linked in one constructor, which throws the driver's message on failure.
 * Most calls act on whatever is bound, so the functions bind their object first and leave it
 * bound, and callers must expect the earlier binding to be gone.
 */
#include "engine/render/gl/objects.h"

#include "engine/core/frame_costs.h"

#include <array>
#include <stdexcept>
#include <string>

namespace gl {
namespace {

// GLSL ES accepts a version line only at the very start, so this precedes the defines. Fragment
// shaders have no default float precision, and shadow samplers have none in either stage.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return id;
}

// Expects a program without a shader of that stage.
void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text = std::string(kPreamble).append(defines).append("\n").append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    // Holds at most 1023 characters and the terminator; a longer log is cut. When this throws out
    // of Program's constructor, `_name` is already built, so its destructor still deletes the
    // program.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

// The framebuffer must already be bound, since the new storage is attached to it. With 0 samples
// the storage is an ordinary single-sampled one. The caller owns the returned name.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    const GLuint id = Generate(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
    return id;
}

}  // namespace

// GL deletes a program by value but the others by count and array; these give `Name` one signature
// for all.
void ReleaseProgram(GLuint id) { glDeleteProgram(id); }
void ReleaseBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void ReleaseVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void ReleaseTexture(GLuint id) { glDeleteTextures(1, &id); }
void ReleaseRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void ReleaseFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }

Program::Program(std::string_view vertexSource, std::string_view fragmentSource,
                 std::string_view defines)
    : _name(glCreateProgram()) {
    const frame_costs::Timed timed("programs linked");
    AttachShader(_name, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);
    // Each shader was deleted once attached, so detaching it frees its source and compiled form,
    // which the linked program no longer needs.
    std::array<GLuint, 2> shaders{};
    GLsizei count = 0;
    glGetAttachedShaders(_name, shaders.size(), &count, shaders.data());
    for (GLsizei i = 0; i < count; ++i)
        glDetachShader(_name, shaders[i]);

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("shaders do not link: ") + message.data());
}

void SetUniform(GLint location, int value) { glUniform1i(location, value); }
void SetUniform(GLint location, float value) { glUniform1f(location, value); }
void SetUniform(GLint location, const glm::vec2& value) { glUniform2fv(location, 1, &value.x); }
void SetUniform(GLint location, const glm::vec3& value) { glUniform3fv(location, 1, &value.x); }
void SetUniform(GLint location, const glm::vec4& value) { glUniform4fv(location, 1, &value.x); }
void SetUniform(GLint location, const glm::mat4& value) {
    // glm stores matrices column by column, as GL reads them, so nothing is transposed.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void SetUniform(GLint location, std::span<const glm::vec4> values) {
    // Calling `front()` on an empty span is undefined, so an empty one leaves the uniform as it
    // was.
    if (!values.empty())
        glUniform4fv(location, static_cast<GLsizei>(values.size()), &values.front().x);
}

Buffer::Buffer(GLenum target) : _target(target), _name(Generate(glGenBuffers)) {}

VertexArray::VertexArray() : _name(Generate(glGenVertexArrays)) {}

void VertexArray::Attach(const Buffer& vertices, size_t stride,
                         std::span<const Attribute> attributes) const {
    Bind();
    // Each attribute pointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
    // binding must come before the loop. A later `Upload` keeps the buffer's name, and the array
    // need not be set up again.
    vertices.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // Anything but floats is normalised: an unsigned byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        // A divisor of 1 moves on once per instance, 0 once per vertex.
        glVertexAttribDivisor(attribute.location, attribute.perInstance ? 1 : 0);
    }
}

Texture2D::Texture2D(glm::ivec2 size, GLenum format, int mipLevels)
    : _size(size), _name(Generate(glGenTextures)) {
    glBindTexture(GL_TEXTURE_2D, _name);
    // This storage is immutable: texels can be rewritten, but another size or level count needs a
    // new texture.
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void Texture2D::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

void Texture2D::Write(glm::ivec2 origin, glm::ivec2 size, GLenum channels,
                      const void* bytes) const {
    glBindTexture(GL_TEXTURE_2D, _name);
    // By default GL expects rows to start on multiples of 4 bytes, and would read a one-channel
    // row of 5 texels as 8 bytes, slanting the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, channels,
                    GL_UNSIGNED_BYTE, bytes);
}

void Texture2D::SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap) const {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

// Derives the smaller levels from level 0, the only one that `Write` changes, so call it after
// writing. They are read only once `SetSampling` has chosen a mipmap filter, as the constructor's
// is plain linear.
void Texture2D::MakeMipmaps() const {
    glBindTexture(GL_TEXTURE_2D, _name);
    glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : _size(size), _framebuffer(Generate(glGenFramebuffers)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Assignment swaps, so the temporary leaves with the member's initial 0 and releases nothing.
    _color = Name<ReleaseRenderbuffer>(
        AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples));
    _depthStencil = Name<ReleaseRenderbuffer>(
        AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples));
    // On a throw the members already built release their names.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("OpenGL cannot draw a picture of this size");
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolving a multisampled source requires equal rectangles, so this cannot scale.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Binds both the read and the draw target, so later reads no longer come from this one.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

DepthTarget::DepthTarget(int side)
    : _depth({side, side}, GL_DEPTH_COMPONENT16), _framebuffer(Generate(glGenFramebuffers)) {
    // The texture is still bound from `_depth`'s constructor, so these settings reach it. With
    // comparison on, a lookup returns whether the reference is at most the stored depth: 0.4
    // against a stored 0.5 passes, 0.6 fails.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Depth is the sole attachment, so drawing here keeps no colour.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

}  // namespace gl
