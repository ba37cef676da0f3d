#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"

namespace engine {

/// A content file that has been found.
struct ResourceFile {
    std::string path;      ///< "Prefabs/Map/island"
    std::string name;      ///< "Prefabs/Map/island.json", for messages
    std::string location;  ///< where it is on disk

    std::string read() const;
};

/// Base of everything loaded by path. A kind of resource has a `kExtension` (".json") and a
/// `static std::unique_ptr<T> load(const ResourceFile&)` that throws `ContentError`.
class Resource {
public:
    virtual ~Resource() = default;

    const std::string& path() const { return loadedFrom; }
    /// The last part of the path.
    std::string name() const { return loadedFrom.substr(loadedFrom.rfind('/') + 1); }

private:
    friend class Resources;
    std::string loadedFrom;
};

/// Finds content by path (without extension) and kind, and keeps what it has loaded.
class Resources : public Service<Resources> {
public:
    /// Files in `overlays` take the place of the same paths in the shipped content.
    explicit Resources(std::vector<std::string> overlays = {});

    /// The resource, or null after reporting the miss. An empty path is no miss.
    template <class T>
    const T* load(std::string_view path) {
        const T* resource = tryLoad<T>(path);
        if (!resource && !path.empty())
            missed.emit(std::string(path) + T::kExtension);
        return resource;
    }

    /// The resource, or null; for paths that are expected to be missing at times.
    template <class T>
    const T* tryLoad(std::string_view path) {
        const Loader loader = [](const ResourceFile& file) -> std::unique_ptr<Resource> { return T::load(file); };
        return static_cast<const T*>(fetch(typeid(T), path, T::kExtension, loader));
    }

    std::optional<ResourceFile> find(std::string_view path, std::string_view extension) const;

    /// The sorted paths of all files of that extension below a folder ("" for all content).
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

    /// Tells the name of each file that was asked for and not found.
    Signal<const std::string&> missed;

private:
    using Loader = std::unique_ptr<Resource> (*)(const ResourceFile&);
    const Resource* fetch(std::type_index kind, std::string_view path, std::string_view extension, Loader loader);

    std::vector<std::string> roots;
    std::map<std::type_index, std::map<std::string, std::unique_ptr<Resource>, std::less<>>> loaded;
};

}  // namespace engine
