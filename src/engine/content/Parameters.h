#pragma once

#include <nlohmann/json.hpp>

#include "engine/content/Json.h"

namespace engine {

/// A JSON file as it was written.
struct JsonDocument : Resource {
    static constexpr const char* kExtension = ".json";
    static std::unique_ptr<JsonDocument> load(const ResourceFile& file);

    Json root;
};

/// The named values that a content file can use: its own parameters, then the constants of `Palette.json`.
/// "$name" is the value, "a${name}b" puts it into a text, and "=2*$name" is worked out.
class Parameters {
public:
    explicit Parameters(std::string file) : file(std::move(file)) {}

    void set(const std::string& name, Json value) { values[name] = std::move(value); }
    Json substitute(const Json& value) const;

    /// Throws a `ContentError` that names the file.
    [[noreturn]] void fail(const std::string& fault) const;

private:
    const Json& lookUp(const std::string& name) const;
    Json substituteText(const std::string& text) const;
    std::string interpolate(std::string text) const;
    Json evaluate(const std::string& formula) const;

    std::string file;
    std::map<std::string, Json> values;
};

}  // namespace engine
