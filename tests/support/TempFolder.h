/*
 * Creates a uniquely named directory for a test and moves bytes in and out of its files unchanged.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// An empty folder that is removed with all its contents at the end of the test.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(location.data()))
            throw std::runtime_error("cannot make " + location);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(location); }

    const std::string& path() const { return location; }
    std::string operator/(const std::string& name) const { return location + '/' + name; }

    // `name` must lie in a folder that already exists, as no parents are created here. Binary mode
    // keeps line endings as given.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(*this / name, std::ios::binary).rdbuf()).str();
    }

private:
    // Initialised before the constructor's body runs, so `mkdtemp` finds the pattern there and
    // replaces its X's.
    std::string location = std::filesystem::temp_directory_path() / "tufka-test-XXXXXX";
};
