/*
 * Draws random runs of scene edits, writes them out as code, and plays them on an engine with an
 * offscreen window while oracles watch the result. `DrawSceneSteps` never sees the engine: it
 * keeps its own small model of which objects exist, what they carry and whose children they are.
 * `SceneSequence::Play` builds the starting scene, applies the steps one by one and stops at the
 * first frame that an oracle rejects. A step names its objects by number, in the order of making,
 * so the model and `Apply` must hand out numbers alike, even for steps that come to nothing.
 */
#include "support/scene_sequence.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/particles/particle_attractor.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/pointers.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "platform/video/svg_image.h"
#include "support/pointer_oracle.h"

namespace support {
namespace {

using engine::Canvas;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using Call = SceneStep::Call;

// Looked up by a call's numeric value, so the names must stand in the order of the enumerators.
// `ToCode` writes them after `Call::`, so each must also be spelled as its enumerator is.
constexpr std::array NAMES{
    "Frame",
    "AddChild",
    "AddSprite",
    "AddImage",
    "AddLabel",
    "AddCanvas",
    "AddGroup",
    "AddSlider",
    "AddButton",
    "AddToggle",
    "AddParticles",
    "AddCamera",
    "Instantiate",
    "SetParent",
    "SetActive",
    "SetEnabled",
    "Destroy",
    "Move",
    "Turn",
    "Scale",
    "SetLayer",
    "ToLastSibling",
    "SetSortingOrder",
    "Recolour",
    "Resize",
    "SetAnchors",
    "SetText",
    "SetSlider",
    "SetAlpha",
    "SetBlocks",
    "SetCatches",
    "SetCanvasCamera",
    "SetDepth",
    "SetClears",
    "Zoom",
    "SetCullingMask",
    "Stack",
    "Unstack",
    "Play",
    "Stop",
    "ResizeWindow",
    "LoseTarget",
    "AddTrigger",
    "AddTextField",
    "SetInteractable",
    "SetLook",
    "SetToggle",
    "SetRange",
    "SetFill",
    "Type",
    "SetSprite",
    "SetSolid",
    "SetPivot",
    "SetBorderScale",
    "SetKeepsAspect",
    "SetTopColor",
    "Place",
    "Stretch",
    "SetAnchoredPosition",
    "SetFormat",
    "SetBackground",
    "SetAspect",
    "CopyView",
    "SetOverlay",
    "SetParticles",
    "Attract",
    "SetTimeScale",
    "Tween",
    "Screenshot",
    "FillAtlas",
    "Blink",
    "SwitchScene",
    "Press",
    "Drag",
    "Lift",
};
// Holds the number of names alone: a call added in the middle of the enumeration needs its name
// put at the same place here.
static_assert(NAMES.size() == SceneTally::CALLS);
// Looked up by object number, so the order is that in which `Build` numbers what it makes: the
// scene itself is 0, Back 1, Front 2, Overlay 3, and so on to Far, which is 11.
constexpr std::array STARTING_NAMES{"ROOT",   "BACK_CAMERA", "FRONT_CAMERA", "OVERLAY",
                                    "BANNER", "PANEL",       "BADGE",        "BEHIND",
                                    "TILE",   "RED",         "BLUE",         "FAR"};
static_assert(STARTING_NAMES.size() == STARTING_COUNT);

// The window's size at the start of each play. The touch grid and the points that fingers aim at
// are worked out from it, whatever size a `ResizeWindow` step has given the window since.
constexpr platform::PixelSize SCREEN{540, 960};
constexpr int SETTLING_FRAMES = 3;
/// Touches are held to the pointer oracle at the centres of a grid of so many by so many.
constexpr int TOUCH_GRID = 6;
// The starting size, a wider one of the same height, and one of the starting shape at half the
// size, so that a resize may change the shape, the scale or nothing.
constexpr std::array WINDOWS{platform::PixelSize{540, 960}, platform::PixelSize{720, 960},
                             platform::PixelSize{270, 480}};
/// The last grows the glyphs' atlas with many letters at each size.
constexpr std::array TEXTS{"",
                           "Spill",
                           "A <b>bold</b> word",
                           "12:05",
                           "<color=#E53935>red</color> <size=150%>big</size> <size=+8>more</size>",
                           "<wave a=0.2 f=1>up and</wave> <swing a=1 f=2>down</swing>",
                           "The quick brown fox jumps over the lazy dog: 0123456789, ÆØÅ æøå ß",
                           "<sprite name=coin> 50 <size=150%><sprite name=drop></size>"};

// Takes any number, negative ones too, by its absolute value. For 6 the colour is the second (6 %
// 5 = 1) and opaque; for -2 it is the third at half alpha. The invisible case is asked first, so
// 14, which fits both rules, comes out invisible.
Color Palette(int number) {
    static constexpr std::array COLOURS{0xE53935, 0x1E88E5, 0x43A047, 0xFDD835, 0x8E24AA};
    const auto index = static_cast<std::size_t>(std::abs(number));
    const Color color = Color::Rgb(COLOURS[index % COLOURS.size()]);
    // Every third is see-through, and every fifth invisible.
    return index % 5 == 4 ? color.WithAlpha(0) : index % 3 == 2 ? color.WithAlpha(0.5f) : color;
}

// One sprite of 4 by 4 opaque white pixels, made at the first call and shared by whoever asks
// later, unlike the large disc of `SpriteOf`.
engine::SpritePtr Square() {
    static const engine::SpritePtr square =
        std::make_shared<engine::Sprite>(platform::Bitmap({4, 4}, {255, 255, 255, 255}));
    return square;
}

// Centres the rectangle with no offset, adding one if the object has none. A caller that wants the
// object elsewhere must therefore set its position after this call and not before.
void Place(SceneObject& object, Vec2 size) {
    object.GetOrAdd<engine::AnchoredRect>().Place(engine::anchor::CENTRE, {}, size);
}

/// The sprites that steps set: none, a square, a slab sliced in nine, a disc, and a large disc made
/// anew each time, so that many of them fill the atlas.
engine::SpritePtr SpriteOf(int number) {
    // Draws a white circle with a rounded square over its top left corner, at a given size and
    // with further attributes on the root element. An image that fails to parse gives null, which
    // a step then sets as no sprite.
    const auto svg = [](std::string_view size, std::string_view attributes) {
        const auto image = platform::SvgImage::Parse(fmt::format(
            R"(<svg width="{0}" height="{0}" fill="#fff" {1}><circle cx="50%" cy="50%" r="45%"/>)"
            R"(<rect width="40%" height="40%" rx="10%"/></svg>)",
            size, attributes));
        return image ? std::make_shared<engine::Sprite>(*image) : nullptr;
    };
    // The slab and the disc are static, so they are parsed once and each user shares the same
    // sprite. The slab's slices of 8 on each side leave 4 of its 20 in the middle.
    static const engine::SpritePtr slab = svg("20", R"(data-slice="8 8 8 8")");
    static const engine::SpritePtr disc = svg("20", "");
    // The steps' x runs from -3 to 6, so 0 and 5 give none, 1, -1 and 6 the square, 2 and -2 the
    // slab, 3 and -3 the disc, and 4 alone the large one.
    switch (std::abs(number) % 5) {
        case 0: return nullptr;
        case 1: return Square();
        case 2: return slab;
        case 3: return disc;
        default: return svg("400", "");
    }
}

/// How many images `Call::FillAtlas` makes.
int LargeImages(const SceneStep& step) {
    // From four to seven: an x of -3 gives 4 + 3 = 7, and 6 gives 4 + 2 = 6. Both the drawing and
    // the playing ask here, since each image takes a number and the two counts must agree.
    return 4 + std::abs(step.x) % 4;
}

/// A solid image: one with no sprite that is not solid shows nothing.
void Paint(engine::Image& image, Color color) {
    image.SetSolid(true);
    image.SetColor(color);
}

/// A small piece of interface, as a scene builder would make one.
const engine::Template& Card() {
    // Made at the first use and kept. A copy takes a single number, that of its root, so no step
    // can name the label inside it.
    static const engine::Template card("Card", [](SceneObject& object) {
        Place(object, {300, 200});
        Paint(object.Add<engine::Image>(), Palette(2));
        SceneObject& label = object.AddChild("Label");
        Place(label, {280, 80});
        label.Add<engine::Label>().SetText("Card");
        object.Add<engine::Button>();
    });
    return card;
}

}  // namespace

// Gives an initialiser that can be pasted into a test to play the same steps again. A frame step
// with an x of 2 alone comes out as {{Call::Frame, ROOT, 0, 2}}.
std::string ToCode(const SceneSteps& steps) {
    std::string code = "{";
    for (const SceneStep& step : steps) {
        const std::array fields{step.object, step.other, step.x, step.y};
        // How many fields to write, leaving out the zeros at the end. The search runs backwards,
        // and `base()` of what it finds points one past the last field that isn't zero: fields of
        // 5, 0, 2, 0 give 3. If all are zero it gives 0, and the call stands alone.
        auto used = static_cast<std::size_t>(
            std::ranges::find_if(fields.rbegin(), fields.rend(), [](int f) { return f != 0; })
                .base() -
            fields.begin());
        code += fmt::format("{}{{Call::{}", code.size() > 1 ? ", " : "",
                            NAMES[static_cast<std::size_t>(step.call)]);
        for (std::size_t i = 0; i < used; ++i) {
            // Only the first field is surely an object. The second is a flag, a finger or an index
            // in some calls, so it stays a number, as do objects made after the starting ones.
            const bool named = i == 0 && fields[i] >= 0 && fields[i] < STARTING_COUNT;
            code += named ? fmt::format(", {}", STARTING_NAMES[static_cast<std::size_t>(fields[i])])
                          : fmt::format(", {}", fields[i]);
        }
        code += "}";
    }
    return code + "}";
}

// Counts the steps as drawn; `Play` adds to `tookEffect` those that `Apply` says did something. A
// call with many drawn and few that took effect shows that the drawing aims it badly.
void SceneTally::Draw(const std::vector<SceneStep>& steps) {
    for (const SceneStep& step : steps) {
        ++drawn[static_cast<std::size_t>(step.call)];
    }
}

void SceneTally::Print() const {
    for (std::size_t call = 0; call < CALLS; ++call) {
        fmt::print("[ MEASURED ] {}: drawn {}, took effect {}\n", NAMES[call], drawn[call],
                   tookEffect[call]);
    }
}

// The same state of the generator gives the same steps, but only with one standard library, since
// the distributions' methods are left to each. Adding, removing or reordering a draw changes each
// later step of a seed. The list may run one past the length, when the last step is followed by a
// frame; a length of zero or less gives none.
SceneSteps DrawSceneSteps(std::mt19937_64& random, int length) {
    // From 0 up to but not including n, which must be at least 1: with 0 the range would be empty,
    // which the distribution doesn't allow.
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Calls that change what stands where in the order, and the starting scene, whose squares
    // overlap, come most often. A finger's steps come often enough as they are, since each that
    // finds the finger the wrong way up brings a press or a lift with it.
    std::vector<double> weights(NAMES.size(), 1);
    // Every other call keeps a weight of 1. The 75 calls' weights add up to 89, so a sorting order
    // is drawn 4 times in 89 and a recolouring 3 times.
    for (const auto& [call, weight] : {std::pair{Call::SetSortingOrder, 4},
                                       {Call::Recolour, 3},
                                       {Call::Move, 3},
                                       {Call::SetParent, 3},
                                       {Call::SetActive, 3},
                                       {Call::SetEnabled, 2},
                                       {Call::Destroy, 2},
                                       {Call::Blink, 2}}) {
        weights[static_cast<std::size_t>(call)] = weight;
    }
    std::discrete_distribution<int> calls(weights.begin(), weights.end());
    // What made each object, or gave it a component, as a set of calls: a call that needs one of a
    // kind is given one most of the time.
    // Only the calls that make an object, or give it a component, are ever in a set.
    static_assert(static_cast<int>(Call::Instantiate) < 64 &&
                  static_cast<int>(Call::AddTrigger) < 64 &&
                  static_cast<int>(Call::AddTextField) < 64);
    // A call's value is its place in the set, and a shift by 64 or more is undefined. There are
    // more calls than bits, so a new maker must stand among the first 64 and be added to the
    // assertion above.
    const auto bit = [](Call call) { return std::uint64_t{1} << static_cast<int>(call); };
    // Indexed by object number, as `parents` is, so the two must grow together. The size of either
    // is the number that the next made object will get.
    std::vector<std::uint64_t> kinds(STARTING_COUNT);
    kinds[BACK_CAMERA] = kinds[FRONT_CAMERA] = bit(Call::AddCamera);
    kinds[OVERLAY] = kinds[BEHIND] = bit(Call::AddCanvas);
    kinds[BANNER] = kinds[PANEL] = kinds[BADGE] = kinds[TILE] = bit(Call::AddImage);
    kinds[RED] = kinds[BLUE] = kinds[FAR] = bit(Call::AddSprite);
    // The kinds of object that a call can work on, of which any one will do, or 0 if it needs none
    // in particular. Cards from `Instantiate` count among the controls, since each carries a
    // button.
    const auto wanted = [&](Call call) -> std::uint64_t {
        const std::uint64_t controls = bit(Call::AddButton) | bit(Call::AddToggle) |
                                       bit(Call::AddTextField) | bit(Call::Instantiate);
        // What has a rectangle of its own in a canvas, most of the time.
        const std::uint64_t shown = controls | bit(Call::AddImage) | bit(Call::AddLabel) |
                                    bit(Call::AddSlider) | bit(Call::AddTrigger);
        switch (call) {
            case Call::SetInteractable:
            case Call::SetLook: return controls;
            case Call::SetToggle: return bit(Call::AddToggle);
            case Call::Press:
            case Call::Drag: return controls | bit(Call::AddTrigger);
            case Call::SetSlider:
            case Call::SetRange:
            case Call::SetFill: return bit(Call::AddSlider);
            case Call::SetText: return bit(Call::AddLabel) | bit(Call::AddTextField);
            case Call::SetAlpha:
            case Call::SetBlocks: return bit(Call::AddGroup);
            case Call::SetDepth:
            case Call::SetClears:
            case Call::Zoom:
            case Call::SetCullingMask:
            case Call::Stack:
            case Call::Unstack: return bit(Call::AddCamera);
            case Call::SetCanvasCamera: return bit(Call::AddCanvas);
            case Call::Resize:
            case Call::SetAnchors:
            case Call::Place:
            case Call::Stretch:
            case Call::SetAnchoredPosition: return shown;
            case Call::SetCatches: return shown | bit(Call::AddCanvas);
            case Call::SetSprite:
            case Call::SetSolid:
            case Call::SetBorderScale: return bit(Call::AddSprite) | bit(Call::AddImage);
            case Call::SetPivot: return bit(Call::AddSprite);
            case Call::SetKeepsAspect:
            case Call::SetTopColor: return bit(Call::AddImage);
            case Call::SetFormat: return bit(Call::AddLabel);
            case Call::SetBackground:
            case Call::SetAspect:
            case Call::CopyView:
            case Call::SetOverlay: return bit(Call::AddCamera);
            case Call::SetParticles:
            case Call::Attract:
            case Call::Play:
            case Call::Stop: return bit(Call::AddParticles);
            default: return 0;
        }
    };
    // Whose child each object was made, so that a destroyed one takes its part of the tree with
    // it; -1 for the root. A move under another is followed too.
    std::vector<int> parents(STARTING_COUNT, ROOT);
    parents[ROOT] = -1;
    parents[BANNER] = parents[PANEL] = OVERLAY;
    parents[BADGE] = PANEL;
    parents[TILE] = BEHIND;
    // Half the draws are kept to the starting objects, however many others there are by then.
    // Numbers of destroyed objects are drawn too; `At` gives null for those, and most such steps
    // then do nothing.
    const auto anObject = [&] {
        return below(2) == 0 ? below(STARTING_COUNT) : below(static_cast<int>(kinds.size()));
    };
    // The numbers of the objects that have at least one of the kinds, in rising order. A destroyed
    // object has its kinds set to 0, so it fits nothing.
    const auto fitting = [&](std::uint64_t kind) {
        std::vector<int> all;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if ((kinds[i] & kind) != 0) all.push_back(static_cast<int>(i));
        }
        return all;
    };
    // The list must not be empty, since `below` can't draw from nothing. Its callers test that
    // first.
    const auto pick = [&](const std::vector<int>& all) {
        return all[static_cast<std::size_t>(below(static_cast<int>(all.size())))];
    };
    // One draw in six goes to any object at all, fitting or not, so that calls also meet objects
    // that lack what they need.
    const auto oneOf = [&](std::uint64_t kind) {
        const std::vector<int> all = fitting(kind);
        return all.empty() || below(6) == 0 ? anObject() : pick(all);
    };
    // The call that makes an object of the kind that a call wants: what is drawn before it when
    // none is there, or now and then a fresh one beside those there are.
    const auto maker = [&](Call call) {
        switch (call) {
            case Call::SetInteractable:
            case Call::SetLook:
                return std::array{Call::AddButton, Call::AddToggle,
                                  Call::AddTextField}[static_cast<std::size_t>(below(3))];
            case Call::Press:
            case Call::Drag:
                return std::array{Call::AddButton, Call::AddToggle, Call::AddTextField,
                                  Call::AddTrigger}[static_cast<std::size_t>(below(4))];
            case Call::SetText:
            case Call::SetFormat: return Call::AddLabel;
            case Call::SetSprite:
            case Call::SetSolid:
            case Call::SetBorderScale: return below(2) == 0 ? Call::AddSprite : Call::AddImage;
            case Call::SetPivot: return Call::AddSprite;
            case Call::SetKeepsAspect:
            case Call::SetTopColor: return Call::AddImage;
            default: break;
        }
        // The other calls get a maker only if they want a single kind: `SetSlider` wants the set
        // of `AddSlider` alone, and the loop finds that bit and returns its call. Those that take
        // several kinds, such as `Resize`, match no single bit, and `Call::Frame` stands for no
        // maker.
        const std::uint64_t kind = wanted(call);
        for (int each = 0; each < 64; ++each) {
            if (kind == (std::uint64_t{1} << each)) return static_cast<Call>(each);
        }
        return Call::Frame;
    };
    // Where a maker puts what it makes: the interface under a canvas, the world anywhere.
    const auto hostFor = [&](Call made) -> int {
        const bool isInterface =
            made != Call::AddSprite && made != Call::AddParticles && made != Call::AddCamera;
        // One in four of the interface pieces is put anywhere too, so that images and controls are
        // also tried outside a canvas.
        if (!isInterface || below(4) == 0) return anObject();
        constexpr std::array SHOWN{OVERLAY, BANNER, PANEL, BADGE, BEHIND, TILE};
        return SHOWN[static_cast<std::size_t>(below(static_cast<int>(SHOWN.size())))];
    };
    // An object counts as under itself. The walk ends at the root's -1, and would never end if the
    // parents made a ring, which is why `SetParent` below asks here before it changes one.
    const auto isUnder = [&](int object, int above) {
        for (int each = object; each >= 0; each = parents[static_cast<std::size_t>(each)]) {
            if (each == above) return true;
        }
        return false;
    };
    // Which fingers are down, as the steps leave them, and what each was aimed at.
    std::array<bool, 2> down{};
    std::array<int, 2> aimedAt{};
    // Copied before any step changes them, for `SwitchScene` puts the model back to these.
    const std::vector<std::uint64_t> startingKinds = kinds;
    const std::vector<int> startingParents = parents;
    SceneSteps steps;
    while (static_cast<int>(steps.size()) < length) {
        auto call = static_cast<Call>(calls(random));
        std::optional<int> aim;
        // With a weight of its own, a call that wants a kind would often find none there. A maker
        // is put in front of it if nothing fits, and otherwise one time in five.
        if (const std::uint64_t kind = wanted(call)) {
            if (const Call made = maker(call);
                made != Call::Frame && (fitting(kind).empty() || below(5) == 0)) {
                // The made object is the next number, and the call waits a step for it. A group
                // goes on what is there, so that it has something to fade or shield.
                const bool onHost = made == Call::AddGroup;
                // `other` tells `Apply` where the component goes: 0 makes a new child for it, 1
                // puts it on the object itself. Only a group is put on its host here.
                steps.push_back({.call = made,
                                 .object = hostFor(made),
                                 .other = onHost,
                                 .x = between(-3, 6),
                                 .y = between(-3, 6)});
                if (onHost) {
                    aim = steps.back().object;
                    kinds[static_cast<std::size_t>(*aim)] |= bit(made);
                } else {
                    // Read before the push, when the size is still the number that `Apply` will
                    // give the new object. With the twelve starting objects alone, that is 12.
                    aim = static_cast<int>(kinds.size());
                    kinds.push_back(bit(made));
                    parents.push_back(steps.back().object);
                }
                // The maker may have been the last step that there was room for, and then the call
                // it was made for is left out.
                if (static_cast<int>(steps.size()) >= length) return steps;
            }
        }
        // The general form of a step. The switch below then bends the fields to what the call
        // reads, and above all `other`, which may be an object, a flag, an index or a finger.
        SceneStep step{.call = call,
                       .object = aim            ? *aim
                                 : wanted(call) ? oneOf(wanted(call))
                                                : anObject(),
                       .other = anObject(),
                       .x = between(-3, 6),
                       .y = between(-3, 6)};
        switch (step.call) {
            case Call::Frame:
                // Here x is the number of frames beyond the first. Four of the ten values drawn
                // come to 0, and the unused fields are cleared so that `ToCode` writes them short.
                step.x = std::max(0, step.x);
                step.object = step.other = step.y = 0;
                break;
            case Call::AddChild:
            case Call::AddSprite:
            case Call::AddImage:
            case Call::AddLabel:
            case Call::AddCanvas:
            case Call::AddGroup:
            case Call::AddSlider:
            case Call::AddButton:
            case Call::AddToggle:
            case Call::AddParticles:
            case Call::AddCamera:
            case Call::AddTrigger:
            case Call::AddTextField:
                // Most make an object of their own.
                step.other = below(3) == 0;
                // A number is counted only if a child is made. That must agree with `host` in
                // `Apply`, which takes one in just that case, even when the parent is gone.
                if (step.other == 0) {
                    kinds.push_back(bit(call));
                    parents.push_back(step.object);
                } else if (static_cast<std::size_t>(step.object) < kinds.size()) {
                    kinds[static_cast<std::size_t>(step.object)] |= bit(call);
                }
                break;
            case Call::Instantiate:
                kinds.push_back(bit(call));
                parents.push_back(step.object);
                break;
            case Call::FillAtlas:
                step.object = hostFor(Call::AddImage);
                // Uses the step's own x, which `Apply` will read again for the same count: an x of
                // 5 takes five numbers here and five there.
                for (int i = 0; i < LargeImages(step); ++i) {
                    kinds.push_back(bit(Call::AddImage));
                    parents.push_back(step.object);
                }
                break;
            case Call::SetParent:
                // Follows the refusals in `Apply`: the root stays where it is, and nothing goes
                // under itself or its own descendants. Following a refused move here would make a
                // ring in `parents`.
                if (static_cast<std::size_t>(step.object) < kinds.size() && step.object != ROOT &&
                    !isUnder(step.other, step.object)) {
                    parents[static_cast<std::size_t>(step.object)] = step.other;
                }
                break;
            case Call::SwitchScene:
                // Only the starting objects are there again, where they began; more often than not
                // a finger is down as the scene goes.
                for (std::size_t i = 0; i < kinds.size(); ++i) {
                    // The later numbers keep their places with no kinds, and are not dropped,
                    // because `_objects` isn't shortened by a switch either. The next object made
                    // takes the number after them.
                    kinds[i] = i < startingKinds.size() ? startingKinds[i] : 0;
                    parents[i] = i < startingParents.size() ? startingParents[i] : ROOT;
                }
                if (!down[0] && !down[1] && below(3) != 0) {
                    // Goes in ahead of the switch, which is only pushed at the end of the loop's
                    // turn. `other` is left at 0, the first finger, in step with `down[0]`.
                    steps.push_back({.call = Call::Press,
                                     .object = oneOf(wanted(Call::Press)),
                                     .x = between(-3, 6),
                                     .y = between(-3, 6)});
                    down[0] = true;
                    aimedAt[0] = steps.back().object;
                    if (static_cast<int>(steps.size()) >= length) return steps;
                }
                break;
            case Call::Destroy:
                // What goes with it is no longer aimed at.
                for (std::size_t i = 0; i < kinds.size() && step.object != ROOT; ++i) {
                    // Takes the whole branch, since an object is under itself and under each one
                    // above it. The numbers stay in use; only the kinds go.
                    if (isUnder(static_cast<int>(i), step.object)) kinds[i] = 0;
                }
                break;
            // An index into the object's components, which `Apply` wraps round by their count, and
            // not another object.
            case Call::SetEnabled: step.other = below(4); break;
            case Call::Stack:
            case Call::CopyView: {
                // Another camera than its own.
                std::vector<int> others = fitting(bit(Call::AddCamera));
                // `Apply` refuses to stack a camera on itself, so its own number is taken out
                // before the draw.
                std::erase(others, step.object);
                step.other = others.empty() ? anObject() : pick(others);
                break;
            }
            // A quarter of these or so name something that is no camera, or one long gone, and
            // `Apply` then takes the camera from the canvas.
            case Call::SetCanvasCamera: step.other = oneOf(bit(Call::AddCamera)); break;
            case Call::SetFill: step.other = oneOf(bit(Call::AddImage)); break;
            case Call::Press:
            case Call::Drag:
            case Call::Lift: {
                // Most presses aim at a target, now and then the one that the other finger holds;
                // the second finger comes now and then.
                step.other = below(4) == 0;
                // `other` is the finger here, 0 or 1, so the one left is 1 minus it. If that one
                // is down, half the steps aim at the same object, so that two fingers meet on one
                // target.
                if (const std::size_t other = 1 - static_cast<std::size_t>(step.other);
                    down[other] && below(2) == 0) {
                    step.object = aimedAt[other];
                }
                // Object 0 is the scene's root, for which `Apply` takes the point from x and y
                // instead of from a rectangle. A quarter of the presses and drags thus land at any
                // place on the screen.
                if (call == Call::Lift || below(4) == 0) step.object = 0;
                // A finger that is down is lifted before it presses again, and one that is up is
                // pressed before it moves or lifts, so that each such step takes effect.
                const auto finger = static_cast<std::size_t>(step.other);
                // A press needs the finger up, a drag or a lift needs it down. A press with the
                // finger down compares true with false, so a lift goes first; a lift with the
                // finger up compares false with true, so a press goes first; a drag with the
                // finger down is in order and needs nothing.
                if (down[finger] != (call != Call::Press)) {
                    const Call first = down[finger] ? Call::Lift : Call::Press;
                    steps.push_back({.call = first,
                                     .object = first == Call::Press ? oneOf(wanted(first)) : 0,
                                     .other = step.other,
                                     .x = between(-3, 6),
                                     .y = between(-3, 6)});
                    if (first == Call::Press) aimedAt[finger] = steps.back().object;
                    if (static_cast<int>(steps.size()) >= length) return steps;
                }
                // A drag leaves the finger down as a press does. This must follow the test above,
                // which needs the state before the step.
                down[finger] = call != Call::Lift;
                if (call == Call::Press) aimedAt[finger] = step.object;
                break;
            }
            default: break;
        }
        // Anything pushed within the switch stands before this step, which the press before a
        // scene switch and the mending of a finger's state rely on.
        steps.push_back(step);
        // Frames come often, so that most calls are seen alone as well as together.
        if (below(3) == 0) steps.push_back({.call = Call::Frame, .x = below(3)});
    }
    return steps;
}

