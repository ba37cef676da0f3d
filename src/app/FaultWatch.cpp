#include "app/FaultWatch.h"

#include "config/GameCfgDataBase.h"
#include "core/events/EventTypes.h"
#include "engine/content/Resources.h"

using namespace engine;

namespace {

/// A table names a file by its path without the extension, or by the end of that path: the code adds the folder.
bool namesFile(std::string_view text, std::string_view file) {
    const std::string_view path = file.substr(0, file.rfind('.'));
    return !text.empty() && path.ends_with(text) &&
           (path.size() == text.size() || path[path.size() - text.size() - 1] == '/');
}

/// "UIImgs/UICommon/gold.svg is missing", and where a table names it.
std::string missing(const std::string& file) {
    const auto namer = GameCfgDataBase::findText([&](std::string_view text) { return namesFile(text, file); });
    return namer ? fmt::format("{} is missing, named in {}", file, *namer) : file + " is missing";
}

}  // namespace

FaultWatch::FaultWatch(Heed heed, Listener told) : listener(std::move(told)) {
    if (heed == Heed::Everything)
        exceptions.emplace([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Exception || line.starts_with(kEventFault))
                listener("the game threw: " + line);
        });
    Resources::get().missed.connect(*this, [this](const std::string& file) {
        if (toldMisses.insert(file).second)
            listener(missing(file));
    });
}
