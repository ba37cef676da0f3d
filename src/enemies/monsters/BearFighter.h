#pragma once

#include "enemies/HeavyMonster.h"

/// The boxing bear: a great punch and a charge.
class BearFighter : public HeavyMonster {
public:
    BearFighter() : HeavyMonster(130, 3) {}

private:
    void onCreate() override;
};