SceneSequence::SceneSequence() : _window(platform::Window::OpenOffscreen(SCREEN)) {
    // One window serves all the plays, each with an engine of its own, so it has to be in the
    // configuration before `Play` restarts the engine.
    config.window = _window.get();
}

SceneSequence::~SceneSequence() {
    // Quits while the members are still there: they go only after this body, and the window and
    // the callbacks that hold `this` must not go before the engine that uses them.
    Quit();
}

// Gives the first thing that went wrong, or nothing. It can be called again and again, since each
// call begins with a new engine, the starting window and an empty list of objects.
std::optional<std::string> SceneSequence::Play(const SceneSteps& steps) {
    Quit();
    // The play before may have left another size. The events that the resize brings are taken and
    // dropped before the new engine starts, so that it finds none of them.
    _window->Resize(SCREEN);
    _window->TakeEvents();
    Restart();
    _oracle.Watch();
    _failure.reset();
    _frames = 0;
    _fingers.Reset();
    // Runs after each drawing, within `RunFrames`, which is how the picture oracle sees frames
    // that the steps run themselves. The count goes on after a failure, but the first failure is
    // kept and no later picture is checked.
    engine::Display::Get().AfterDrawing([this] {
        ++_frames;
        if (_failure) return;
        if (auto wrong = _oracle.Check()) _failure = fmt::format("frame {}: {}", _frames, *wrong);
    });
    _objects.clear();
    // Lets `SwitchScene` steps load this scene by name. The line after builds the same into the
    // scene that the engine already has, after the list was cleared, so that numbering begins at
    // 0.
    engine::World::Get().RegisterScene("Trial", [this](SceneObject& scene) { Build(scene); });
    Build(Scene());
    // The window is owed a few frames at first, which would hide one that is not sent.
    for (int i = 0; i < SETTLING_FRAMES; ++i)
        EndFrame();
    for (std::size_t i = 0; i < steps.size() && !_failure; ++i) {
        const bool took = Apply(steps[i]);
        if (took && tally) ++tally->tookEffect[static_cast<std::size_t>(steps[i].call)];
        // Asked after each step and not only at frames: an object that one step turns off and the
        // next turns on again has dropped its press, and no frame would have shown it.
        _fingers.DropPresses();
        // Steps are counted from 1 here, so the message may read "step 3, frame 7: the list
        // differs". The loop ends with the failure, so the step is put in front only once; a
        // failure outside the loop names its frame alone.
        if (_failure) _failure = fmt::format("step {}, {}", i + 1, *_failure);
    }
    EndFrame();
    // Fingers still down are cancelled and one more frame is run, so that the ending of a touch is
    // held to the oracles as well.
    _fingers.CancelAll();
    EndFrame();
    // Both logs are taken whether or not a frame has failed, so that nothing is left for the next
    // play to find. An error counts only if no frame failed first; warnings are dropped.
    const Lines errors = TakeErrors();
    TakeWarnings();
    if (!_failure && !errors.empty()) _failure = "an error was logged: " + errors.front();
    return _failure;
}

