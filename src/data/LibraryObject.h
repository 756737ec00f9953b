#pragma once
// Head of every definition record: the identifier text, its hash (the key by which the rest of the
// game finds the definition) and the two flags that the library's Mod pass sets. A plain class without
// virtual operations: a record is always destroyed through its own kind.

#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <string_view>

class LibraryObject
{
public:
    std::string objectID;
    std::uint32_t objectIDHash = 0;
    bool bFromMod = false;
    // Set by the Mod pass on a record that exists only under "Mod": listings offer it without asking
    // the unlock state.
    bool bLockExempt = false;

    bool isFromMod() const { return bFromMod; }
    void setFromMod() { bFromMod = true; }
    bool isLockExempt() const { return bLockExempt; }
    void markLockExempt() { bLockExempt = true; }

protected:
    // Reads the identifier key and hashes it whether or not it is present: a file without the key
    // gets the empty identifier and the hash of the empty text (5381).
    void readIdentifier(const XmlNode* node, std::string_view key);
};
