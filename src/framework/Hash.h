#pragma once
// The integer key of every definition, faction and cue identifier.

#include <cstdint>
#include <string_view>

// djb2: h = 5381, then h = h * 33 + c per byte with c taken as a signed byte, modulo 2^32.
// The result does not depend on the signedness of char on the build platform.
std::uint32_t hashString(std::string_view text);
