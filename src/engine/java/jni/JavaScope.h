#pragma once

#include <string>

#include <jni.h>

#include "engine/java/HostCallback.h"

namespace engine {

/// A stretch of work with the Java machine on the current thread, whichever that is. Every local reference made through
/// it is released at its end, and Java's exceptions come out as `HostError`.
class JavaScope {
public:
    explicit JavaScope(JavaVM& machine);
    ~JavaScope();
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    JNIEnv* operator->() const { return env; }

    /// Throws if the last JNI call left an exception pending.
    void check() const;
    template <class T>
    T checked(T result) const {
        check();
        return result;
    }

    /// Takes a name with dots or slashes.
    jclass findClass(std::string name) const;
    jmethodID findMethod(jobject object, const std::string& name, const std::string& signature) const;

    jobject toJava(const std::string& text) const;
    std::string toText(jobject string) const;
    /// Unboxes a Boolean, Integer, Long, Float or String; null and any other object give nothing.
    HostValue toValue(jobject object) const;

private:
    JavaVM& machine;
    JNIEnv* env = nullptr;
    bool attachedHere = false;
};

/// "java.lang.String" as JNI spells it: "java/lang/String".
std::string jniName(std::string className);

}  // namespace engine
