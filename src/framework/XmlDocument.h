#pragma once
// One parsed XML file: owns the text buffer and the document parsed in place over it, so values
// stay valid for the life of the object. Files have no single root: look top-level elements up on
// document(). A missing file is an empty document; a malformed one throws XmlParseError, whose
// message names the file and carries the parser's message. The parser recurses once per element level, so a
// file nested deeper than maxDepth is refused the same way before it is parsed: no file of ours comes near it,
// and a deeper one would run the parser out of stack.

#include "framework/XmlRead.h"

#include <stdexcept>
#include <string>
#include <vector>

class XmlParseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class XmlDocument
{
public:
    static constexpr int maxDepth = 256;

    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Reads folder/fileName (readFileForXml) and parses it. Returns false, leaving the document
    // empty, when the file does not exist or cannot be opened. Throws XmlParseError when it is not well-formed.
    bool load(const std::string& folder, const std::string& fileName);
    // load for a file the player may edit and the game can do without (settings, key maps, counters): a
    // malformed file is logged with its name and passed over like a missing one, leaving the document empty.
    bool loadOrPassOver(const std::string& folder, const std::string& fileName);

    // Parses a text held in memory; sourceName names it in the error message.
    void parse(std::string_view text, const std::string& sourceName = "text");

    XmlDocumentNode& document() { return document_; }
    // First top-level element of that name, or null.
    XmlNode* find(std::string_view name) { return findChild(&document_, name); }

private:
    void parseBuffer(const std::string& sourceName);

    std::vector<char> buffer_{'\0'};
    XmlDocumentNode document_;
};
