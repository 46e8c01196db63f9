#pragma once

#include "engine/scene/component.h"

// One empty component for each area of the back end, where its service would attach.

namespace CPlayfab_Auth {
class CPlayfab_Auth_Manager : public engine::Component {};
}  // namespace CPlayfab_Auth

namespace CPlayfab_Leaderboard {
class CPlayfab_Leaderboard_Manager : public engine::Component {};
}  // namespace CPlayfab_Leaderboard

namespace CPlayfab_LikeInventory {
class CPlayfab_LikeInventory_Manager : public engine::Component {};
}  // namespace CPlayfab_LikeInventory

namespace CPlayfab_DataSync {
class CPlayfab_DataSync_Manager : public engine::Component {};
}  // namespace CPlayfab_DataSync
