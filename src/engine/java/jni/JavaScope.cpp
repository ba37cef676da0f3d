/*
 * Wraps one stretch of JNI work. The constructor gets the current thread's environment and opens a
 * frame for local references, and the destructor undoes both. Lookups and conversions in between
 * pass their results through `checked`, which turns a pending Java exception into `HostError`.
 */
#include "engine/java/jni/JavaScope.h"

#include <algorithm>

namespace engine {
namespace {

constexpr jint kLocalReferences = 64;

}  // namespace

std::string jniName(std::string className) {
    std::ranges::replace(className, '.', '/');
    return className;
}

JavaScope::JavaScope(JavaVM& machine) : machine(machine) {
    auto** slot = reinterpret_cast<void**>(&env);
    // A thread that Java already knows keeps its attachment. Only one that was attached here is
    // detached at the end, since a thread with Java frames on its stack must not be.
    if (machine.GetEnv(slot, JNI_VERSION_1_6) != JNI_OK) {
        if (machine.AttachCurrentThread(slot, nullptr) != JNI_OK)
            throw HostError("this thread cannot join the Java machine");
        attachedHere = true;
    }
    env->PushLocalFrame(kLocalReferences);
}

JavaScope::~JavaScope() {
    // The frame goes first, because `env` is of no use once the thread is detached.
    env->PopLocalFrame(nullptr);
    if (attachedHere)
        machine.DetachCurrentThread();
}

void JavaScope::check() const {
    if (!env->ExceptionCheck())
        return;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before `toString` is called, as JNI forbids most calls while an exception is
    // pending. `thrown` is a reference of its own and outlasts this.
    env->ExceptionClear();
    throw HostError(
        toText(checked(env->CallObjectMethod(thrown, findMethod(thrown, "toString", "()Ljava/lang/String;")))));
}

jclass JavaScope::findClass(std::string name) const {
    return checked(env->FindClass(jniName(std::move(name)).c_str()));
}

jmethodID JavaScope::findMethod(jobject object, const std::string& name, const std::string& signature) const {
    return checked(env->GetMethodID(env->GetObjectClass(object), name.c_str(), signature.c_str()));
}

// Texts cross as bytes: JNI's own "UTF" functions use a dialect that garbles emoji and aborts on malformed input.
jobject JavaScope::toJava(const std::string& text) const {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = checked(env->NewByteArray(size));
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = findClass("java.lang.String");
    jmethodID constructor = checked(env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
    return checked(env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8")));
}

std::string JavaScope::toText(jobject string) const {
    if (!string)
        return {};
    jmethodID getBytes = findMethod(string, "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(checked(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8"))));
    // The length counts bytes, not characters: "é" takes 2.
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

HostValue JavaScope::toValue(jobject object) const {
    // The test for null is needed: JNI counts null as an instance of every class, so it would pass
    // for a String and come out as an empty text instead of nothing.
    const auto is = [&](const char* type) { return object && env->IsInstanceOf(object, findClass(type)); };
    if (is("java.lang.String"))
        return toText(object);
    if (is("java.lang.Boolean"))
        return checked(env->CallBooleanMethod(object, findMethod(object, "booleanValue", "()Z"))) == JNI_TRUE;
    if (is("java.lang.Integer"))
        return std::int32_t{checked(env->CallIntMethod(object, findMethod(object, "intValue", "()I")))};
    if (is("java.lang.Long"))
        return std::int64_t{checked(env->CallLongMethod(object, findMethod(object, "longValue", "()J")))};
    if (is("java.lang.Float"))
        return checked(env->CallFloatMethod(object, findMethod(object, "floatValue", "()F")));
    return {};
}

}  // namespace engine
