#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/java/HostCallback.h"

namespace engine {

/// One call of a method of the host's activity.
struct HostCall {
    std::string playerClass;  ///< The Java class whose static field `currentActivity` holds the activity.
    std::string method;
    HostArguments arguments;
    HostValue result;  ///< Any value of the type that the method returns.
};

/// A way to reach a host application: JNI, or a script.
class HostConnection {
public:
    virtual ~HostConnection() = default;
    /// Called from any thread. Gives a value of the type of `call.result`, or throws `HostError`.
    virtual HostValue invoke(const HostCall& call) = 0;
};

/// The application that the game runs inside, if there is one, and the queue of its callbacks.
class Host : public Service<Host> {
public:
    /// Done once, before the first scene loads. Null leaves the game without a host.
    void connect(std::unique_ptr<HostConnection> connection);
    bool isConnected() const { return connection != nullptr; }
    /// From any thread. Throws `HostError`, also when nothing is connected.
    HostValue invoke(const HostCall& call);

    /// From any thread: queues a call of one of the callback's methods.
    void post(std::shared_ptr<HostCallback> callback, std::string method, HostArguments arguments = {});
    /// From any thread: an exception that the game cannot run past, met where it may not be thrown, as in a call from
    /// Java. It is thrown on the main thread, in its place among the callbacks.
    void carry(std::exception_ptr fault);
    /// Runs what has been posted so far, in order. The engine does this at the start of each frame.
    void deliverCallbacks();

private:
    struct Posted {
        std::shared_ptr<HostCallback> callback;
        std::string method;
        HostArguments arguments;
        std::exception_ptr fault;
    };

    std::mutex queueMutex;
    std::vector<Posted> queue;
    std::unique_ptr<HostConnection> connection;  // last: it may post until it is gone
};

/// The host's current activity, whose methods are called by name: `activity.call<bool>("isLogin")`.
class HostActivity {
public:
    explicit HostActivity(std::string playerClass) : playerClass(std::move(playerClass)) {}

    /// The C++ types of the arguments and of `Result` choose the Java overload. Throws `HostError`.
    template <class Result = void>
    Result call(std::string method, HostArguments arguments = {}) const {
        using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        HostValue result = Host::get().invoke({playerClass, std::move(method), std::move(arguments), Value{}});
        if constexpr (!std::is_void_v<Result>)
            return std::get<Result>(std::move(result));
    }

private:
    std::string playerClass;
};

}  // namespace engine
