#pragma once

#include "core/Singleton.h"
#include "core/Util.h"

class NumToChinese : public Singleton<NumToChinese> {
public:
    /// The Chinese numeral of 1 to 20; empty for any other number.
    static std::string ConvertNum(int num) { return num >= 1 && num <= 20 ? Util::ConvertDightToChese(num) : ""; }
};
