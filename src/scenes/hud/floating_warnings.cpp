/*
 * Sets up the pool of warning texts: the pooler gets a template that BuildWarning fills and its
 * own object as the pool's root.
 */
#include "scenes/hud/floating_warnings.h"

#include "presentation/hud/dock_warning_text_pooler.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

void BuildWarning(SceneObject& object) {
    object.Add<engine::AnchoredRect>().Place(engine::anchor::CENTRE, {}, {120, 80});
    // With Spill, a text longer than the 120 by 80 box may run past its edges.
    object.Add<engine::Label>().SetFormat(
        {.size = theme::TEXT_BUTTON, .overflow = engine::TextOverflow::Spill});
    object.Add<TextWarningUIItem>();
}

}  // namespace

void AddFloatingWarnings(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("FloatingWarnings");
    auto& pooler = root.Add<DockWarningTextPooler>();
    pooler._textWarningPrefab = engine::MakeTemplate("TextWarning", BuildWarning);
    pooler.tfPoolRoot = root;
}

}  // namespace scenes
