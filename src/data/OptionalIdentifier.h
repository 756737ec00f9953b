#pragma once
// The identifier key of the kinds whose hash stays 0 unless the key is given (doors, characters,
// dialog sets, guide topics and topic lists): text and hash are set only when the key is present.

#include "data/LibraryObject.h"

#include <string_view>

void readIdentifierIfPresent(LibraryObject& head, const XmlNode* document, std::string_view key);
