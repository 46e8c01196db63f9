/*
 * Hashes the bytes with the system's MD5 library.
 */
#include "platform/md5.h"

#include <md5.h>

namespace platform {

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
    // Room for 32 digits and the terminating null.
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(bytes.data(), bytes.size(), digits);
}

}  // namespace platform
