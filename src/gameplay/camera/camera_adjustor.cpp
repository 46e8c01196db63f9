/*
 * Frames each completed board with the orthographic camera. `StartFit` checks that a camera, a
 * board and its level data are at hand, then runs `Fit` as a routine that sets the wide view,
 * waits and eases to the fitted size. The handle in `_fit` lets a new board or a disable stop a
 * fit half way.
 */
#include "gameplay/camera/camera_adjustor.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_generator.h"

namespace Game::Scripts::Utils {

namespace log = engine::log;
using Core::Board::BoardGenerator;

void CameraAdjustor::OnEnable() {
    if (!mainCam) mainCam = engine::Camera::Main();
    if (mainCam) mainCam->orthographicSize = starterSize;
    Listen(BoardGenerator::OnCompleteGenerateBoard, [this](auto, const auto&) { StartFit(); });
}

void CameraAdjustor::OnDisable() {
    _fit.Stop();
}

void CameraAdjustor::StartFit() {
    if (!mainCam) mainCam = engine::Camera::Main();
    if (!mainCam) return log::Warning("[CameraAdjustor] No camera was found to adjust.");
    if (!mainCam->orthographic) {
        return log::Warning("[CameraAdjustor] The main camera must be orthographic.");
    }

    if (!boardGenerator) boardGenerator = engine::World::Get().Find<BoardGenerator>();
    if (!boardGenerator) {
        return log::Warning("[CameraAdjustor] BoardGeneratorController was not found.");
    }
    if (!boardGenerator->CurrentLevelData()) {
        return log::Warning("[CameraAdjustor] BoardLevelData is null.");
    }

    // Two routines would otherwise write the camera's size in turn.
    _fit.Stop();
    _fit = StartRoutine(Fit(boardGenerator->CurrentLevelData()));
}

engine::Routine CameraAdjustor::Fit(Core::Board::LevelDataPtr levelData) {
    const Core::Board::BoardSize size = *levelData->size;
    if (size.x <= 0 || size.y <= 0) {
        log::Warning("[CameraAdjustor] Invalid board size: {}x{}.", size.x, size.y);
        co_return;
    }
    const float aspect = mainCam->Aspect();
    // The aspect is a divisor in the fitted size below.
    if (aspect <= std::numeric_limits<float>::denorm_min()) {
        log::Warning("[CameraAdjustor] Camera aspect must be greater than zero.");
        co_return;
    }

    mainCam->orthographicSize = starterSize;
    const engine::Vec3& offset = levelData->cameraOffset;
    const engine::Vec2 look =
        roomForHint ? levelData->hintCameraOffset.value_or(engine::Vec2(offset)) : offset;
    mainCam->Owner().SetPosition({look, mainCam->Owner().Position().z + offset.z});
    if (waitDuration > 0) co_await engine::Delay(waitDuration);

    const engine::Vec2 padded = engine::Vec2(size.x, size.y) + 2 * padding;
    // An orthographic size is half the visible height, so width is divided by twice the aspect. A
    // 6 by 8 board with a padding of 1 becomes 8 by 10; at an aspect of 0.5 the height needs 5 and
    // the width 8, so 8 is taken.
    const float fitted = std::max(padded.y * 0.5f, padded.x / (2 * aspect));
    const float start = mainCam->orthographicSize;
    float elapsed = 0;
    while (elapsed < animationDuration) {
        elapsed += engine::Clock::Get().Delta();
        const float t = engine::Clamp01(elapsed / animationDuration);
        // The polynomial is a smoothstep, slow at both ends: t = 0.25 gives about 0.16, and t =
        // 0.5 gives 0.5.
        mainCam->orthographicSize = engine::Lerp(start, fitted, t * t * (3 - 2 * t));
        co_await engine::NextFrame();
    }

    // Also sets the size when `animationDuration` is 0 and the loop never runs.
    mainCam->orthographicSize = fitted;
    OnAdjustCameraSizeComplete.Raise(mainCam);
}

}  // namespace Game::Scripts::Utils
