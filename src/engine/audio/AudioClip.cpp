/*
 * Works out how long a WAV file lasts by walking its chunks, leaving the samples unread. `load`
 * opens the file and `readSeconds` divides the size of the data chunk by the byte rate found in
 * the format chunk. A file that yields no length, even one that cannot be opened, ends in a
 * `ContentError`.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

/// Where the bytes per second stand in a WAV file's format chunk.
constexpr int kByteRateOffset = 8;

std::string readTag(std::istream& stream) {
    std::string tag(4, '\0');
    stream.read(tag.data(), 4);
    return tag;
}

// Puts the lowest byte first, as WAV stores it, so the machine's own byte order does not matter.
std::uint32_t readNumber(std::istream& stream) {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8)
        number |= std::uint32_t(std::uint8_t(stream.get())) << shift;
    return number;
}

std::optional<float> readSeconds(std::istream& stream) {
    if (readTag(stream) != "RIFF" || readTag(stream.ignore(4)) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    while (stream) {
        const std::string tag = readTag(stream);
        const std::streamoff size = readNumber(stream);
        const std::streampos next = stream.tellg() + size + size % 2;  // chunks are padded to even sizes
        // The format chunk has to come first, or there is no rate to divide by. At 176400 bytes a
        // second, 352800 bytes last 2 seconds.
        if (tag == "data" && stream && byteRate > 0)
            return float(double(size) / byteRate);
        if (tag == "fmt ")
            byteRate = readNumber(stream.ignore(kByteRateOffset));
        stream.seekg(next);
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::load(const ResourceFile& file) {
    std::ifstream stream(file.location, std::ios::binary);
    const auto seconds = readSeconds(stream);
    if (!seconds)
        throw ContentError(file.name, "this is not a WAV file");
    auto clip = std::make_unique<AudioClip>();
    clip->length = *seconds;
    clip->file = file.location;
    return clip;
}

}  // namespace engine
