#pragma once

#include <span>
#include <string>
#include <string_view>

// Each value column's rules, declared once: how the game reads it, what it may hold, and why play needs that. The
// start check and the checker judge every cell by them, `checker --columns` prints them for the sweep, and the list in
// docs/content/tables.md is held to them.

/// How the game reads the values of a column.
enum class Reading {
    Whole,      ///< a whole number, as an int column is, or a setting that the game parses as one
    Float,      ///< a number with a fraction
    Truncated,  ///< a setting that the game reads as a whole number, truncated toward 0 and held within an int
    WholeList,  ///< a list of whole numbers, each judged alone
    FloatList,  ///< a list of numbers with a fraction, each judged alone
};

/// The values that a column may hold: from `least` to `most`, each end left out where it is strict.
struct Bound {
    double least;
    bool strictLeast;
    double most;
    bool strictMost;

    /// "[0, 1]", "(0, ∞)": the sweep reads it, and so do people.
    std::string text() const;
};

/// One column, or one reading of a setting of CfgCommon, which is declared by its row: row 32 is read two ways, and
/// has a declaration for each.
struct ColumnDeclaration {
    static constexpr int kEveryRow = 0;

    std::string_view table;  ///< "CfgLevel"
    int row;                 ///< a setting's id, or `kEveryRow`
    std::string_view column;
    Reading reading;
    Bound bound;
    std::string reason;
    /// The values that a list must hold, which the code reads by their places, or 0 for any; with `orMore`, at least
    /// that many.
    std::size_t elements = 0;
    bool orMore = false;

    /// The reading, with the count of a list: "list of 3 float", "list of 6 or more float".
    std::string readingText() const;  ///< what the game does with a value beyond the bound, which a refusal tells
};

/// Every declaration, in the order of the tables' topics.
std::span<const ColumnDeclaration> columnDeclarations();

/// "whole", "float", "truncated", "list of whole", "list of float".
std::string_view readingName(Reading reading);

/// The declarations as a Markdown table, one line a declaration: what `checker --columns` prints.
std::string columnTable();
