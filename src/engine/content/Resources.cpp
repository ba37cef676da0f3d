/*
 * Finds files below an ordered list of root folders and keeps what was loaded from them. `fetch`
 * looks in the cache first, then lets `find` choose the file and the loader turn it into a
 * resource. The cache is kept by kind and then by path, so one path can hold resources of several
 * kinds.
 */
#include "engine/content/Resources.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/content/ContentError.h"

namespace engine {
namespace fs = std::filesystem;

std::string ResourceFile::read() const {
    // Binary mode keeps the bytes as they are, without translating line ends.
    std::ifstream stream(location, std::ios::binary);
    if (!stream)
        throw ContentError(name, "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

Resources::Resources(std::vector<std::string> overlays) : roots(std::move(overlays)) {
    // The order is the priority: `find` takes the first root that has the file, so overlays come
    // first.
    roots.emplace_back(WRITTEN_CONTENT);
    roots.emplace_back(RENDERED_CONTENT);
}

std::optional<ResourceFile> Resources::find(std::string_view path, std::string_view extension) const {
    const std::string name = std::string(path).append(extension);
    std::error_code unreadable;
    for (const std::string& root : roots)
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): the second + appends to the first one's string
        if (const std::string location = root + '/' + name; fs::is_regular_file(location, unreadable))
            return ResourceFile{std::string(path), name, location};
    return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) const {
    // The set sorts the paths and merges a file that several roots have. A root without the folder
    // adds nothing, thanks to the error code.
    std::set<std::string> paths;
    std::error_code absent;
    for (const std::string& root : roots)
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    return {paths.begin(), paths.end()};
}

const Resource* Resources::fetch(std::type_index kind, std::string_view path, std::string_view extension,
                                 Loader loader) {
    // Stays valid even if the loader fetches further resources, since inserting into a map moves
    // no entries.
    auto& ofKind = loaded[kind];
    if (const auto known = ofKind.find(path); known != ofKind.end())
        return known->second.get();

    std::unique_ptr<Resource> resource;
    if (const auto file = find(path, extension)) {
        resource = loader(*file);
        // Set only after loading, so `path()` is still empty inside the loader.
        resource->loadedFrom = path;
    }
    // A miss is stored as null, so the disk is not searched again for it. If the loader throws,
    // nothing is stored and the next call tries anew.
    return ofKind.emplace(path, std::move(resource)).first->second.get();
}

}  // namespace engine
