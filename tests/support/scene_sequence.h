#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_target.h"
#include "platform/video/window.h"
#include "support/finger_model.h"
#include "support/interface_fixture.h"
#include "support/picture_oracle.h"

namespace support {

/// The objects of the starting scene, which steps name by these numbers.
enum StartingObject : int {
    ROOT,
    BACK_CAMERA,   ///< Depth 0, clears to blue.
    FRONT_CAMERA,  ///< Depth 1, does not clear, and sees only layer 1.
    OVERLAY,       ///< A canvas with no camera.
    BANNER,        ///< An image in it.
    PANEL,         ///< An image in it, with a child.
    BADGE,         ///< The panel's child, an image.
    BEHIND,        ///< A canvas on the back camera.
    TILE,          ///< An image in it.
    RED,           ///< Two opaque squares of the world, overlapping, red under blue.
    BLUE,
    FAR,  ///< A square of the world off screen.
    STARTING_COUNT,
};

/// One ordinary call on a small scene of cameras, canvases and world objects. The objects are
/// named by number: the starting scene's first (`StartingObject`), then each that a step
/// makes, in the order made. A step on an object that is gone, or of the wrong kind, does nothing.
struct SceneStep {
    enum class Call : std::uint8_t {
        /// Ends the frame, and holds it to the picture oracle. `x` more follow at rest.
        Frame,
        /// A new child of `object` with the component, or with `other` the component on `object`.
        AddChild,
        AddSprite,
        AddImage,
        AddLabel,
        AddCanvas,
        AddGroup,
        AddSlider,
        AddButton,
        AddToggle,
        AddParticles,
        AddCamera,
        /// A copy of `object`'s tree, made by a template, under `other`.
        Instantiate,
        /// Moves `object` under `other`.
        SetParent,
        /// `object` on if `x`, else off.
        SetActive,
        /// Its component number `other` on if `x`, else off.
        SetEnabled,
        Destroy,
        /// To `x`, `y` steps of a tenth of the screen's height, and `other` in depth.
        Move,
        Turn,      ///< `x` degrees.
        Scale,     ///< `x`, `y` quarters, or `x` both ways if `y` is 0; mirrored if less than 0.
        SetLayer,  ///< `x`.
        ToLastSibling,
        SetSortingOrder,  ///< `x`, of its drawable.
        Recolour,         ///< The colour of the palette's number `x`.
        Resize,           ///< `x`, `y` twentieths of the screen's height.
        SetAnchors,       ///< From `x`, `y` quarters to half as much more.
        SetText,          ///< The palette's number `x`.
        SetSlider,        ///< `x` quarters.
        SetAlpha,         ///< `x` quarters, of its group.
        SetBlocks,        ///< Whether its group blocks touches: `x`.
        SetCatches,       ///< Whether its graphic or its canvas catches touches: `x`.
        SetCanvasCamera,  ///< `other`'s camera, or none if it has none.
        SetDepth,         ///< Of its camera: `x`.
        SetClears,        ///< `x`.
        Zoom,             ///< A view `x` world units high.
        SetCullingMask,   ///< The layers of the bits of `x`.
        Stack,            ///< `other`'s camera made an overlay and stacked on `object`'s.
        Unstack,  ///< The cameras stacked on `object`'s camera taken off, and shown alone again.
        Play,
        Stop,
        ResizeWindow,  ///< The size of the palette's number `x`.
        LoseTarget,
        /// A trigger, and a field typed into with a label to show it, made as `AddChild` makes
        /// them.
        AddTrigger,
        AddTextField,
        SetInteractable,  ///< Of its control: `x`.
        /// One look of its control: its `y`th, the palette's colour `x`, `x` quarters, or `other`
        /// as the cover.
        SetLook,
        SetToggle,  ///< On if `x`, heard.
        SetRange,   ///< Of its slider: from `x` to `y` quarters.
        SetFill,    ///< Of its slider: `other`'s rectangle.
        Type,       ///< The text of the palette's number `x`, and Enter if `y`.
        /// Of its sprite or image: the palette's sprite `x`, which may be none, sliced, or large
        /// and made anew.
        SetSprite,
        SetSolid,        ///< `x`.
        SetPivot,        ///< Of its sprite: `x`, `y` quarters, or its sprite's own if `x` < 0.
        SetBorderScale,  ///< `x` quarters.
        SetKeepsAspect,  ///< `x`.
        SetTopColor,     ///< The palette's colour `x`, or none if `x` < 0.
        Place,           ///< Its rectangle `x`, `y` steps off the centre, held by a pivot there.
        Stretch,         ///< Over its parent, with a margin of `x` steps.
        SetAnchoredPosition,  ///< `x`, `y` steps.
        /// Of its label: the `y`th field of its format, to a value chosen by `x`, and if `x` < 0
        /// the two after it too, in one edit.
        SetFormat,
        SetBackground,  ///< Of its camera: the palette's colour `x`, up to colour `y` if `y` > 0.
        SetAspect,      ///< `x` + 1 eighths, `x` taken as positive.
        CopyView,       ///< Its camera's from `other`'s.
        SetOverlay,     ///< Whether its camera is an overlay: `x`.
        /// Of its particles, while they play: the `y`th of its solidity, sprite, start colour and
        /// effect, to a value chosen by `x`.
        SetParticles,
        Attract,       ///< Its particles to an attractor on `other`, or to none.
        SetTimeScale,  ///< `x` halves, or 0.
        /// Of its object: the `y`th of position, scale, turn, colour and alpha, to a value chosen
        /// by `x`, over `other` quarters of a second.
        Tween,
        Screenshot,
        /// `4 + x % 4` new images under `object`, in a canvas, each with a large sprite of its own
        /// and nearly as tall as the screen: more than the largest atlas holds at once, so the
        /// frame that draws them empties it.
        FillAtlas,
        /// `object` off, then the `y`th of its position, colour, place among its siblings and
        /// parent (`other`) changed by `x`, and on again: within the step, or across `x` frames if
        /// `x` > 0.
        Blink,
        /// The starting scene built afresh in place of the scene, at once, or at the frame's end if
        /// `x` > 0. The starting objects' numbers name the new ones; what steps made is gone.
        SwitchScene,
        /// Finger `other`, at the centre of `object`'s rectangle, or if it has none at a point of a
        /// grid of 10 × 10 over the screen. It stays down until it is lifted.
        Press,
        Drag,
        Lift,
    };

