/*
 * Returns fixed strings that identify the application.
 */
#include "platform/application_info.h"

namespace platform {

std::string_view ApplicationVersion() {
    return SPILLWAY_VERSION;
}

// DeviceId hashes this, so another value gives every machine a new id.
std::string_view PackageId() {
    return "com.example.spillway";
}

}  // namespace platform
