/*
 * Carries calls both ways between the game and the Java machine in its process. Outward, `invoke`
 * finds the activity, builds a JNI signature from the C++ values, converts the arguments and makes
 * the JNI call that fits the result's type. A callback argument goes out as a Java proxy made from
 * a number that `LentCallbacks` hands out. Calls on that proxy come in through `postFromJava`,
 * which queues them with `Host`, and `releaseFromJava` drops the number's entry.
 */
#include "engine/java/JniHost.h"

#include <array>
#include <unordered_map>

#include <dlfcn.h>

#include "engine/base/Fatal.h"
#include "engine/java/jni/JavaScope.h"

namespace engine {
namespace {

constexpr const char* kProxyClass = "tufka.engine.NativeCallback";

using Callback = std::shared_ptr<HostCallback>;

// Merges several lambdas into one set of overloads, so that std::visit picks the lambda by the
// type of the value held.
template <class... Cases>
struct Match : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Match(Cases...) -> Match<Cases...>;

/// The callback objects that Java holds. It knows them by number, so one that answers after the engine has shut down
/// finds nothing, where a pointer would dangle.
class LentCallbacks {
public:
    static LentCallbacks& get() {
        static auto* lent = new LentCallbacks;  // Java's threads outlive static destruction
        return *lent;
    }

    // Numbers start at 1 and are not used again, so a late call with an old number cannot reach a
    // newer callback. A callback lent twice has two numbers, each released on its own.
    jlong lend(Callback callback) {
        const std::lock_guard lock(mutex);
        callbacks.emplace(++lastId, std::move(callback));
        return lastId;
    }
    void post(jlong id, std::string method, HostArguments arguments) {
        // Held until `Host` has queued the call, so no post is still on its way once `releaseAll`
        // returns. The lock of `Host`'s queue is taken inside this one; `Host` runs callbacks with
        // its own lock released, so they may lend in turn.
        const std::lock_guard lock(mutex);
        if (const auto found = callbacks.find(id); found != callbacks.end())
            Host::get().post(found->second, std::move(method), std::move(arguments));
    }
    void carry(jlong id, std::exception_ptr fault) {
        const std::lock_guard lock(mutex);
        if (callbacks.contains(id))
            Host::get().carry(std::move(fault));
    }
    // A call that is already queued still runs, because the queue shares ownership of the
    // callback.
    void release(jlong id) {
        const std::lock_guard lock(mutex);
        callbacks.erase(id);
    }
    void releaseAll() {
        const std::lock_guard lock(mutex);
        callbacks.clear();
    }

private:
    std::mutex mutex;
    std::unordered_map<jlong, Callback> callbacks;
    jlong lastId = 0;
};

// Runs on the Java thread that made the call, so it only converts and queues; Java gets no result
// from the callback. The `JavaScope` lies inside the try block, so its frame is closed before a
// handler runs. ThrowNew does not leave this function: Java sees the exception once it returns.
void JNICALL postFromJava(JNIEnv* env, jobject, jlong id, jstring method, jobjectArray arguments) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    try {
        const JavaScope java(*machine);
        HostArguments values;
        for (jsize index = 0; index < java->GetArrayLength(arguments); ++index)
            values.push_back(java.toValue(java->GetObjectArrayElement(arguments, index)));
        LentCallbacks::get().post(id, java.toText(method), std::move(values));
    } catch (const Fatal&) {
        // Nothing may unwind through Java's frames; the main thread throws it, and its frame ends the game.
        LentCallbacks::get().carry(id, std::current_exception());
    } catch (const std::exception& error) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    } catch (...) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "an exception of an unknown type");
    }
}

void JNICALL releaseFromJava(JNIEnv*, jclass, jlong id) {
    LentCallbacks::get().release(id);
}

// The type held decides the text, not the value: false and true both give "Z".
std::string signatureOf(const HostValue& value) {
    return std::visit(Match{
                          [](std::monostate) -> std::string { return "V"; },
                          [](bool) -> std::string { return "Z"; },
                          [](std::int32_t) -> std::string { return "I"; },
                          [](std::int64_t) -> std::string { return "J"; },
                          [](float) -> std::string { return "F"; },
                          [](const std::string&) -> std::string { return "Ljava/lang/String;"; },
                          [](const Callback& callback) { return "L" + jniName(callback->javaInterface()) + ";"; },
                      },
                      value);
}

// A string and an std::int32_t with a bool result give "(Ljava/lang/String;I)Z". JNI matches
// signatures exactly, so an std::int32_t does not find a Java method that takes a long.
std::string signatureOf(const HostCall& call) {
    std::string signature = "(";
    for (const HostValue& argument : call.arguments)
        signature += signatureOf(argument);
    return signature + ")" + signatureOf(call.result);
}

