#pragma once

#include <tuple>
#include <vector>

#include "engine/assets/material.h"
#include "engine/scene/component.h"

namespace Core::Gameplay::Managers {

/// Looks materials up by colour number. The bucket lists begin at colour -1, the hidden one. A
/// colour that has no entry throws `std::out_of_range`.
class MaterialManager : public engine::Component {
public:
    using MaterialPtr = engine::MaterialPtr;

    std::vector<MaterialPtr> materialCat;
    std::vector<MaterialPtr> materialCatSimple;
    MaterialPtr materialBucketHidden;
    std::vector<MaterialPtr> materialBucket;
    std::vector<MaterialPtr> materialBucketCap;
    std::vector<MaterialPtr> materialBucketCapBorder;

    static engine::Ref<MaterialManager> I() { return _instance; }

    MaterialPtr GetMaterialCat(int color) const { return materialCat.at(color); }
    MaterialPtr GetMaterialCatSimple(int color) const { return materialCatSimple.at(color); }
    MaterialPtr GetMaterialBucket(int color) const { return materialBucket.at(BucketSlot(color)); }
    MaterialPtr GetHiddenMaterial() const { return materialBucketHidden; }

    /// The bucket, its cap and the cap's border.
    std::tuple<MaterialPtr, MaterialPtr, MaterialPtr> GetMaterialBucketTuple(int color) const {
        const std::size_t slot = BucketSlot(color);
        return {materialBucket.at(slot), materialBucketCap.at(slot),
                materialBucketCapBorder.at(slot)};
    }

protected:
    void OnCreate() override { _instance = this; }

private:
    static std::size_t BucketSlot(int color) { return static_cast<std::size_t>(color) + 1; }

    static inline engine::Ref<MaterialManager> _instance;
};

}  // namespace Core::Gameplay::Managers