// The order of the calls to `add` is the order of the numbers, and must match `STARTING_NAMES` and
// the constants of the same names. An object put in the middle would shift all those after it.
void SceneSequence::Build(SceneObject& scene) {
    std::size_t next = 0;
    const auto number = [&](SceneObject& object) -> SceneObject& {
        // At the first build the list is empty and grows. When a scene switch builds again, the
        // first twelve entries are pointed at the new objects and the later ones left in place, so
        // that numbers already drawn keep their meaning.
        if (next < _objects.size()) {
            _objects[next] = object;
        } else {
            _objects.emplace_back(object);
        }
        ++next;
        return object;
    };
    const auto add = [&](SceneObject& parent, std::string_view name) -> SceneObject& {
        return number(parent.AddChild(std::string(name)));
    };
    number(scene);

    auto& back = add(scene, "Back").Add<engine::Camera>();
    back.background = Color::Rgb(0x2040A0);
    auto& front = add(scene, "Front").Add<engine::Camera>();
    // Doesn't clear, so it draws over what is there, and it sees only layer 1. Nothing here is
    // given that layer, so it is for `SetLayer` and `SetCullingMask` steps to bring things into
    // its view.
    front.depth = 1;
    front.clears = false;
    front.cullingMask = engine::Camera::MaskOf(1);

    SceneObject& overlay = add(scene, "Overlay");
    overlay.Add<Canvas>();
    SceneObject& banner = add(overlay, "Banner");
    Place(banner, {400, 200});
    // Set after `Place`, which would otherwise put the banner back in the centre. The badge and
    // the tile follow the same order.
    banner.SetLocalPosition({0, 300, 0});
    Paint(banner.Add<engine::Image>(), Palette(0));
    SceneObject& panel = add(overlay, "Panel");
    Place(panel, {500, 500});
    Paint(panel.Add<engine::Image>(), Palette(1));
    SceneObject& badge = add(panel, "Badge");
    Place(badge, {150, 150});
    badge.SetLocalPosition({150, 150, 0});
    Paint(badge.Add<engine::Image>(), Palette(3));

    SceneObject& behind = add(scene, "Behind");
    // With a camera of its own this canvas is drawn right after that camera's world, and not last
    // as the overlay is, so later cameras may draw over it.
    behind.Add<Canvas>().SetCamera(&back);
    SceneObject& tile = add(behind, "Tile");
    Place(tile, {300, 300});
    tile.SetLocalPosition({-200, -500, 0});
    Paint(tile.Add<engine::Image>(), Palette(6));

    // Red and Blue are two units wide and stand one unit apart each way, so they share a square of
    // one by one where their order shows. Far begins 28 units to the right of Blue and is half
    // see-through.
    for (const auto& [name, color, place] :
         {std::tuple{"Red", 0, Vec3{1, -3, 0}}, std::tuple{"Blue", 1, Vec3{2, -2, 0}},
          std::tuple{"Far", 2, Vec3{30, 0, 0}}}) {
        SceneObject& object = add(scene, name);
        object.SetLocalPosition(place);
        auto& square = object.Add<engine::SpriteRenderer>();
        square.SetSolid(true);
        square.SetSize({2, 2});
        square.SetColor(Palette(color));
    }
}

