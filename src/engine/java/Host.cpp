/*
 * Calls to the host go straight through the connection, while whatever comes back waits in one
 * queue. `post` and `carry` add to it under a lock, and `deliverCallbacks` works it off in order.
 */
#include "engine/java/Host.h"

#include "engine/base/Log.h"

namespace engine {

void Host::connect(std::unique_ptr<HostConnection> host) {
    connection = std::move(host);
}

HostValue Host::invoke(const HostCall& call) {
    if (!connection)
        throw HostError("there is no host application");
    return connection->invoke(call);
}

void Host::post(std::shared_ptr<HostCallback> callback, std::string method, HostArguments arguments) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back({std::move(callback), std::move(method), std::move(arguments)});
}

void Host::carry(std::exception_ptr fault) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back({.fault = std::move(fault)});
}

void Host::deliverCallbacks() {
    std::vector<Posted> due;
    {
        const std::scoped_lock lock(queueMutex);
        // Taking the whole queue at once means no lock is held while callbacks run, so a callback
        // may post again; that call waits for the next delivery.
        due.swap(queue);
    }
    for (const Posted& posted : due) {
        if (posted.fault)
            std::rethrow_exception(posted.fault);
        guarded([&] { posted.callback->invoke(posted.method, posted.arguments); });
    }
}

}  // namespace engine
