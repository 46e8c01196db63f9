/*
 * Checks which dialog `Find` returns, using a bare `Probe` placed in a template, in the scene and
 * in two siblings.
 */
#include "presentation/dialogs/dialog.h"

#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace Game::Scripts::Dialogs {
namespace {

using DialogTest = support::EngineFixture;

// `Find` is called from inside a subclass here, and `Seek` passes its result on to the tests.
class Probe : public Dialog {
public:
    static Probe* Seek() { return Find<Probe>(); }

protected:
    void AnimationShow() override {}
};

TEST_F(DialogTest, FindSeesOnlyTheDialogsOfTheLoadedScenes) {
    const engine::TemplatePtr recipe =
        engine::MakeTemplate("Kept", [](engine::SceneObject& object) { object.Add<Probe>(); });
    // Building the prototype creates a `Probe` that exists but must not be found.
    recipe->Prototype();
    EXPECT_EQ(Probe::Seek(), nullptr) << "a template's prototype is in no scene";

    engine::SceneObject& object = Scene().AddChild("Shown");
    object.SetActive(false);
    auto& dialog = object.Add<Probe>();
    EXPECT_EQ(Probe::Seek(), &dialog) << "an inactive dialog is found all the same";

    object.DestroyNow();
    EXPECT_EQ(Probe::Seek(), nullptr);
}

TEST_F(DialogTest, OfTwoOfAKindTheSceneOrderDecides) {
    engine::SceneObject& first = Scene().AddChild("First");
    first.Add<Probe>();
    auto& second = Scene().AddChild("Second").Add<Probe>();
    // Now the dialog added later stands earlier in the scene, so an answer by age would give the
    // wrong one.
    first.MoveToLastSibling();

    EXPECT_EQ(Probe::Seek(), &second);
}

}  // namespace
}  // namespace Game::Scripts::Dialogs