// Null for a number outside the list, and for an entry that holds no object, such as one kept for
// something that could not be made. Each step must be ready for either.
SceneObject* SceneSequence::At(int number) const {
    if (number < 0 || number >= static_cast<int>(_objects.size())) return nullptr;
    return _objects[static_cast<std::size_t>(number)].Get();
}

// Gives the object the next number. Each call needs a matching `kinds.push_back` in
// `DrawSceneSteps`; a helper object that the drawing doesn't count must not come through here.
SceneObject& SceneSequence::Adopt(SceneObject& object) {
    _objects.emplace_back(object);
    return object;
}

void SceneSequence::EndFrame() {
    // The finger model is asked on both sides of the frame, and its answer is taken before the
    // early return, so that it keeps up even when the picture has already failed.
    _fingers.BeforeFrame();
    RunFrames();
    const std::optional<std::string> pressed = _fingers.AfterFrame();
    if (_failure) return;
    const auto wrong = [&](std::string what) {
        _failure = fmt::format("frame {}: {}", _frames, what);
    };
    for (int row = 0; row < TOUCH_GRID; ++row) {
        for (int column = 0; column < TOUCH_GRID; ++column) {
            // The centres of the cells, in the units of the starting screen: across they run 45,
            // 135 and so on to 495, and down 80, 240 and so on to 880, which makes 36 points a
            // frame.
            const Vec2 point = Vec2(column + 0.5f, row + 0.5f) * Vec2(SCREEN.width, SCREEN.height) /
                               static_cast<float>(TOUCH_GRID);
            if (engine::Pointers::Get().Raycast(point) != PointerOracle::Hits(point)) {
                return wrong(
                    fmt::format("a touch at ({}, {}) reaches another object", point.x, point.y));
            }
        }
    }
    // Told last, since a raycast that is wrong at some point has already returned from the loop
    // above, and a press can go astray for that reason alone.
    if (pressed) wrong(*pressed);
}

