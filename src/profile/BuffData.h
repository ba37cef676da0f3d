#pragma once

#include <string>

/// The number that a buff id stands for, outside a fight.
class BuffData {
public:
    BuffData() = default;
    explicit BuffData(int buffId) { setBuffId(buffId); }

    int buffId() const { return _buffId; }
    /// Takes the `value` of the id's row, if its table has that column. Throws `ConfigError` if the row is missing.
    void setBuffId(int buffId);

    std::string desc;
    float effectValue = 0;

private:
    void SetBuffDesc();

    int _buffId = 0;
};
