#pragma once

#include "engine/scene/Scene.h"

/// Base of a component of which there is one. Its node survives scene changes; a second one destroys its own node.
template <class T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): GameManager<T> builds on it as well as T
class UnitySingleton : public engine::Component {
public:
    /// The registered component, else one found in the scene, else a new one on a node of its own.
    static T& Instance() {
        if (!instance)
            instance = engine::Scene::get().find<T>();
        if (!instance)
            instance = engine::Scene::get().create(engine::typeName(typeid(T))).template add<T>();
        return *instance;
    }

    /// Whether one is registered; makes none.
    static bool exists() { return bool(instance); }

protected:
    /// An override calls this first.
    void onCreate() override {
        engine::Scene::get().keepAcrossScenes(node());
        if (isDuplicate())
            node().destroy();
        else
            instance = static_cast<T*>(this);
    }

    bool isDuplicate() const { return instance && instance.get() != this; }

private:
    static inline engine::Ref<T> instance;
};
