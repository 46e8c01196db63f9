#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

namespace Game::Scripts::Dialogs {

/// Base of the dialogs. Each is one object of the scene, inactive until it is shown and again once
/// it has closed.
class Dialog : public engine::Component {
public:
    /// What comes and goes in front of the backdrop.
    engine::Ref<engine::SceneObject> panel;
    /// Of the whole dialog. May be absent.
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    /// Seconds that the panel takes to grow or to shrink.
    static constexpr float POP_DURATION = 0.2f;
    /// Seconds before a show's sequence starts.
    static constexpr float SHOW_DELAY = 0.001f;

    /// The scene's T, showing or not. Null if it has none. It looks among the dialogs, not through
    /// the scene, whose board may hold tens of thousands of objects.
    template <std::derived_from<Dialog> T>
    static T* Find() {
        T* found = nullptr;
        for (const engine::Ref<Dialog>& each : Existing()) {
            auto* dialog = dynamic_cast<T*>(each.Get());
            if (!dialog || !each->IsInLoadedScene()) continue;
            // Two of a kind are rare, and the scene's order settles which is meant.
            if (found) return engine::World::Get().Find<T>(engine::Inactive::Include);
            found = dialog;
        }
        return found;
    }

    /// Activates the scene's T. Null if it has none, or that is showing already.
    template <std::derived_from<Dialog> T>
    static T* FindAndActivate() {
        T* dialog = Find<T>();
        if (!dialog || dialog->IsActiveAndEnabled()) return nullptr;
        dialog->Owner().SetActive(true);
        return dialog;
    }

    /// Lists the dialog for `Find`. An override calls this first.
    void OnAttach() override;

    virtual void AnimationShow() = 0;
    virtual void OnCompleteShow() {}
    /// Shrinks the panel while the dialog fades. A hide that is under way goes on as it is.
    virtual void AnimationHide();
    /// Deactivates the object.
    virtual void OnCompleteHide();

    /// An empty sequence that ends in `OnCompleteShow`. Like `BeginHide`, it kills the show or hide
    /// under way, so that no two pull at the panel and none completes twice.
    engine::Sequence BeginShow();
    /// An empty sequence that ends in `OnCompleteHide`.
    engine::Sequence BeginHide();
    /// From `BeginHide` to the next `BeginShow`.
    bool IsClosing() const { return _closing; }

    /// Grows the panel to its full size, overshooting a little.
    engine::Tween GrowPanel() const;
    /// An inactive tween, which a sequence ignores, if there is no group.
    engine::Tween FadeTo(float alpha, float seconds = POP_DURATION) const;
    void SetAlpha(float alpha) const;

private:
    /// Every dialog that has been attached and not yet destroyed, in the order of attachment.
    static std::span<const engine::Ref<Dialog>> Existing();
    /// Not in a template's prototype, nor in an object that has been taken out of the world.
    bool IsInLoadedScene() const;

    engine::Sequence BeginTransition(bool closing);

    static inline engine::Static<std::vector<engine::Ref<Dialog>>> attached;

    bool _closing = false;
};

}  // namespace Game::Scripts::Dialogs
