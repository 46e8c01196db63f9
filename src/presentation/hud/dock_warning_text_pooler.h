#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "foundation/mono_singleton.h"
#include "presentation/hud/text_warning_ui_item.h"

/// Floats short texts over the display, from a pool that grows on demand. It shows nothing while
/// the play is over. Positions and distances are screen pixels.
class DockWarningTextPooler : public MonoSingleton<DockWarningTextPooler> {
public:
    /// Its root holds a `TextWarningUIItem`.
    engine::TemplatePtr _textWarningPrefab;
    /// The parent of every item, idle or shown.
    engine::Ref<engine::SceneObject> tfPoolRoot;
    int _poolInitialSize = 3;

    void Init() override;

    void ShowMoveDecrease(engine::Vec2 screenPosition,
                          std::string_view fontColor = TextWarningUIItem::WHITE);
    /// "Out of Space", over an object of the world.
    void ShowTextWarning(engine::Ref<engine::SceneObject> target);
    void ShowTextWarningAtScreenPosition(std::string text, engine::Vec2 screenPosition,
                                         float duration, float floatDistance,
                                         std::string_view fontColor = TextWarningUIItem::WHITE);
    /// With no `fontSize`, the template's.
    void ShowTextWarningAtScreenPosition(std::string text, engine::Vec2 screenPosition,
                                         float duration, float floatDistance,
                                         std::optional<float> fontSize,
                                         std::string_view fontColor = TextWarningUIItem::WHITE);

    /// Empty only when there is no template or no root to make one with.
    engine::Ref<TextWarningUIItem> TakeFromPoolTextWarningUIItem();
    void ReturnTextWarningUIItemToPool(engine::Ref<TextWarningUIItem> item);

private:
    engine::Ref<TextWarningUIItem> CreateItem() const;

    std::vector<engine::Ref<TextWarningUIItem>> _poolsTextWarningUIItems;
};