    Call call = Call::Frame;
    int object = 0;
    int other = 0;
    int x = 0;
    int y = 0;

    bool operator==(const SceneStep&) const = default;
};

using SceneSteps = std::vector<SceneStep>;

/// How often each call was drawn, and how often it took effect (its object there and of its kind),
/// over the sequences that a trial drew.
struct SceneTally {
    static constexpr std::size_t CALLS = static_cast<std::size_t>(SceneStep::Call::Lift) + 1;

    std::array<int, CALLS> drawn{};
    std::array<int, CALLS> tookEffect{};

    void Draw(const std::vector<SceneStep>& steps);
    /// A `[ MEASURED ]` line for each call, those never drawn too.
    void Print() const;
};

/// The steps as code for a table of cases.
std::string ToCode(const SceneSteps& steps);

/// Draws a sequence of `length` steps from the generator.
SceneSteps DrawSceneSteps(std::mt19937_64& random, int length);

/// An engine with an offscreen window, on which sequences of steps are played from the same
/// starting scene. Each frame is held to the picture oracle, and to the pointer oracle at a grid of
/// points and for each press and lift.
class SceneSequence : public InterfaceFixture {
protected:
    SceneSequence();
    ~SceneSequence() override;

    /// Starts a fresh engine, builds the starting scene, plays the steps and a last frame, and
    /// gives the first thing that went wrong, or nothing.
    std::optional<std::string> Play(const SceneSteps& steps);

    /// While set, counts which of the steps played took effect.
    SceneTally* tally = nullptr;
    /// What the picture oracle has seen of every frame played so far.
    const PictureOracle& Oracle() const { return _oracle; }

private:
    /// Builds the starting scene on `scene`, and gives its objects the starting numbers.
    void Build(engine::SceneObject& scene);
    /// Whether the step took effect.
    bool Apply(const SceneStep& step);
    /// Ends a frame and checks it.
    void EndFrame();
    engine::SceneObject* At(int number) const;
    engine::SceneObject& Adopt(engine::SceneObject& object);
    std::unique_ptr<platform::Window> _window;
    PictureOracle _oracle;
    std::vector<engine::Ref<engine::SceneObject>> _objects;
    std::optional<std::string> _failure;
    int _frames = 0;
    FingerModel _fingers;
};

}  // namespace support
