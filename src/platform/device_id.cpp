/*
 * Derives the id from the first machine identifier it can read, hashed together with the package
 * id.
 */
#include "platform/device_id.h"

#include <fstream>
#include <vector>

#include "platform/application_info.h"
#include "platform/md5.h"

namespace platform {
namespace {

std::string MachineId() {
    // Tried in order: a file that is missing or blank gives way to the next.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/etc/hostname"}) {
        if (std::string id; std::ifstream(path) >> id) return id;
    }
    // DeviceId then hashes the package id alone.
    return {};
}

}  // namespace

std::string DeviceId() {
    const std::string source = MachineId().append(PackageId());
    return Md5Hex(std::vector<std::uint8_t>(source.begin(), source.end())).substr(0, 16);
}

}  // namespace platform
