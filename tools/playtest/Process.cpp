/*
 * Wraps the system calls for running a function in a forked child, sharing memory with it and
 * keeping a temporary folder.
 */
#include "playtest/Process.h"

#include <cstring>
#include <filesystem>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

/// As a shell reports a death by a signal.
constexpr int kSignalStatus = 128;

// To be called right after the failed call, before another one overwrites errno.
[[noreturn]] void throwErrno(const char* doing) {
    throw std::system_error(errno, std::generic_category(), doing);
}

}  // namespace

int inChildProcess(const std::function<int()>& body) {
    // Without this, text still in the buffers would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        std::exit(body());  // without unwinding: what is on the stack belongs to the parent

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throwErrno("cannot run the game");
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    fmt::print(stderr, "playtest: the game died: {}\n", strsignal(WTERMSIG(status)));
    // A death by signal 11 gives 128 + 11 = 139.
    return kSignalStatus + WTERMSIG(status);
}

std::shared_ptr<void> sharedMemory(size_t size) {
    // Must be mapped before the fork for the child to share it.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throwErrno("cannot share memory");
    return {memory, [size](void* start) { munmap(start, size); }};
}

TemporaryFolder::TemporaryFolder() : location(std::filesystem::temp_directory_path() / "tufka-playtest-XXXXXX") {
    // Writes the name it chose over the X's in `location`.
    if (!mkdtemp(location.data()))
        throwErrno("cannot make a folder for the profile");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(location, ignored);
}

}  // namespace playtest
