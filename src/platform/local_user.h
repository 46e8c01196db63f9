#pragma once

#include <string>

namespace platform {

/// The player's profile at the system's game services. A desktop has none, so nobody is signed in.
struct LocalUser {
    std::string id;
    std::string name;
    bool signedIn = false;
};

}  // namespace platform
