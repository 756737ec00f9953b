#pragma once

// The first line of every XML file the game writes, for tests that write such files themselves.
inline constexpr const char* xmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
