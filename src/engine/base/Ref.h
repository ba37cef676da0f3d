#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

/// What is left of an object for those who watch it.
struct Lifeline {
    bool alive = true;
    unsigned round = 0;  ///< Counts the times the object has cancelled its work.
};

/// Something that others may refer to without owning it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expire(); }

    bool alive() const { return life->alive; }
    const std::shared_ptr<Lifeline>& lifeline() const { return life; }

    /// Silently drops every timer, tween and sequence that this object owns.
    void cancelWork() { ++life->round; }

protected:
    void expire() { life->alive = false; }

private:
    std::shared_ptr<Lifeline> life = std::make_shared<Lifeline>();
};

[[noreturn]] void throwEmptyRef(const std::type_info& ref);

/// A checked reference: it tests as empty once its object is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), life(object ? object->lifeline() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class Other>
    requires std::convertible_to<Other*, T*> Ref(const Ref<Other>& other) : Ref(other.get()) {}

    /// The object, or null.
    T* get() const { return life && life->alive ? object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!get())
            throwEmptyRef(typeid(Ref));
        return *object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object = nullptr;
    std::shared_ptr<const Lifeline> life;
};

/// Ties scheduled work to its owner: it holds until the owner is destroyed or cancels its work.
class Claim {
public:
    explicit Claim(const Object& owner) : life(owner.lifeline()), round(life->round) {}
    bool holds() const { return life->alive && life->round == round; }

private:
    std::shared_ptr<const Lifeline> life;
    unsigned round;
};

}  // namespace engine
