#pragma once
// Key readers shared by every definition record. A key is a child element of the node that holds a
// definition's keys (the parsed document for top-level keys, a group element for a group's keys),
// matched by exact name; its value sits in the element's first attribute(s). The first occurrence of a
// key is the one read. An absent key leaves the field untouched and answers false, so a record sets its
// default first and then reads. Repeated keys are taken with takeChildren, which detaches each element
// so that no other reader sees it again. Nothing here reports an error.

#include "framework/NameTable.h"
#include "framework/NameTables.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

bool readKey(const XmlNode* node, std::string_view key, std::string& field);
bool readKey(const XmlNode* node, std::string_view key, int& field);
bool readKey(const XmlNode* node, std::string_view key, float& field);
bool readKey(const XmlNode* node, std::string_view key, bool& field);
bool readKey(const XmlNode* node, std::string_view key, Ogre::Vector2& field);
bool readKey(const XmlNode* node, std::string_view key, Ogre::Vector3& field);
bool readKey(const XmlNode* node, std::string_view key, Ogre::ColourValue& field);

// A reference: the key's text stored as its hashString hash.
bool readReference(const XmlNode* node, std::string_view key, std::uint32_t& field);

// A word of a fixed vocabulary stored as its code; a word outside the vocabulary takes the table's
// fall-back, which may differ from the field's default for an absent key.
bool readName(const XmlNode* node, std::string_view key, int& field, const TextToCode& fromText);

// The same for a kind enum whose values are the table's codes.
template <class Kind, class = std::enable_if_t<std::is_enum_v<Kind>>>
bool readName(const XmlNode* node, std::string_view key, Kind& field, const TextToCode& fromText)
{
    int code = static_cast<int>(field);
    const bool found = readName(node, key, code, fromText);
    field = static_cast<Kind>(code);
    return found;
}

// Child-element reference: the hash of the child's text, so an absent child gives hashString("") = 5381.
std::uint32_t childReference(const XmlNode* node, std::string_view key);

// Every child of that name in document order, each detached from the node.
std::vector<XmlNode*> takeChildren(XmlNode* node, std::string_view key);

// A repeated reference key: every occurrence hashed, in document order, each element detached.
std::vector<std::uint32_t> takeReferences(XmlNode* node, std::string_view key);

// A repeated name key: every occurrence converted to its code, in document order, each element detached.
std::vector<int> takeNames(XmlNode* node, std::string_view key, const TextToCode& fromText);

// The same for a kind enum whose values are the table's codes.
template <class Kind>
std::vector<Kind> takeKindNames(XmlNode* node, std::string_view key, const TextToCode& fromText)
{
    std::vector<Kind> kinds;
    for (int code : takeNames(node, key, fromText))
        kinds.push_back(static_cast<Kind>(code));
    return kinds;
}

// One record per element of a repeated group key, in document order, each element detached.
template <class Reader>
auto readGroups(XmlNode* node, std::string_view key, Reader read)
{
    std::vector<decltype(read(nullptr))> records;
    for (XmlNode* element : takeChildren(node, key))
        records.push_back(read(element));
    return records;
}
