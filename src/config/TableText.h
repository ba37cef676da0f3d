#pragma once

#include "engine/content/Resources.h"

/// The unparsed CSV file of a table.
struct TableText : engine::Resource {
    static constexpr const char* kFolder = "GameConfig/";
    static constexpr const char* kExtension = ".csv";

    static std::unique_ptr<TableText> load(const engine::ResourceFile& file) {
        auto table = std::make_unique<TableText>();
        table->text = file.read();
        return table;
    }

    /// The file of that table in the game's content, or null; the loader reports a missing table itself.
    static const TableText* find(std::string_view table) {
        return engine::Resources::get().tryLoad<TableText>(kFolder + std::string(table));
    }

    std::string text;
};
