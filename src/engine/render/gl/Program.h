#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine::gl {

/// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// `prelude` goes before both sources. Throws std::runtime_error with the compiler's message.
    Program(const std::string& prelude, std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;
    // These act on the program in use.
    void set(const char* name, int value) const;
    void set(const char* name, float value) const;
    void set(const char* name, Vec3 value) const;
    void set(const char* name, Vec4 value) const;
    void set(const char* name, const Mat4& value) const;

private:
    unsigned handle;
};

}  // namespace engine::gl
