/*
 * Builds playbacks, registers them with the `Tweens` service and leaves only weak pointers in the
 * handles, so a handle becomes empty once the last owner lets go. The setters write straight into
 * the shared playback and return a copy of the handle for chaining. A sequence becomes a further
 * owner of its parts and plays them itself, while `update` drives the rest.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Playback.h"

namespace engine {
namespace {

template <class Kind, class... Args>
std::weak_ptr<Playback> play(Args&&... args) {
    auto playback = std::make_shared<Kind>(std::forward<Args>(args)...);
    Tweens::get().add(playback);
    return playback;
}

// Null for an expired playback, and also for a plain tween that `replace` has put into a
// `Sequence` handle. The callers then do nothing.
std::shared_ptr<SequencePlayback> asSequence(const std::weak_ptr<Playback>& playback) {
    return std::dynamic_pointer_cast<SequencePlayback>(playback.lock());
}

}  // namespace

Tween::Tween(const Object& target, float seconds, std::function<Apply()> begin)
    : playback(play<ValuePlayback>(target, Playback::stretch(seconds), std::move(begin))) {}

Tween Tween::ease(Ease ease) {
    if (const auto held = playback.lock())
        held->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) {
    if (const auto held = playback.lock())
        held->delay = Playback::stretch(seconds);
    return *this;
}

Tween Tween::loops(int count, Loop kind) {
    if (const auto held = playback.lock()) {
        // The lap counter is already 1 when it is first compared, so a count of 0 would not be met
        // and would repeat without end.
        held->laps = count == 0 ? 1 : count;
        held->loop = kind;
    }
    return *this;
}

Tween Tween::onUpdate(Callback callback) {
    if (const auto held = playback.lock())
        held->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::onComplete(Callback callback) {
    if (const auto held = playback.lock())
        held->onComplete = std::move(callback);
    return *this;
}

bool Tween::running() const {
    const auto held = playback.lock();
    return held && held->pending();
}

void Tween::kill() {
    if (const auto held = playback.lock())
        held->kill();
}

void Tween::replace(Tween next) {
    // Killing first keeps the old tween from writing on beside the new one. `next` was registered
    // when it was built, so only the handle changes.
    kill();
    playback = std::move(next.playback);
}

Sequence::Sequence(const Object& owner) {
    playback = play<SequencePlayback>(owner);
}

Sequence Sequence::then(const Tween& tween) {
    // The check also guarantees that `lock` gives a playback, which `append` uses without a test
    // of its own.
    if (const auto held = asSequence(playback); held && tween.running())
        held->append(tween.playback.lock(), false);
    return *this;
}

Sequence Sequence::join(const Tween& tween) {
    if (const auto held = asSequence(playback); held && tween.running())
        held->append(tween.playback.lock(), true);
    return *this;
}

Sequence Sequence::wait(float seconds) {
    if (const auto held = asSequence(playback))
        held->appendPause(seconds);
    return *this;
}

Sequence Sequence::call(Callback callback) {
    if (const auto held = asSequence(playback))
        held->appendCall(std::move(callback));
    return *this;
}

// A callback may add tweens and make the vector grow; the reference is to the playback, not to the
// vector's element, and so stays good. The time is summed as a double and narrowed only for the
// call.
void Tweens::update(float seconds) {
    for (size_t i = 0, count = playing.size(); i < count; ++i)  // NOLINT(modernize-loop-convert): not those it starts
        if (Playback& playback = *playing[i]; !playback.nested)
            playback.playTo(float(playback.elapsed += seconds));
    // Erasing waits until the loop is over, so that indices do not shift. Nested parts leave the
    // list because their sequence owns them.
    std::erase_if(playing, [](const auto& playback) { return playback->nested || !playback->pending(); });
}

}  // namespace engine
