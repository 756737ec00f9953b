/*
 * Folds a text byte by byte into a 32-bit key, ending at the first null byte.
 */
#include "framework/Hash.h"

std::uint32_t hashString(std::string_view text)
{
    std::uint32_t hash = 5381;
    for (char c : text) {
        if (c == '\0')
            break;
        // From the start value, "a" gives 5381 * 33 + 97 = 177670.
        hash = hash * 33u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return hash;
}
