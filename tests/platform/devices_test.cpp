/*
 * Checks which addresses the browser opens, using a fake that records the pages, and then the MD5
 * digest and the device's identifier. The three tests share no state.
 */
#include "platform/devices.h"

#include <gmock/gmock.h>

#include "platform/device_id.h"
#include "platform/md5.h"
#include "support/fake_devices.h"

namespace platform {
namespace {

TEST(Browser, OnlyWebAddressesAreOpened) {
    support::FakeDevices fakes;
    const Devices devices = fakes.Make();
    const std::vector<std::string> web = {"https://example.com/a?b=1&c=%20", "HTTP://example.com"};
    // Near misses: no host, another scheme, an option in place of an address, or a space, newline
    // or zero byte after a good start. The last one needs its length, 8 + 1 + 1 + 1 = 11, since
    // the string would otherwise end at the zero byte.
    const std::string others[] = {"",
                                  "https://",
                                  "http:///etc/passwd",
                                  "file:///etc/passwd",
                                  "--help",
                                  "example.com",
                                  "javascript:alert(1)//http://a",
                                  "https://example.com --flag",
                                  "https://example.com\n",
                                  std::string("https://a\0b", 11)};

    for (const std::string& address : web) {
        EXPECT_TRUE(devices.browser->OpenPage(address)) << address;
    }
    for (const std::string& address : others) {
        EXPECT_FALSE(devices.browser->OpenPage(address)) << address;
    }
    // The accepted addresses arrive unchanged and in order, and no refused one was recorded.
    EXPECT_EQ(fakes.pages, web);
}

TEST(Md5, DigestsMatchTheStandardsExamples) {
    // An array of characters rather than a literal, so no terminating zero is digested.
    const std::uint8_t abc[] = {'a', 'b', 'c'};

    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(abc), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DeviceId, IsSixteenDigitsThatDoNotChange) {
    EXPECT_THAT(DeviceId(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(DeviceId(), DeviceId());
}

}  // namespace
}  // namespace platform