// Returns whether the step did anything, which goes into the tally. The first switch holds the
// calls that need no object, or that take a number even without one; after it a missing object
// ends the step, and the last three parts need a control, a camera or particles on it.
bool SceneSequence::Apply(const SceneStep& step) {
    SceneObject* object = At(step.object);
    SceneObject* other = At(step.other);
    const auto inCanvas = [](const SceneObject& each) { return each.FindInParents<Canvas>(); };
    // A tenth of the screen's height, in the object's own units.
    const float tenth = object && inCanvas(*object) ? 192 : 1;
    // Where an adding step puts its component: on a new, numbered child if `other` is 0, and on
    // the object itself if not. Only the first takes a number, just as the drawing counts it.
    const auto host = [&]() -> SceneObject* {
        if (!object) {
            // The number that the object would have had is taken all the same.
            if (step.other == 0) _objects.emplace_back();
            return nullptr;
        }
        if (step.other != 0) return object;
        SceneObject& child = Adopt(object->AddChild("Made"));
        // Only a child in a canvas gets a rectangle. One in the world is left without, so that the
        // steps that need a rectangle pass it by.
        if (inCanvas(child)) Place(child, {200, 120});
        return &child;
    };
    const auto camera = [](SceneObject* each) {
        return each ? each->Get<engine::Camera>() : nullptr;
    };

    switch (step.call) {
        case Call::Frame:
            EndFrame();
            // One frame has run already, so an x of 2 makes three in all. Each is checked by
            // itself, and the loop ends at the first that fails.
            for (int i = 0; i < step.x && !_failure; ++i)
                EndFrame();
            return true;
        case Call::AddChild: return host() != nullptr;
        case Call::AddSprite:
            if (SceneObject* at = host(); at && !at->Get<engine::SpriteRenderer>()) {
                auto& square = at->Add<engine::SpriteRenderer>();
                square.SetSprite(Square());
                square.SetColor(Palette(step.x));
                return true;
            }
            return false;
        case Call::AddImage:
            // Asks for any graphic and not just an image. `AddLabel` asks the same, so an object
            // gets an image or a label and never both from these steps.
            if (SceneObject* at = host(); at && !at->Get<engine::Graphic>()) {
                Paint(at->Add<engine::Image>(), Palette(step.x));
                return true;
            }
            return false;
        case Call::AddLabel:
            if (SceneObject* at = host(); at && !at->Get<engine::Graphic>()) {
                auto& label = at->Add<engine::Label>();
                label.SetText(TEXTS[static_cast<std::size_t>(std::abs(step.x)) % TEXTS.size()]);
                label.SetColor(Palette(step.y));
                return true;
            }
            return false;
        case Call::AddCanvas:
            if (SceneObject* at = host(); at && !at->Get<Canvas>()) {
                at->Add<Canvas>().SetSortingOrder(step.x);
                return true;
            }
            return false;
        case Call::AddGroup:
            if (SceneObject* at = host(); at && !at->Get<engine::CanvasGroup>()) {
                // Kept to quarters from 0 to 1: an x of -3 gives 0, 3 gives 0.75, and 6 gives 1.
                // `SetAlpha` takes its x as it comes.
                at->Add<engine::CanvasGroup>().SetAlpha(std::clamp(step.x, 0, 4) / 4.0f);
                return true;
            }
            return false;
        case Call::AddSlider:
            if (SceneObject* at = host(); at && !at->Get<engine::Slider>()) {
                // Added without `Adopt`, because the drawing counts one number for a slider. A
                // number for the fill would make each later step mean another object.
                SceneObject& fill = at->AddChild("Fill");
                Paint(fill.Add<engine::Image>(), Palette(step.y));
                auto& slider = at->Add<engine::Slider>();
                slider.SetFill(&fill.GetOrAdd<engine::AnchoredRect>());
                slider.SetValue(std::clamp(step.x, 0, 4) / 4.0f);
                return true;
            }
            return false;
        case Call::AddButton:
            // Buttons, toggles and text fields each ask for any pointer target, so an object gets
            // only one of the three. One without a graphic is first given an image, which can
            // catch the touches.
            if (SceneObject* at = host(); at && !at->Get<engine::PointerTarget>()) {
                if (!at->Get<engine::Graphic>()) Paint(at->Add<engine::Image>(), Palette(step.x));
                _fingers.Listen(at->Add<engine::Button>());
                return true;
            }
            return false;
        case Call::AddToggle:
            if (SceneObject* at = host(); at && !at->Get<engine::PointerTarget>()) {
                if (!at->Get<engine::Graphic>()) Paint(at->Add<engine::Image>(), Palette(step.x));
                auto& toggle = at->Add<engine::Toggle>();
                // Set before the finger model listens, so that the starting state isn't heard as
                // the result of a press.
                toggle.SetOnSilently(step.y > 0);
                _fingers.Listen(toggle);
                return true;
            }
            return false;
        case Call::AddParticles:
            if (SceneObject* at = host(); at && !at->Get<engine::ParticleSystem>()) {
                auto& particles = at->Add<engine::ParticleSystem>();
                particles.effect.rate = 20;
                particles.effect.duration = 1;
                particles.effect.loops = step.y > 0;
                particles.effect.speed = {1, 3};
                // In a canvas the units are far smaller than in the world, as `tenth` shows with
                // 192 to 1, so one size for both would be a speck in the one or cover the screen
                // in the other.
                particles.effect.size = {inCanvas(*at) ? 40.0f : 0.3f};
                particles.effect.lifetime = {0.3f, 0.6f};
                particles.solid = true;
                particles.startColor = Palette(step.x);
                particles.Play();
                return true;
            }
            return false;
        case Call::AddCamera:
            if (SceneObject* at = host(); at && !at->Get<engine::Camera>()) {
                auto& added = at->Add<engine::Camera>();
                added.depth = static_cast<float>(step.x);
                added.clears = step.y > 0;
                added.background = Palette(step.y);
                return true;
            }
            return false;
        case Call::Instantiate: {
            // The drawing counted a number for the card without knowing that its parent is gone,
            // so an empty entry takes that place.
            if (!object) {
                _objects.emplace_back();
                return false;
            }
            SceneObject& copy =
                Adopt(Card().Instantiate(*object, {step.x * 20.0f, step.y * 20.0f, 0}));
            // Inactive ones are included because the card may be made under a parent that is off.
            // Its button would otherwise go unheard once the parent comes on.
            for (const engine::Ref<engine::Button>& button :
                 copy.FindAll<engine::Button>(engine::Inactive::Include)) {
                _fingers.Listen(*button);
            }
            return true;
        }
        case Call::ResizeWindow:
            _window->Resize(WINDOWS[static_cast<std::size_t>(std::abs(step.x)) % WINDOWS.size()]);
            // The events are taken here, and so the wish for a repaint has to be handed on to the
            // display by hand.
            for (const platform::WindowEvent& event : _window->TakeEvents()) {
                if (event.kind == platform::WindowEvent::Kind::Repaint) {
                    engine::Display::Get().RequestRepaint();
                }
            }
            return true;
        case Call::LoseTarget: engine::Display::Get().ForgetDevice(); return true;
        case Call::Screenshot: engine::Display::Get().Screenshot(); return true;
        case Call::FillAtlas: {
            const int count = LargeImages(step);
            if (!object || !inCanvas(*object)) {
                // The numbers that the images would have had are taken all the same.
                for (int i = 0; i < count; ++i) {
                    _objects.emplace_back();
                }
                return false;
            }
            for (int i = 0; i < count; ++i) {
                SceneObject& large = Adopt(object->AddChild("Large"));
                // Each of another size, so that no two share a raster.
                const float side = 1900.0f - 60.0f * static_cast<float>(i);
                Place(large, {side, side});
                large.SetLocalPosition({40.0f * static_cast<float>(i), 0, 0});
                auto& image = large.Add<engine::Image>();
                // Four asks for the one sprite that `SpriteOf` makes anew at each call, so the
                // images share neither a sprite nor a size.
                image.SetSprite(SpriteOf(4));
                image.SetColor(Palette(step.y + i));
            }
            return true;
        }
        case Call::SwitchScene:
            // Two ways to the same end, loading by name or building first and then switching to
            // what was built. `Build` gives the starting numbers to the new scene's objects in
            // both.
            if (step.x > 0) {
                engine::World::Get().LoadScene("Trial");
            } else {
                engine::World::Get().SwitchTo(engine::World::Get().BuildScene("Trial"));
            }
            return true;
        case Call::SetTimeScale:
            // Half steps from 0 to 3. Anything up to 0 stops the scaled clock, which is four of
            // the ten values drawn, and frames are drawn and compared all the same.
            engine::Clock::Get().SetTimeScale(static_cast<float>(std::max(step.x, 0)) / 2);
            return true;
        case Call::AddTrigger:
            // Looks only for another trigger, so that one may join a button or a toggle on the
            // same object.
            if (SceneObject* at = host(); at && !at->Get<engine::PointerTrigger>()) {
                if (!at->Get<engine::Graphic>()) Paint(at->Add<engine::Image>(), Palette(step.x));
                _fingers.Listen(at->Add<engine::PointerTrigger>());
                return true;
            }
            return false;
        case Call::AddTextField:
            if (SceneObject* at = host(); at && !at->Get<engine::PointerTarget>()) {
                if (!at->Get<engine::Graphic>()) Paint(at->Add<engine::Image>(), Palette(step.x));
                // Not numbered, as a slider's fill is not: the steps count what they make.
                SceneObject& shown = at->AddChild("Text");
                shown.GetOrAdd<engine::AnchoredRect>().Stretch();
                auto& field = at->Add<engine::TextField>();
                field.label = &shown.Add<engine::Label>();
                field.text = TEXTS[static_cast<std::size_t>(std::abs(step.y)) % TEXTS.size()];
                return true;
            }
            return false;
        case Call::Type:
            // A negative x types a backspace, any other one of the texts, and a positive y an
            // enter after it. It goes to the input and not to an object, so whichever field
            // listens gets it, if one does.
            engine::Input::Get().Type(step.x < 0
                                          ? std::string(1, engine::Input::BACKSPACE)
                                          : TEXTS[static_cast<std::size_t>(step.x) % TEXTS.size()]);
            if (step.y > 0) engine::Input::Get().Type(std::string(1, engine::Input::ENTER));
            return true;
        case Call::Press:
        case Call::Drag:
        case Call::Lift: {
            // The root is left out, since it is how the drawing asks for a free point. Without a
            // rectangle in a canvas, the point is the centre of one of ten by ten cells: an x of 3
            // and a y of -2 give 3.5 × 54 = 189 and 2.5 × 96 = 240.
            const auto* area = object && object != &Scene() && inCanvas(*object)
                                   ? object->Get<engine::AnchoredRect>()
                                   : nullptr;
            const Vec2 point = area ? area->ScreenBounds().Centre()
                                    : Vec2{(std::abs(step.x) % 10 + 0.5f) * SCREEN.width / 10.0f,
                                           (std::abs(step.y) % 10 + 0.5f) * SCREEN.height / 10.0f};
            // Each runs the frame that reads it.
            if (!_fingers.Take(step.other & 1, FingerModel::TouchOf(step.call), point)) {
                return false;
            }
            EndFrame();
            return true;
        }
        default: break;
    }

    // All the calls below work on an object that is there, and may use it without asking again.
    if (!object) return false;
    switch (step.call) {
        case Call::SetParent: {
            if (!other || object == &Scene()) return false;
            // Walks up from the new parent, which itself counts, so an object can go neither under
            // itself nor under its own descendants. A ring would make each walk up the parents
            // endless.
            for (const SceneObject* above = other; above; above = above->Parent()) {
                if (above == object) return false;
            }
            object->SetParent(*other);
            return true;
        }
        case Call::SetActive:
            // The root is refused here, as it is by the steps that move, turn, scale or destroy,
            // because everything else hangs from it and would go along.
            if (object == &Scene()) return false;
            object->SetActive(step.x > 0);
            return true;
        case Call::Blink: {
            if (object == &Scene() || !object->IsActive()) return false;
            // Held by reference because frames may run while the object is off, and one of them
            // may destroy it, as when an earlier step asked for that at the frame's end.
            const engine::Ref<SceneObject> blinking(*object);
            object->SetActive(false);
            // What it drops as it goes off stays dropped, though it comes back before a frame.
            _fingers.DropPresses();
            // With an x of 0 or less no frame runs, and the object goes off, changes and comes on
            // again with no drawing in between.
            for (int i = 0; i < step.x && !_failure; ++i)
                EndFrame();
            if (!blinking) return true;
            switch (std::abs(step.y) % 4) {
                case 0:
                    // With an x of 2 it moves by (3, -2) halves of a tenth, so by 1.5 to the right
                    // and 1 down in the world, while the object is off.
                    object->SetLocalPosition(object->LocalPosition() +
                                             Vec3(step.x + 1, -step.x, 0) * tenth * 0.5f);
                    break;
                case 1:
                    if (auto* square = object->Get<engine::SpriteRenderer>()) {
                        square->SetColor(Palette(step.x + 1));
                    }
                    if (auto* graphic = object->Get<engine::Graphic>()) {
                        graphic->SetColor(Palette(step.x + 1));
                    }
                    break;
                case 2: object->MoveToLastSibling(); break;
                default: {
                    bool below = false;
                    for (const SceneObject* above = other; above; above = above->Parent()) {
                        below = below || above == object;
                    }
                    if (other && !below) object->SetParent(*other);
                    break;
                }
            }
            object->SetActive(true);
            return true;
        }
        case Call::SetEnabled: {
            const auto& components = object->Components();
            if (components.empty()) return false;
            // Wraps round by the count, so with two components a 3 means the second. It can be any
            // component, so this also turns off canvases, cameras and groups.
            engine::Component& component =
                *components[static_cast<std::size_t>(step.other) % components.size()];
            component.SetEnabled(step.x > 0);
            return true;
        }
        case Call::Destroy:
            if (object == &Scene()) return false;
            // Now and at the frame's end both come.
            if (step.x > 0) {
                object->DestroyNow();
            } else {
                object->Destroy();
            }
            return true;
        case Call::Move:
            if (object == &Scene()) return false;
            // The z is -1, 0 or 1, and matters for drawing, since drawables of equal sorting order
            // go by z. An `other` of 5 gives 1.
            object->SetLocalPosition(
                {step.x * tenth, step.y * tenth, static_cast<float>(step.other % 3 - 1)});
            return true;
        case Call::Turn:
            if (object == &Scene()) return false;
            object->SetLocalRotation(step.x * 15.0f);
            return true;
        case Call::Scale:
            if (object == &Scene()) return false;
            // In quarters, with z kept at 1. A y of 0 means the same scale both ways: 2 and 0 give
            // a half each way, and -3 and 4 mirror the object at three quarters of its width. An x
            // of 0 leaves it no width.
            object->SetLocalScale(Vec3(step.x, step.y == 0 ? step.x : step.y, 4) / 4.0f);
            return true;
        // Layers 0 to 2, the same three that `SetCullingMask` can turn on and off.
        case Call::SetLayer: object->SetLayer(std::abs(step.x) % 3); return true;
        case Call::ToLastSibling: object->MoveToLastSibling(); return true;
        case Call::SetSortingOrder:
            if (auto* drawable = object->Get<engine::Drawable>()) {
                drawable->SetSortingOrder(step.x);
                return true;
            }
            return false;
        case Call::Recolour: {
            bool took = false;
            if (auto* square = object->Get<engine::SpriteRenderer>()) {
                square->SetColor(Palette(step.x));
                took = true;
            }
            if (auto* graphic = object->Get<engine::Graphic>()) {
                graphic->SetColor(Palette(step.x));
                took = true;
            }
            return took;
        }
        case Call::Resize: {
            bool took = false;
            if (auto* square = object->Get<engine::SpriteRenderer>()) {
                // Not clamped, so sizes of zero and below are set as well: an x of -3 asks for a
                // width of -1.5.
                square->SetSize(Vec2(step.x, step.y) * 0.5f);
                took = true;
            }
            // A canvas's own rectangle is left alone, here and in the other steps that place
            // rectangles.
            if (auto* area = object->Get<engine::AnchoredRect>(); area && !object->Get<Canvas>()) {
                area->SetSizeOffset(Vec2(step.x, step.y) * 96.0f);
                took = true;
            }
            return took;
        }
        case Call::SetAnchors:
            if (auto* area = object->Get<engine::AnchoredRect>(); area && !object->Get<Canvas>()) {
                // The upper anchor is one and a half times the lower, capped at 1, so it is never
                // below it. An x of 2 gives 0.5 and 0.75; 0 or less gives 0 for both, and 4 or
                // more gives 1 for both.
                const Vec2 low = glm::clamp(Vec2(step.x, step.y) / 4.0f, 0.0f, 1.0f);
                area->SetAnchors(low, glm::min(low * 1.5f, 1.0f));
                return true;
            }
            return false;
        case Call::SetText:
            if (auto* label = object->Get<engine::Label>()) {
                label->SetText(TEXTS[static_cast<std::size_t>(std::abs(step.x)) % TEXTS.size()]);
                return true;
            }
            return false;
        case Call::SetSlider:
            if (auto* slider = object->Get<engine::Slider>()) {
                slider->SetValue(step.x / 4.0f);
                return true;
            }
            return false;
        case Call::SetAlpha:
            if (auto* group = object->Get<engine::CanvasGroup>()) {
                // Passed on without clamping, so an x of -3 asks for -0.75 and one of 6 for 1.5,
                // beyond both ends of the range.
                group->SetAlpha(step.x / 4.0f);
                return true;
            }
            return false;
        case Call::SetBlocks:
            if (auto* group = object->Get<engine::CanvasGroup>()) {
                group->blocksTouches = step.x > 0;
                return true;
            }
            return false;
        case Call::SetCatches: {
            bool took = false;
            if (auto* graphic = object->Get<engine::Graphic>()) {
                graphic->catchesTouches = step.x > 0;
                took = true;
            }
            if (auto* canvas = object->Get<Canvas>()) {
                canvas->catchesTouches = step.x > 0;
                took = true;
            }
            return took;
        }
        case Call::SetCanvasCamera:
            if (auto* canvas = object->Get<Canvas>()) {
                // If the other object is gone or has no camera this sets none, and the canvas
                // becomes an overlay, drawn after all the cameras.
                canvas->SetCamera(camera(other));
                return true;
            }
            return false;
        case Call::SetSprite:
        case Call::SetSolid:
        case Call::SetBorderScale: {
            auto* square = object->Get<engine::SpriteRenderer>();
            auto* image = object->Get<engine::Image>();
            if (!square && !image) return false;
            // Generic, since the renderer and the image share these three setters but are handled
            // as two types. An object that has both gets the change on both.
            const auto set = [&step](auto& each) {
                if (step.call == Call::SetSprite) each.SetSprite(SpriteOf(step.x));
                if (step.call == Call::SetSolid) each.SetSolid(step.x > 0);
                if (step.call == Call::SetBorderScale) each.SetBorderScale(step.x / 4.0f);
            };
            if (square) set(*square);
            if (image) set(*image);
            return true;
        }
        case Call::SetPivot:
            if (auto* square = object->Get<engine::SpriteRenderer>()) {
                // A negative x takes the pivot away. Otherwise it is in quarters and may lie
                // outside the sprite: 6 and -2 give 1.5 and -0.5.
                square->SetPivot(step.x < 0 ? std::nullopt
                                            : std::optional(Vec2(step.x, step.y) / 4.0f));
                return true;
            }
            return false;
        case Call::SetKeepsAspect:
            if (auto* image = object->Get<engine::Image>()) {
                image->SetKeepsAspect(step.x > 0);
                return true;
            }
            return false;
        case Call::SetTopColor:
            if (auto* image = object->Get<engine::Image>()) {
                image->SetTopColor(step.x < 0 ? std::nullopt : std::optional(Palette(step.x)));
                return true;
            }
            return false;
        case Call::Place:
        case Call::Stretch:
        case Call::SetAnchoredPosition: {
            auto* area = object->Get<engine::AnchoredRect>();
            if (!area || object->Get<Canvas>()) return false;
            const Vec2 steps = Vec2(step.x, step.y) * 48.0f;
            if (step.call == Call::Place) {
                // From 0 to 1 in quarters: an x of -3 and a y of 6 give 0.75 and 0.25. The offset
                // keeps the sign, here -144 and 288.
                const Vec2 pivot = Vec2(std::abs(step.x) % 5, std::abs(step.y) % 5) / 4.0f;
                area->Place(engine::anchor::CENTRE, steps, {200, 120}, pivot);
            } else if (step.call == Call::Stretch) {
                area->Stretch(Vec2(steps.x));
            } else {
                area->SetAnchoredPosition(steps);
            }
            return true;
        }
        case Call::SetFormat:
            if (auto* label = object->Get<engine::Label>()) {
                const int n = std::abs(step.x);
                label->EditFormat([&](engine::TextFormat& format) {
                    // Sets one field, or three in a row within a single edit if x is negative.
                    // With an x of -2 and a y of 3 the fields are 3, 4 and 5: the third way to
                    // overflow, a line spacing of 1, and rich text off.
                    for (int field = std::abs(step.y); field <= std::abs(step.y) + (step.x < 0) * 2;
                         ++field) {
                        switch (field % 6) {
                            case 0: format.size = 12.0f + static_cast<float>(n) * 16; break;
                            case 1:
                                format.horizontal = static_cast<engine::HorizontalAlign>(n % 3);
                                break;
                            case 2:
                                format.vertical = static_cast<engine::VerticalAlign>(n % 3);
                                break;
                            case 3:
                                format.overflow = static_cast<engine::TextOverflow>(n % 3);
                                break;
                            case 4: format.lineSpacing = 0.5f + static_cast<float>(n) / 4; break;
                            default: format.richText = step.x > 0; break;
                        }
                    }
                });
                return true;
            }
            return false;
        case Call::Tween: {
            // From a quarter of a second to a whole one. The tween goes on through later steps, so
            // it may still run as they change, turn off or destroy the same object.
            const float seconds = static_cast<float>(std::abs(step.other) % 4 + 1) / 4;
            auto* square = object->Get<engine::SpriteRenderer>();
            auto* graphic = object->Get<engine::Graphic>();
            switch (std::abs(step.y) % 5) {
                case 0:
                    if (object == &Scene()) return false;
                    engine::tween::LocalMove(*object, Vec3(step.x, -step.x, 0) * tenth, seconds);
                    return true;
                case 1:
                    if (object == &Scene()) return false;
                    engine::tween::Scale(*object, static_cast<float>(step.x) / 4, seconds);
                    return true;
                case 2:
                    if (object == &Scene()) return false;
                    engine::tween::Rotate(*object, static_cast<float>(step.x) * 30, seconds);
                    return true;
                case 3:
                    if (square) engine::tween::Tint(*square, Palette(step.x), seconds);
                    if (graphic) engine::tween::Tint(*graphic, Palette(step.x), seconds);
                    return square || graphic;
                default:
                    // A group on the object takes the fade, and its graphic is faded only if there
                    // is none.
                    if (auto* group = object->Get<engine::CanvasGroup>()) {
                        engine::tween::Fade(*group, static_cast<float>(std::abs(step.x) % 5) / 4,
                                            seconds);
                        return true;
                    }
                    if (graphic)
                        engine::tween::Fade(*graphic, static_cast<float>(std::abs(step.x) % 5) / 4,
                                            seconds);
                    return graphic != nullptr;
            }
        }
        case Call::SetToggle:
            if (auto* toggle = object->Get<engine::Toggle>()) {
                toggle->SetOn(step.x > 0);
                return true;
            }
            return false;
        case Call::SetRange:
            if (auto* slider = object->Get<engine::Slider>()) {
                // The two ends are drawn apart and not sorted, so the first may lie above the
                // second: 4 and -2 ask for a range from 1 to -0.5.
                slider->SetRange(step.x / 4.0f, step.y / 4.0f);
                return true;
            }
            return false;
        case Call::SetFill:
            if (auto* slider = object->Get<engine::Slider>()) {
                // Any rectangle may become the fill, wherever it stands in the tree. If the other
                // object is gone or has none, the slider is left without one.
                slider->SetFill(other ? other->Get<engine::AnchoredRect>() : nullptr);
                return true;
            }
            return false;
        default: break;
    }

    if (auto* control = object->Get<engine::Control>()) {
        switch (step.call) {
            case Call::SetInteractable: control->SetInteractable(step.x > 0); return true;
            case Call::SetLook:
                switch (std::abs(step.y) % 4) {
                    case 0: control->SetPressedTint(Palette(step.x)); break;
                    case 1:
                        control->SetPressedScale(static_cast<float>(std::abs(step.x)) / 4);
                        break;
                    case 2: control->SetDisabledTint(Palette(step.x)); break;
                    default:
                        // An object can't be its own cover, so naming itself, or one that is gone,
                        // takes the cover away.
                        control->SetDisabledCover(
                            other && other != object ? engine::Ref<SceneObject>(*other) : nullptr);
                        break;
                }
                return true;
            default: break;
        }
    }

    if (auto* each = camera(object)) {
        switch (step.call) {
            case Call::SetDepth: each->depth = static_cast<float>(step.x); return true;
            case Call::SetClears: each->clears = step.x > 0; return true;
            case Call::Zoom: each->orthographicSize = 3.0f + std::abs(step.x); return true;
            case Call::SetCullingMask:
                // Keeps the three lowest bits, also of a negative number: -1 gives 7 and sees
                // layers 0 to 2, -3 gives 5 and sees 0 and 2, and 0 sees nothing.
                each->cullingMask = static_cast<std::uint32_t>(step.x) & 7;
                return true;
            case Call::Stack:
                if (!camera(other) || other == object) return false;
                // Marked as an overlay, the other camera is passed over in the round of cameras
                // and drawn only from the stack, after the world of the one that holds it.
                camera(other)->isOverlay = true;
                each->overlayStack.emplace_back(camera(other));
                return true;
            case Call::SetBackground:
                each->background = Palette(step.x);
                each->backgroundTop = step.y > 0 ? std::optional(Palette(step.y)) : std::nullopt;
                return true;
            case Call::SetAspect:
                each->SetAspect(static_cast<float>(std::abs(step.x) + 1) / 8);
                return true;
            case Call::CopyView:
                if (!camera(other)) return false;
                each->CopyViewFrom(*camera(other));
                return true;
            // May mark a camera that is on no stack, which then isn't drawn at all, or unmark a
            // stacked one, which is then drawn both from the stack and by itself.
            case Call::SetOverlay: each->isOverlay = step.x > 0; return true;
            case Call::Unstack:
                // The references may have outlived their cameras, so each is tested. The mark has
                // to go before the list is cleared, or the cameras would be drawn neither from the
                // stack nor by themselves.
                for (const engine::Ref<engine::Camera>& stacked : each->overlayStack) {
                    if (stacked) stacked->isOverlay = false;
                }
                each->overlayStack.clear();
                return true;
            default: break;
        }
    }
    if (auto* particles = object->Get<engine::ParticleSystem>()) {
        switch (step.call) {
            case Call::SetParticles:
                switch (std::abs(step.y) % 4) {
                    case 0: particles->solid = step.x > 0; break;
                    case 1: particles->sprite = SpriteOf(step.x); break;
                    case 2: particles->startColor = Palette(step.x); break;
                    default:
                        // From 0, which gives out none, to 60. The size below grows by half each
                        // time up to 80: 0.3 becomes 0.45, while 40 becomes 60 and then 80.
                        particles->effect.rate = static_cast<float>(std::abs(step.x)) * 10;
                        // Larger, up to a point, in the units it had.
                        particles->effect.size = {
                            std::min(particles->effect.size.min * 1.5f, 80.0f)};
                        break;
                }
                return true;
            case Call::Attract:
                if (!other) {
                    particles->attractor = nullptr;
                } else {
                    // Adds an attractor to whatever object is named if it has none yet, and that
                    // may be the particles' own.
                    particles->attractor = &other->GetOrAdd<engine::ParticleAttractor>();
                }
                return true;
            case Call::Play: particles->Play(); return true;
            case Call::Stop:
                if (step.x > 0) {
                    particles->StopAndClear();
                } else {
                    particles->Stop();
                }
                return true;
            default: break;
        }
    }
    // The object is there but lacks the component that the call works on. This isn't a failure,
    // and the tally just doesn't count it.
    return false;
}

}  // namespace support
