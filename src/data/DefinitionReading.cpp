/*
 * Reads typed values out of a definition's XML nodes in two ways. The single-value readers look up
 * one child through readWith or a child read and leave it in the tree. The take functions first
 * detach every matching child and then convert the collected elements. Because the second way
 * changes the tree, a key that has been taken is no longer found by a later read of the same node.
 */
#include "data/DefinitionReading.h"

namespace {

// Finds the key and, when present, stores what the reader makes of it.
template <class T, class Reader>
bool readWith(const XmlNode* node, std::string_view key, T& field, Reader read)
{
    // A missing element returns before the assignment, which is what keeps the caller's default
    // intact.
    const XmlNode* element = findChild(node, key);
    if (!element)
        return false;
    field = read(element);
    return true;
}

} // namespace

bool readKey(const XmlNode* node, std::string_view key, std::string& field)
{
    return readWith(node, key, field, readXmlString);
}

bool readKey(const XmlNode* node, std::string_view key, int& field)
{
    return readWith(node, key, field, readXmlInt);
}

bool readKey(const XmlNode* node, std::string_view key, float& field)
{
    return readWith(node, key, field, readXmlReal);
}

bool readKey(const XmlNode* node, std::string_view key, bool& field)
{
    return readWith(node, key, field, readXmlBool);
}

bool readKey(const XmlNode* node, std::string_view key, Ogre::Vector2& field)
{
    return readWith(node, key, field, readXmlVector2);
}

bool readKey(const XmlNode* node, std::string_view key, Ogre::Vector3& field)
{
    return readWith(node, key, field, readXmlVector3);
}

bool readKey(const XmlNode* node, std::string_view key, Ogre::ColourValue& field)
{
    return readWith(node, key, field, readXmlColour);
}

bool readReference(const XmlNode* node, std::string_view key, std::uint32_t& field)
{
    // An element that exists overwrites the field even when its text is empty.
    return readWith(node, key, field, [](const XmlNode* element) { return hashString(readXmlString(element)); });
}

bool readName(const XmlNode* node, std::string_view key, int& field, const TextToCode& fromText)
{
    // Capturing fromText by reference is enough because readWith calls the lambda before it
    // returns.
    return readWith(node, key, field, [&](const XmlNode* element) { return fromText(readXmlString(element)); });
}

std::uint32_t childReference(const XmlNode* node, std::string_view key)
{
    // There is no found flag here, so a caller cannot tell an absent child from one with empty
    // text.
    return hashString(readChildXmlString(node, key));
}

std::vector<XmlNode*> takeChildren(XmlNode* node, std::string_view key)
{
    std::vector<XmlNode*> taken;
    XmlNode* child = findChild(node, key);
    while (child) {
        // The next match must be fetched before the removal, since a detached element no longer
        // leads to its former siblings.
        XmlNode* next = child->next_sibling(key.data(), key.size());
        node->remove_node(child);
        // Detaching does not free the element; callers read its attributes and children through
        // this pointer afterwards.
        taken.push_back(child);
        child = next;
    }
    return taken;
}

std::vector<std::uint32_t> takeReferences(XmlNode* node, std::string_view key)
{
    std::vector<std::uint32_t> hashes;
    for (const XmlNode* element : takeChildren(node, key))
        hashes.push_back(hashString(readXmlString(element)));
    return hashes;
}

std::vector<int> takeNames(XmlNode* node, std::string_view key, const TextToCode& fromText)
{
    std::vector<int> codes;
    for (const XmlNode* element : takeChildren(node, key))
        codes.push_back(fromText(readXmlString(element)));
    return codes;
}
