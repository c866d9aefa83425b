#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <utility>

/// Owning wrappers over OpenGL ES 3.0 objects. Each needs the context that made it to be current
/// for all of its life.
namespace gl {

/// Owns one GL name; 0 is none.
template <void (*Release)(GLuint)>
class Name {
public:
    explicit Name(GLuint id = 0) : _id(id) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() {
        if (_id)
            Release(_id);
    }

    operator GLuint() const { return _id; }

private:
    GLuint _id;
};

void ReleaseProgram(GLuint id);
void ReleaseBuffer(GLuint id);
void ReleaseVertexArray(GLuint id);
void ReleaseTexture(GLuint id);
void ReleaseRenderbuffer(GLuint id);
void ReleaseFramebuffer(GLuint id);

/// Sets a uniform of the program in use.
void SetUniform(GLint location, int value);
void SetUniform(GLint location, float value);
void SetUniform(GLint location, const glm::vec2& value);
void SetUniform(GLint location, const glm::vec3& value);
void SetUniform(GLint location, const glm::vec4& value);
void SetUniform(GLint location, const glm::mat4& value);
void SetUniform(GLint location, std::span<const glm::vec4> values);

/// A linked pair of shaders.
class Program {
public:
    /// The sources come without version and precision lines; `defines` is put in front of both.
    /// Throws std::runtime_error with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource,
            std::string_view defines = {});

    void Use() const { glUseProgram(_name); }

    /// -1, which `SetUniform` ignores, for a uniform that the shaders lack.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

    /// The program must be in use.
    template <class T>
    void Set(const char* name, const T& value) const {
        SetUniform(Uniform(name), value);
    }

private:
    Name<ReleaseProgram> _name;
};

/// Vertex (GL_ARRAY_BUFFER) or index (GL_ELEMENT_ARRAY_BUFFER) storage.
class Buffer {
public:
    explicit Buffer(GLenum target);

    /// An index buffer attaches itself to the bound vertex array, here and in `Upload`.
    void Bind() const { glBindBuffer(_target, _name); }

    /// Binds the buffer and replaces its contents with those of a vector, array or span.
    template <class Range>
    void Upload(const Range& items, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        const auto bytes = std::as_bytes(std::span(items));
        glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GLenum _target;
    Name<ReleaseBuffer> _name;
};

/// One shader input within a vertex. Integer types arrive normalised to 0..1 or -1..1.
struct Attribute {
    GLuint location = 0;
    GLint components = 4;
    GLenum type = GL_FLOAT;
    size_t offset = 0;
    bool perInstance = false;
};

class VertexArray {
public:
    VertexArray();

    void Bind() const { glBindVertexArray(_name); }

    /// Binds the array and feeds the attributes from a buffer whose elements are `stride` bytes
    /// apart.
    void Attach(const Buffer& vertices, size_t stride, std::span<const Attribute> attributes) const;

private:
    Name<ReleaseVertexArray> _name;
};

class Texture2D {
public:
    /// Undefined texels, filtered linearly and clamped. `format` is a sized one, such as GL_RGBA8
    /// or GL_R8. Binds the texture to the active unit, as every other method does.
    Texture2D(glm::ivec2 size, GLenum format, int mipLevels = 1);

    void Bind(int unit) const;

    /// Writes tightly packed bytes, bottom row first. `channels` is GL_RGBA or GL_RED.
    void Write(glm::ivec2 origin, glm::ivec2 size, GLenum channels, const void* bytes) const;
    void SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap) const;
    void MakeMipmaps() const;

    glm::ivec2 Size() const { return _size; }
    GLuint Id() const { return _name; }

private:
    glm::ivec2 _size;
    Name<ReleaseTexture> _name;
};

/// A colour, depth and stencil target to draw into.
class RenderTarget {
public:
    /// `samples` above 0 makes it multisampled.
    RenderTarget(glm::ivec2 size, int samples);

    GLuint Id() const { return _framebuffer; }
    glm::ivec2 Size() const { return _size; }

    /// Copies the colour into a framebuffer of the same size, which is left bound.
    void CopyTo(GLuint framebuffer) const;

private:
    glm::ivec2 _size;
    Name<ReleaseRenderbuffer> _color;
    Name<ReleaseRenderbuffer> _depthStencil;
    Name<ReleaseFramebuffer> _framebuffer;
};

/// A square depth texture to draw into and to read with a comparing sampler.
class DepthTarget {
public:
    explicit DepthTarget(int side);

    GLuint Id() const { return _framebuffer; }
    const Texture2D& Depth() const { return _depth; }
    int Side() const { return _depth.Size().x; }

private:
    Texture2D _depth;
    Name<ReleaseFramebuffer> _framebuffer;
};

}  // namespace gl
