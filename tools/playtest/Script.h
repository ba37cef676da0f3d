#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fatal.h"

namespace playtest {

/// A command that is malformed, or that did not get what it asked for.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

class Words;

/// A keyword, and what reads the words after it.
template <class Result>
struct Choice {
    std::string_view keyword;
    Result (*read)(Words&);
};

/// Reads one command word by word. What is missing or of the wrong kind throws a Failure that says what was wanted.
class Words {
public:
    explicit Words(std::string_view text);

    bool atEnd() const { return left.empty(); }
    bool nextIsNumber() const;

    /// The next word; one with blanks is written in double quotes.
    std::string word(std::string_view what);
    double number(std::string_view what);
    double seconds();
    /// Takes the next word if it is this one.
    bool skip(std::string_view expected);
    /// Like skip, but the word has to be there.
    void require(std::string_view expected);
    /// Takes one of the keywords, and lets its choice read on.
    template <class Result>
    Result choose(std::span<const Choice<Result>> choices) {
        std::string keywords;
        for (const Choice<Result>& choice : choices) {
            if (skip(choice.keyword))
                return choice.read(*this);
            keywords.append(keywords.empty() ? "" : ", ").append(choice.keyword);
        }
        throw Failure("expected one of " + keywords);
    }
    /// All that is left, as it was written.
    std::string rest(std::string_view what);
    /// Cuts a closing `KEYWORD VALUE` off the end, and returns the value to be read; at its end if there is none.
    Words cutClause(std::string_view keyword);
    /// Fails if words are left over.
    void finish() const;

private:
    std::string_view peek() const;

    std::string_view left;
};

struct Line {
    std::string place;  ///< "tutorial.play:12"
    std::string text;

    /// Runs `work`, and turns whatever it throws into a Failure that quotes this line, except a fault of the content
    /// that ends the game (an `engine::Fatal`), which ends the run as it ends the window.
    template <class Work>
    auto attempt(Work work) const {
        try {
            return work();
        } catch (const engine::Fatal&) {
            throw;
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }
    [[noreturn]] void fail(std::string_view problem) const;
};

/// One start of the game, and what the script does with it.
struct Run {
    /// The options of every `#! options` and `#! restart` line up to here, in their order.
    std::vector<std::string> options;
    /// Files of saved values to put into the profile before the game starts, relative to the script.
    std::vector<Line> profiles;
    /// Single saved values to put there after them, each as `KEY JSON`.
    std::vector<Line> savedValues;
    std::vector<Line> commands;
};

/// Splits a script into its runs and drops the comments. Fails for a malformed `#!` line.
std::vector<Run> parseScript(std::string_view text, const std::string& name);

}  // namespace playtest
