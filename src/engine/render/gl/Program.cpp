/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles both stages, then links, and throws at the first step that fails, with the driver's log
 * in the message.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine::gl {

namespace {

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    // The status and log can still be read, since deletion waits until the shader is detached.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A longer log is cut to 1023 characters and a closing zero.
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("cannot compile a shader: ") + message);
    }
}

}  // namespace

Program::Program(const std::string& prelude, std::string_view vertexSource, std::string_view fragmentSource)
    : handle(glCreateProgram()) {
    // The prelude goes in front because GLSL accepts `#version` only at the very start.
    attach(handle, GL_VERTEX_SHADER, prelude + std::string(vertexSource));
    attach(handle, GL_FRAGMENT_SHADER, prelude + std::string(fragmentSource));
    glLinkProgram(handle);

    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = {};
        glGetProgramInfoLog(handle, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("cannot link a shader: ") + message);
    }
}

Program::~Program() {
    glDeleteProgram(handle);
}

void Program::use() const {
    glUseProgram(handle);
}

void Program::set(const char* name, int value) const {
    // The location is looked up in this program, but the value goes to the one in use, so call
    // `use` first. An unknown name gives -1, which GL ignores.
    glUniform1i(glGetUniformLocation(handle, name), value);
}

void Program::set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(handle, name), value);
}

void Program::set(const char* name, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(handle, name), 1, &value.x);
}

void Program::set(const char* name, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(handle, name), 1, &value.x);
}

void Program::set(const char* name, const Mat4& value) const {
    // No transposing: glm stores matrices by column, as GL reads them.
    glUniformMatrix4fv(glGetUniformLocation(handle, name), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
