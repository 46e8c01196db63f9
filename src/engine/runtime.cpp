/*
 * Builds the engine's services, steps them through each frame in a fixed order and shuts them
 * down. One struct holds them all, so its declaration order sets their lifetimes. A frame runs
 * from input through physics, updates and tweens to drawing, and then closes with the settings
 * commit.
 */
#include "engine/runtime.h"

#include <utility>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_folder.h"
#include "engine/assets/catalogue_file.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/devices.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_player.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"
#include "engine/render/sprite_library.h"
#include "engine/render/typeface.h"
#include "engine/scene/world.h"
#include "engine/store/settings.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/pointers.h"

namespace engine {

/// Each may use those above it, up to its own destructor.
struct Runtime::Services {
    // Members are built in the order they are declared below, not in the order of this list, and
    // destroyed in reverse.
    Services(const RuntimeConfig& config, platform::Devices givenDevices)
        : random(config.seed),
          screen(config.screenSize, config.screenDpi),
          devices(std::move(givenDevices)),
          assetFolder(config.assetsFolder),
          settings(config.dataFolder ? Settings(*config.dataFolder) : Settings()),
          display(config.window) {}

    Clock clock;
    Random random;
    Screen screen;
    Input input;
    Devices devices;
    AssetFolder assetFolder;
    CatalogueFile catalogueFile = CatalogueFile::Read();
    Settings settings;
    Typeface typeface;
    SpriteLibrary sprites;
    DrawQueue drawQueue;
    Display display;
    Pointers pointers;
    Scheduler scheduler;
    TweenPlayer tweens;
    ParticlePlayer particles;
    World world;
    // Both take `catalogueFile`, so they must stay declared after it.
    AssetCatalogue catalogue{catalogueFile};
    Resources resources{catalogueFile};
};

Runtime::Runtime(const RuntimeConfig& config, platform::Devices devices)
    : _services(std::make_unique<Services>(config, std::move(devices))) {}

Runtime::~Runtime() {
    // All three calls come before `_services` is released, which happens after this body, so what
    // they run still finds every service alive.
    _services->world.Quit();
    _services->scheduler.AbandonTasks();
    ResetStatics();
}

void Runtime::RunFrame(float realSeconds) {
    Services& the = *_services;

    the.clock.BeginFrame(realSeconds);
    the.input.BeginFrame();
    the.pointers.BeginFrame();
    // May run no step or several in one frame, as the clock decides, while the update below runs
    // once.
    while (the.clock.TakePhysicsStep()) {
        the.world.Run(FrameCall::PhysicsStep);
    }
    // After the physics steps and before pointer events and `Update`, so what became pending
    // during those steps is started first.
    the.world.RunPendingStarts();
    the.pointers.SendEvents();
    the.world.Run(FrameCall::Update);
    the.scheduler.RunDue();
    the.tweens.Step();
    the.world.Run(FrameCall::AfterUpdate);
    the.particles.Step();
    // Drawn once updates, tweens and particles have moved on, so the picture shows this frame's
    // state.
    the.display.DrawFrame();
    the.scheduler.RunEndOfFrame();
    the.world.FinishFrame();
    // Last, so that settings changed by any earlier step of the frame are in this commit.
    the.settings.CommitFrame();
}

}  // namespace engine
