// The fonts can show every character that the content or the game's code could put on the screen.

#include <filesystem>

#include "checker/Topics.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

using namespace engine;
namespace fs = std::filesystem;

namespace checker {
namespace {

// Scans text for characters that the body font cannot draw and reports each with its file and
// line. checkGlyphs gathers the texts from two places, the resources by extension and the game's
// own C++ sources, and hands them one file at a time to checkText, which does the decoding and the
// lookups.
constexpr char32_t kByteOrderMark = 0xfeff;

void checkText(Report& report, const ResourceFile& file) {
    const Font& font = Font::get(Typeface::Body);  // the title face falls back on it
    int number = 0;
    for (const std::string& line : split(file.read(), '\n')) {
        ++number;
        // Just whole-line comments are skipped: a comment that follows code on its line is still
        // checked, as are string literals.
        if (trimmed(line).starts_with("//"))
            continue;
        for (const char32_t character : decodeUtf8(line))
            if (character > U'~' && character != kByteOrderMark && !font.has(character))
                report.fault(fmt::format("{}: line {}", file.name, number),
                             fmt::format("the font has no U+{:04X}", unsigned(character)));
    }
}

}  // namespace

void checkGlyphs(Report& report) {
    const Resources& resources = Resources::get();
    for (const char* extension : {".json", ".csv", ".svg"})
        for (const std::string& path : resources.list("", extension))
            checkText(report, resources.find(path, extension).value());

    // The sources are no resources, so their records are made by hand. With GAME_SOURCES at
    // /work/src, the file /work/src/level/A.cpp is reported as src/level/A.cpp.
    for (const auto& entry : fs::recursive_directory_iterator(GAME_SOURCES))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            checkText(report,
                      {.name = "src" / entry.path().lexically_relative(GAME_SOURCES), .location = entry.path()});
}

}  // namespace checker
