#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "config/rules/FaultReport.h"

// The rules that the tables obey among themselves, which both the game and the content checker run.

/// Loads every table and runs the rules, telling every fault: first that each table loads, then that the rows which
/// the code names are there and that ids run without a gap, then references, then the rest, each stage keeping quiet
/// what follows from a fault of an earlier one. With `chosen`, only the topics of the last stage that it takes.
void checkTableRules(FaultReport& report, const std::function<bool(std::string_view topic)>& chosen = {});

/// What the game runs at start, in the same stages, but without the rules of the campaign's design, which a test's
/// small world need not follow: throws `BrokenTable` with the line of the first fault.
void requireTablesHoldTogether();

/// The topics of the last stage, by the names that the checker gives them.
struct RuleTopic {
    std::string_view name;
    void (*check)(FaultReport& report);   ///< what the game needs of the values
    void (*design)(FaultReport& report);  ///< how the shipped campaign is laid out beyond that
};
std::span<const RuleTopic> tableRuleTopics();
