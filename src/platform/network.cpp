/*
 * Tells from the system's list of interface addresses whether the machine is on a network.
 * IsReachable answers from a kept result and scans the list again once that has expired.
 */
#include "platform/network.h"

#include <chrono>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds CACHE_LIFE{2};

bool IsConnected(const ifaddrs& entry) {
    // An entry can come without an address, so the pointer is tested before the family is read.
    if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) {
        return false;
    }
    // Any IPv4 address counts here. Families other than IPv4 and IPv6 do not.
    if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;
    // An interface gives itself a link-local address whether or not it has joined a network.
    return !IN6_IS_ADDR_LINKLOCAL(
        &reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

bool AnyInterfaceIsConnected() {
    ifaddrs* first = nullptr;
    // A failed query counts as not connected.
    if (getifaddrs(&first) != 0) return false;
    const ifaddrs* entry = first;
    while (entry && !IsConnected(*entry)) {
        entry = entry->ifa_next;
    }
    // Noted before the list is freed, since entry points into it.
    const bool found = entry != nullptr;
    freeifaddrs(first);
    return found;
}

class SystemNetwork : public Network {
public:
    bool IsReachable() override {
        if (const auto now = Clock::now(); now >= _expiry) {
            _reachable = AnyInterfaceIsConnected();
            _expiry = now + CACHE_LIFE;
        }
        return _reachable;
    }

private:
    bool _reachable = false;
    // The earliest possible time, so the first call scans.
    Clock::time_point _expiry = Clock::time_point::min();
};

}  // namespace

std::unique_ptr<Network> OpenSystemNetwork() {
    return std::make_unique<SystemNetwork>();
}

}  // namespace platform
