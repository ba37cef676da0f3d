#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class HostCallback;

/// What crosses to and from Java: nothing, boolean, int, long, float, String, or a callback object.
using HostValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::shared_ptr<HostCallback>>;
using HostArguments = std::vector<HostValue>;

/// There is no host, it lacks the method, the method threw, or a value has the wrong type.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object that the host sees as an implementation of one of its Java interfaces. It is shared with the host, which
/// decides how long it lives and may let go of it on any thread. Its methods run on the main thread.
class HostCallback {
public:
    HostCallback(const HostCallback&) = delete;
    HostCallback& operator=(const HostCallback&) = delete;
    virtual ~HostCallback() = default;

    /// The fully qualified name of the Java interface.
    const std::string& javaInterface() const { return interfaceName; }
    /// Runs the method bound to this name. The interface's other methods do nothing.
    void invoke(std::string_view method, const HostArguments& arguments);

protected:
    explicit HostCallback(std::string javaInterface) : interfaceName(std::move(javaInterface)) {}

    /// Makes a member function the implementation of the Java method `name`.
    template <class Self, class... Parameters>
    void bind(std::string name, void (Self::*method)(Parameters...)) {
        methods[std::move(name)] = [self = static_cast<Self*>(this), method](const HostArguments& arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (self->*method)(argument<std::decay_t<Parameters>>(arguments, Index)...);
            }
            (std::index_sequence_for<Parameters...>{});
        };
    }

private:
    /// Java's null arrives as the type's empty value.
    template <class T>
    static T argument(const HostArguments& arguments, std::size_t index) {
        if (index < arguments.size() && std::holds_alternative<std::monostate>(arguments[index]))
            return T{};
        if (index < arguments.size() && std::holds_alternative<T>(arguments[index]))
            return std::get<T>(arguments[index]);
        throw HostError("argument " + std::to_string(index + 1) + " of a host callback is missing or of another type");
    }

    std::string interfaceName;
    std::map<std::string, std::function<void(const HostArguments&)>, std::less<>> methods;
};

}  // namespace engine
