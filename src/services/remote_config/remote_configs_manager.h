#pragma once

#include "engine/core/static.h"
#include "services/remote_config/remote_value.h"

/// The user type: a remote value with a load flag of its own.
class RemoteConfigsManager {
public:
    static bool IsLoadRemoteConfig() { return *isLoadRemoteConfig; }
    static void SetIsLoadRemoteConfig(bool loaded) { *isLoadRemoteConfig = loaded; }

    static int UserType() { return userType.Get(*isLoadRemoteConfig); }
    static void SetUserType(int value) { userType.Set(value); }

private:
    static constexpr const char* KEY_USER_TYPE = "Key_User_Type";

    static inline engine::Static<bool> isLoadRemoteConfig;
    static inline RemoteValue<int> userType{KEY_USER_TYPE, 0};
};
