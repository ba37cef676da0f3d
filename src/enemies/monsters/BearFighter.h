#pragma once

#include "enemies/Monster.h"

/// The boxing bear: a great punch and a charge.
class BearFighter : public Monster {
private:
    void onCreate() override;
};
