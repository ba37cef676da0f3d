#pragma once

#include "engine/content/Resources.h"

namespace engine {

struct Blueprint;

/// A tree of nodes and components to make copies of; a scene is one too. See docs/content/templates.md.
class Template : public Resource {
public:
    static constexpr const char* kExtension = ".json";
    static std::unique_ptr<Template> load(const ResourceFile& file);
    /// From text; `file` names it in messages, and its last part names a root that has no name.
    static std::unique_ptr<Template> parse(std::string_view text, const std::string& file);
    ~Template() override;

    const Blueprint& root() const { return *blueprint; }
    const std::string& rootName() const;

private:
    std::unique_ptr<Blueprint> blueprint;
};

}  // namespace engine
