#pragma once

#include <string>

struct Talent;

/// The four lines of a talent's popup.
struct TalentTexts {
    std::string title, level, value, next;

    /// After an upgrade: always with figures.
    static TalentTexts upgraded(const Talent& talent);
    /// After a click on the talent: without the figures that would say nothing.
    static TalentTexts inspected(const Talent& talent);
};
