#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Works out the id by which the network knows a test device.
struct AdMobUtility {
    /// The platform's id for this device.
    static std::string GetAndroidId();
    /// One byte for each UTF-16 unit of the text, with "?" for those outside ASCII.
    static std::vector<std::uint8_t> GetASCIIBytes(std::string_view str);
    /// 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::span<const std::uint8_t> input);
    static std::string CalculateMD5Hash(std::string_view input);
    /// The digest of the device's id, in upper case.
    static std::string GetTestDeviceId();
};
