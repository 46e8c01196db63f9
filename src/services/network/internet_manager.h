#pragma once

#include "engine/events/event.h"
#include "foundation/mono_singleton.h"

/// Watches whether the device is on any network. It starts as unreachable, so a device that is
/// online is announced in the first frame.
class InternetManager : public MonoSingleton<InternetManager> {
public:
    /// Raised once for each change, with the new reachability.
    static inline engine::Event<bool> internetCallback;

    bool IsInternet() const { return isInternet; }
    void SetIsInternet(bool reachable);

private:
    void OnUpdate() override;

    bool isInternet = false;
};
