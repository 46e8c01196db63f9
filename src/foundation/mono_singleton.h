#pragma once

#include <string>

#include "engine/core/type_name.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

/// Base of a manager that exists once: `class Manager : public MonoSingleton<Manager>`.
///
/// A second instance destroys its object, so give each singleton an object of its own. An override
/// of `OnCreate` calls the base's first, and goes on only `if (IsRegistered())`.
template <class T>
class MonoSingleton : public engine::Component {
public:
    /// The registered instance, else the scene's first, else a stand-by made for the purpose.
    /// Empty only once the application has quit.
    static engine::Ref<T> Instance() {
        if (ShuttingDown()) return nullptr;
        if (!m_Instance) m_Instance = engine::World::Get().Find<T>();
        if (!m_Instance) {
            const std::string name = engine::TypeName(typeid(T));
            engine::log::Warning("No instance of {}, a temporary one is created.", name);
            engine::World::Get().ActiveScene().AddChild("Temp Instance of " + name).Add<T>();
        }
        return m_Instance;
    }

    /// Set-up, run once as the registered instance is created.
    virtual void Init() {}

protected:
    bool IsRegistered() const { return m_Instance.Get() == this; }

    void OnCreate() override {
        if (!m_Instance) m_Instance = static_cast<T*>(this);
        if (IsRegistered()) return Init();

        engine::log::Error("Another instance of {} is already exist! Destroying self...",
                           engine::TypeName(typeid(*this)));
        Owner().DestroyNow();
    }

    void OnDestroy() override {
        if (IsRegistered()) m_Instance = nullptr;
    }

private:
    /// Asked of the world, so that it also holds for a type that has no instance to hear of it.
    static bool ShuttingDown() {
        return !engine::World::Exists() || engine::World::Get().IsQuitting();
    }

    void OnQuit() final { m_Instance = nullptr; }

    static inline engine::Ref<T> m_Instance;
};
