#pragma once

#include "foundation/mono_singleton.h"

/// Shows or hides an overlay that swallows every touch. Calls do not nest: the last one wins.
class BlockerEveryThing : public MonoSingleton<BlockerEveryThing> {
public:
    engine::Ref<engine::SceneObject> panel;

    /// Does nothing once the application has quit.
    static void Block(bool isOn);

    void ShowBlock(bool isOn);
    bool IsBlocking() const { return isBlocking; }

private:
    bool isBlocking = false;
};
