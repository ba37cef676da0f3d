#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/render/Paint.h"

namespace engine {

class Fields;
class Texture;

/// How a surface is drawn: a shader, and the values it reads by name. docs/content/models.md lists the names.
/// Every visual has its own copy; a value that its shader does not read is kept and does nothing.
class Material : public Resource {
public:
    enum class Shader { Toon, Ground, Translucent, Additive, Sky, CircleHole, RectHole };

    static constexpr const char* kExtension = ".json";
    static std::unique_ptr<Material> load(const ResourceFile& file);
    void describe(Fields& fields);

    /// The main colour, "_Color": it multiplies the surface, and what exceeds 1 is added as a flash.
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }
    /// The main texture, "_MainTex".
    const Texture* texture() const { return getTexture("_MainTex"); }
    Blend blend() const { return shader == Shader::Additive ? Blend::Additive : Blend::Alpha; }

    Color getColor(std::string_view name, Color unset = {1, 1, 1, 1}) const;
    float getFloat(std::string_view name, float unset = 0) const;
    Vec4 getVector(std::string_view name, Vec4 unset = Vec4(0)) const;
    const Texture* getTexture(std::string_view name) const;

    void setColor(std::string_view name, Color value);
    void setFloat(std::string_view name, float value);
    void setVector(std::string_view name, Vec4 value);
    void setTexture(std::string_view name, const Texture* value);

    Shader shader = Shader::Toon;

private:
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, const Texture*> textures;
};

/// In content: the path of a material to copy, or one written out in place.
void transfer(Fields& fields, Material& material);

}  // namespace engine