// Both classes and `create` are looked up before the callback is lent, so a missing interface
// throws without leaving an entry behind. Passing the same callback again makes another proxy with
// a number of its own.
jobject makeProxy(const JavaScope& java, const Callback& callback) {
    jclass listener = java.findClass(callback->javaInterface());
    jclass proxies = java.findClass(kProxyClass);
    jmethodID create =
        java.checked(java->GetStaticMethodID(proxies, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;"));
    return java.checked(java->CallStaticObjectMethod(proxies, create, listener, LentCallbacks::get().lend(callback)));
}

// A jvalue has no tag: JNI reads the member that the method's signature calls for, so these cases
// must agree with `signatureOf`. Objects made here are local references, which last until the
// caller's `JavaScope` ends.
jvalue toArgument(const JavaScope& java, const HostValue& value) {
    return std::visit(Match{
                          [](std::monostate) { return jvalue{.l = nullptr}; },
                          [](bool flag) { return jvalue{.z = flag}; },
                          [](std::int32_t number) { return jvalue{.i = number}; },
                          [](std::int64_t number) { return jvalue{.j = number}; },
                          [](float number) { return jvalue{.f = number}; },
                          [&](const std::string& text) { return jvalue{.l = java.toJava(text)}; },
                          [&](const Callback& callback) { return jvalue{.l = makeProxy(java, callback)}; },
                      },
                      value);
}

jobject currentActivity(const JavaScope& java, const std::string& playerClass) {
    jclass player = java.findClass(playerClass);
    // JNI finds a field only by its declared type, here Object. The activity's methods are looked
    // up later on the object's actual class.
    jfieldID field = java.checked(java->GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;"));
    jobject activity = java->GetStaticObjectField(player, field);
    if (!activity)
        throw HostError(playerClass + " has no current activity");
    return activity;
}

class JniHost final : public HostConnection {
public:
    explicit JniHost(JavaVM& machine) : machine(machine) {
        const auto native = [](const char* name, const char* signature, auto* function) {
            return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                                   reinterpret_cast<void*>(function)};
        };
        // Each signature must agree with both the Java declaration and the C++ function: "(J)V"
        // stands for the one jlong that `releaseFromJava` takes after JNI's own two parameters.
        const std::array natives{native("post", "(JLjava/lang/String;[Ljava/lang/Object;)V", postFromJava),
                                 native("release", "(J)V", releaseFromJava)};
        const JavaScope java(machine);
        java.checked(java->RegisterNatives(java.findClass(kProxyClass), natives.data(), natives.size()));
    }
    // Java may keep its proxies for longer than this connection; their later calls find no entry
    // and are dropped.
    ~JniHost() override { LentCallbacks::get().releaseAll(); }

    HostValue invoke(const HostCall& call) override {
        // Spans the whole call, so that the activity, the arguments and a returned string stay
        // valid until the result is a C++ value.
        const JavaScope java(machine);
        jobject activity = currentActivity(java, call.playerClass);
        jmethodID method = java.findMethod(activity, call.method, signatureOf(call));
        std::vector<jvalue> values;
        for (const HostValue& argument : call.arguments)
            values.push_back(toArgument(java, argument));

        // The JNI functions ending in A take their arguments as an array, so one lambda serves
        // every argument count and result type.
        const auto run = [&](auto function) { return (java.operator->()->*function)(activity, method, values.data()); };
        // `call.result` serves only to choose the case. The outer `checked` runs after the Java
        // method, so if that threw, the meaningless value it left is discarded.
        return java.checked(std::visit(
            Match{
                [&](std::monostate nothing) -> HostValue {
                    run(&JNIEnv::CallVoidMethodA);
                    return nothing;
                },
                [&](bool) -> HostValue { return run(&JNIEnv::CallBooleanMethodA) == JNI_TRUE; },
                [&](std::int32_t) -> HostValue { return std::int32_t{run(&JNIEnv::CallIntMethodA)}; },
                [&](std::int64_t) -> HostValue { return std::int64_t{run(&JNIEnv::CallLongMethodA)}; },
                [&](float) -> HostValue { return run(&JNIEnv::CallFloatMethodA); },
                [&](const std::string&) -> HostValue {
                    // Checked before `toText`, which makes further JNI calls and so must not start
                    // with an exception pending. A null string comes back empty.
                    return java.toText(java.checked(run(&JNIEnv::CallObjectMethodA)));
                },
                [](const Callback&) -> HostValue { throw HostError("the host cannot return a callback object"); },
            },
            call.result));
    }

private:
    JavaVM& machine;
};

}  // namespace

std::unique_ptr<HostConnection> findJniHost() {
    // Looked up, not linked: the game must start on a machine that has no Java.
    auto* createdMachines =
        reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* machine = nullptr;
    jsize count = 0;
    // The lookup can succeed with a count of 0, when the Java library is loaded but no machine has
    // been started.
    if (!createdMachines || createdMachines(&machine, 1, &count) != JNI_OK || count == 0)
        return nullptr;
    return std::make_unique<JniHost>(*machine);
}

}  // namespace engine
