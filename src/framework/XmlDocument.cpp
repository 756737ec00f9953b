#include "framework/XmlDocument.h"

#include "framework/FileHelpers.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <cstring>

namespace {

// Where the markup that starts at text ends (the character after it), for markup that opens no element:
// comments, character data, processing instructions and declarations (whose internal subset may hold
// bracketed markup). Null when the text ends first.
const char* skipNonElement(const char* text)
{
    const auto after = [](const char* from, const char* end) -> const char* {
        const char* found = std::strstr(from, end);
        return found ? found + std::strlen(end) : nullptr;
    };
    if (std::strncmp(text, "<!--", 4) == 0)
        return after(text + 4, "-->");
    if (std::strncmp(text, "<![CDATA[", 9) == 0)
        return after(text + 9, "]]>");
    if (text[1] == '?')
        return after(text + 2, "?>");
    int brackets = 0;
    for (const char* c = text + 2; *c; ++c) {
        if (*c == '[')
            ++brackets;
        else if (*c == ']')
            --brackets;
        else if (*c == '>' && brackets <= 0)
            return c + 1;
    }
    return nullptr;
}

// The '>' that ends the start tag at text, past quoted attribute values (which may hold '>' and '/'); the
// text's terminating null when the tag never ends.
const char* startTagEnd(const char* text)
{
    char quote = 0;
    const char* end = text + 1;
    for (; *end; ++end) {
        if (quote)
            quote = *end == quote ? 0 : quote;
        else if (*end == '"' || *end == '\'')
            quote = *end;
        else if (*end == '>')
            break;
    }
    return end;
}

// The deepest element nesting of the text, counted the way the parser descends: a start tag opens a level
// unless it closes itself, an end tag closes one.
int nestingDepth(const char* text)
{
    int depth = 0;
    int deepest = 0;
    const char* c = std::strchr(text, '<');
    while (c) {
        if (c[1] == '!' || c[1] == '?') {
            c = skipNonElement(c);
        } else if (c[1] == '/') {
            depth = depth > 0 ? depth - 1 : 0;
            c = std::strchr(c, '>');
        } else {
            const char* end = startTagEnd(c);
            if (!*end)
                break;
            if (end[-1] != '/')
                deepest = std::max(deepest, ++depth);
            c = end;
        }
        c = c ? std::strchr(c, '<') : nullptr;
    }
    return deepest;
}

} // namespace

bool XmlDocument::load(const std::string& folder, const std::string& fileName)
{
    document_.clear();
    if (!readFileForXml(folder, fileName, buffer_))
        return false;
    parseBuffer(joinPath(folder, fileName));
    return true;
}

bool XmlDocument::loadOrPassOver(const std::string& folder, const std::string& fileName)
{
    try {
        return load(folder, fileName);
    } catch (const XmlParseError& error) {
        document_.clear();
        if (auto* log = Ogre::LogManager::getSingletonPtr())
            log->logMessage(error.what());
        return false;
    }
}

void XmlDocument::parse(std::string_view text, const std::string& sourceName)
{
    document_.clear();
    buffer_.assign(text.begin(), text.end());
    buffer_.push_back('\0');
    parseBuffer(sourceName);
}

void XmlDocument::parseBuffer(const std::string& sourceName)
{
    if (nestingDepth(buffer_.data()) > maxDepth) {
        document_.clear();
        throw XmlParseError(sourceName + ": elements nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    try {
        document_.parse<0>(buffer_.data());
    } catch (const rapidxml::parse_error& error) {
        document_.clear();
        auto offset = error.where<char>() - buffer_.data();
        throw XmlParseError(sourceName + ": " + error.what() + " at character " + std::to_string(offset));
    }
}
