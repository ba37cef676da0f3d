/*
 * Gives its owner a private directory on disk, with helpers that write and read whole files by a
 * name relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

/// A new temporary folder that goes, with all that is in it, when this does.
class ScratchFolder {
public:
    // `mkdtemp` overwrites the X's in place, so `location` names a real folder only once it has
    // succeeded.
    ScratchFolder() : location(std::filesystem::temp_directory_path() / "tufka-XXXXXX") {
        if (!mkdtemp(location.data()))
            throw std::runtime_error("cannot make " + location);
    }
    ~ScratchFolder() { std::filesystem::remove_all(location); }
    // Two copies would share one folder, and the first to go would delete the other's files.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return location; }
    std::string operator/(const std::string& name) const { return location + '/' + name; }

    void write(const std::string& name, std::string_view text) const {
        const auto file = std::filesystem::path(location) / name;
        // Lets `name` contain folders that do not exist yet, such as "a/b.json".
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(*this / name).rdbuf()).str();
    }

private:
    std::string location;
};
