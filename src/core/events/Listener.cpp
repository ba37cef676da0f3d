/*
 * Keeps an event's listeners in order and holds them to one signature.
 */
#include "core/events/Listener.h"

#include <algorithm>
#include <stdexcept>

void ListenerChain::add(Listener listener) {
    // Dead listeners go before the check, so a chain whose owners are all gone accepts a new
    // signature.
    std::erase_if(listeners, [](const Listener& earlier) { return !earlier.alive(); });
    if (!listeners.empty() && !listeners.front().sameSignature(listener))
        throw std::invalid_argument("a listener takes other arguments than the earlier ones of its event");
    listeners.push_back(std::move(listener));
}

void ListenerChain::remove(const Listener& listener) {
    // Searched from the back, so of two equal listeners the earlier one keeps its place.
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend())
        listeners.erase(std::next(last).base());
}

int ListenerChain::size() const {
    return int(std::ranges::count_if(listeners, &Listener::alive));
}
