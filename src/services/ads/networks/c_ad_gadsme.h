#pragma once

#include "services/ads/c_ad_base.h"

namespace engine {
class Camera;
}

/// The adapter for ads placed inside the world, so it offers none of the formats. The network would
/// start in `OnChangeNetwork`, and watch its placements through `GameCamera`.
class CAdGadsme : public CAdBase {
public:
    bool IsInitSuccess() const override { return false; }

protected:
    void RegisterEvents() override {}
    virtual void OnChangeNetwork(bool /*isOn*/) {}
    void OnWorldLoadComplete() {}

private:
    void OnEnable() override;

    static engine::Camera* GameCamera();
};
