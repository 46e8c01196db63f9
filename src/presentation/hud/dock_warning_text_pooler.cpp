/*
 * Lends out text items and makes new ones when none is idle. The public calls that show a text all
 * end in the longest overload, which takes an item and has it show the text. Idle items lie
 * inactive in a vector used as a stack, and an item on show is not in it. It gets back there
 * through ReturnTextWarningUIItemToPool, which has to be called once its text is done.
 */
#include "presentation/hud/dock_warning_text_pooler.h"

#include <utility>

#include "engine/render/camera.h"
#include "gameplay/flow/game_controller.h"

using engine::Ref;
using engine::Vec2;

void DockWarningTextPooler::Init() {
    MonoSingleton::Init();
    for (int i = 0; i < _poolInitialSize; ++i) {
        // Without a template or a root CreateItem gives null, which the return ignores, so the
        // pool just stays empty.
        ReturnTextWarningUIItemToPool(CreateItem());
    }
}

void DockWarningTextPooler::ShowMoveDecrease(Vec2 screenPosition, std::string_view fontColor) {
    ShowTextWarningAtScreenPosition("-1", screenPosition, 0.75f, -85, fontColor);
}

void DockWarningTextPooler::ShowTextWarning(Ref<engine::SceneObject> target) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera) return;
    const Vec2 onScreen = camera->WorldToScreen(target->Position());
    ShowTextWarningAtScreenPosition("Out of Space", onScreen, 2, -10);
}

void DockWarningTextPooler::ShowTextWarningAtScreenPosition(std::string text, Vec2 screenPosition,
                                                            float duration, float floatDistance,
                                                            std::string_view fontColor) {
    // The explicit nullopt selects the overload with a font size. Without it this call would match
    // its own function and recurse without end.
    ShowTextWarningAtScreenPosition(std::move(text), screenPosition, duration, floatDistance,
                                    std::nullopt, fontColor);
}

void DockWarningTextPooler::ShowTextWarningAtScreenPosition(std::string text, Vec2 screenPosition,
                                                            float duration, float floatDistance,
                                                            std::optional<float> fontSize,
                                                            std::string_view fontColor) {
    // Tested before an item is taken, so that a refused text does not drain the pool.
    if (Core::Gameplay::Managers::GameController::IsGameOver()) return;
    if (const auto item = TakeFromPoolTextWarningUIItem()) {
        // A reused item may last have shown another size, so a missing size means its initial one.
        item->Show(std::move(text), {screenPosition, 0}, duration, floatDistance,
                   fontSize.value_or(item->InitialFontSize()), fontColor);
    }
}

Ref<TextWarningUIItem> DockWarningTextPooler::TakeFromPoolTextWarningUIItem() {
    if (_poolsTextWarningUIItems.empty()) return CreateItem();
    const auto item = _poolsTextWarningUIItems.back();
    _poolsTextWarningUIItems.pop_back();
    return item;
}

// Return an item once per show: a duplicate in the vector would be lent to two texts at a time.
void DockWarningTextPooler::ReturnTextWarningUIItemToPool(Ref<TextWarningUIItem> item) {
    if (!item) return;
    if (tfPoolRoot) item->Owner().SetParent(*tfPoolRoot);
    item->Owner().SetActive(false);
    _poolsTextWarningUIItems.push_back(item);
}

Ref<TextWarningUIItem> DockWarningTextPooler::CreateItem() const {
    if (!_textWarningPrefab || !tfPoolRoot) return nullptr;
    engine::SceneObject& copy = _textWarningPrefab->Instantiate(*tfPoolRoot);
    // A new item is inactive like a pooled one, so callers get the same state from both sources.
    copy.SetActive(false);
    return copy.Get<TextWarningUIItem>();
}
