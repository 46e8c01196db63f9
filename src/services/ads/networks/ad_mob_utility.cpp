/*
 * Derives the test-device id in three steps: the platform's device id becomes ASCII bytes, their
 * MD5 digest becomes hexadecimal text, and the letters of that text are raised to upper case.
 */
#include "services/ads/networks/ad_mob_utility.h"

#include "engine/text/utf8.h"
#include "platform/device_id.h"
#include "platform/md5.h"

std::string AdMobUtility::GetAndroidId() {
    return platform::DeviceId();
}

std::vector<std::uint8_t> AdMobUtility::GetASCIIBytes(std::string_view str) {
    std::vector<std::uint8_t> bytes;
    while (!str.empty()) {
        const char32_t character = engine::TakeCharacter(str);
        // A character above 0xFFFF takes two UTF-16 units, so "a" followed by U+1F600 gives three
        // bytes: a, ?, ?.
        const int units = character > 0xFFFF ? 2 : 1;
        bytes.insert(bytes.end(), units, character < 128 ? character : '?');
    }
    return bytes;
}

std::string AdMobUtility::CalculateMD5Hash(std::span<const std::uint8_t> input) {
    return platform::Md5Hex(input);
}

std::string AdMobUtility::CalculateMD5Hash(std::string_view input) {
    return CalculateMD5Hash(GetASCIIBytes(input));
}

std::string AdMobUtility::GetTestDeviceId() {
    std::string id = CalculateMD5Hash(GetAndroidId());
    for (char& digit : id) {
        // The digits 0 to 9 sort below 'a' and stay as they are, while 'f' (102) becomes 'F' (70).
        if (digit >= 'a') digit += 'A' - 'a';
    }
    return id;
}
