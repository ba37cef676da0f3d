#pragma once

#include "combat/Hit.h"
#include "enemies/Warning.h"
#include "enemies/skills/Skill.h"

/// Where the classes' strikes differ.
struct StrikeStyle {
    float lasts = 0;     ///< Seconds from its start to its end,
    float recovers = 0;  ///< or else from the end of its preparation.
    AttackType attackType = AttackType::Melee;
    bool turnsToHero = true;
    bool warnsUntilBlow = false;  ///< The full warning stays through the delay before the blow.
    bool soundsWhenFull = false;  ///< The sound comes before that delay.
    bool rollsAtBlow = false;     ///< The next reach is rolled with the blow, not at the end.
    bool outlivesOwner = false;   ///< The blow still falls after the monster has died.
    bool clearsAtEnd = false;     ///< Its effects go out when it ends, not when the monster dies or comes back.
};

/// A blow from where the monster stands: it prepares, with a warning if it has one, and hits the hero if he is in the
/// way at that moment. The end comes by a clock of its own.
class Strike : public Skill {
public:
    float coolTime() const override { return numbers.coolTime; }
    void onOwnerDeath() override;
    void reset() override;
    /// It will not end.
    void ClearTimer() { endTimer.cancel(); }

protected:
    struct Numbers {
        float prepareTime, delay, dmgTimes, coolTime;
        std::string_view sound;
    };

    /// From a sector's or a circle's row.
    template <class Row>
    static Numbers numbersOf(const Row& row) {
        return {row.prepare_time, row.dmg_time, row.dmg_times, row.cool_time, row.audio_hit};
    }

    Strike(Monster& owner, const Move& move, const StrikeStyle& style, const Numbers& numbers);

    /// Shows the warning where the blow will fall, and fits the blow's effect to it.
    virtual void aim() {}
    virtual bool hitsHero() const { return heroInReach(); }

    std::optional<Warning> warning;

private:
    void begin() override;
    void onPrepared();
    void land();
    /// By its own clock, whether the blow has fallen or not.
    void finish();
    void hideWarning();

    const StrikeStyle style;
    const Numbers numbers;
    engine::Tween atkSeq;
    engine::Timer endTimer;
};
