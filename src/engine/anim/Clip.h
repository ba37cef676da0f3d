#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// How far a bone is from where its template puts it.
struct BoneOffset {
    Vec3 move{0};
    Vec3 turn{0};  ///< Euler degrees, so that one key can spin several times.
    Vec3 size{1};
};

/// One of the three values of a bone's offset.
using Channel = Vec3 BoneOffset::*;

/// An offset for every bone of a clip set, in the set's order.
using BonePose = std::vector<BoneOffset>;

/// One named state of an Animator: poses at moments in time, with sine waves laid over them.
struct Clip {
    /// How a key is approached from the one before it.
    enum class Approach { Smooth, Linear, In, Out };

    struct Key {
        float time = 0;
        Approach approach = Approach::Smooth;
        BonePose pose;
    };

    struct Wave {
        size_t bone = 0;
        Channel channel = &BoneOffset::turn;
        Vec3 amplitude{0};
        float frequency = 1;  ///< Cycles a second.
        float lag = 0;        ///< In cycles.
    };

    /// The offset of one bone `time` seconds into the clip.
    BoneOffset sample(size_t bone, float time) const;
    /// Makes the whole clip slower or faster.
    void stretchTo(float seconds);
    /// Lengthens or shortens the wind-up so that the blow falls at `time`; the strike keeps its snap.
    void moveBlowTo(float time);

    std::string name;
    float length = 1;
    bool loop = false;
    float fade = 0.08f;  ///< Seconds of cross-fade into this clip.
    float hold = 0;      ///< A trigger waits until this much of the clip has played.
    float blow = 0;      ///< When the clip's strike lands, if it has one.
    std::string next;    ///< The clip that follows. Without one, a clip that does not loop keeps its last pose.
    std::vector<Key> keys;
    std::vector<Wave> waves;
};

}  // namespace engine
