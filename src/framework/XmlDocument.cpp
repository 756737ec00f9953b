#include "framework/XmlDocument.h"

#include "framework/FileHelpers.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <cstring>

namespace {

// The parser's character classes: blanks, the characters of an element name and of an attribute name. A quote
// is a name character like any other; only a value after '=' is quoted.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameCharacter(char c)
{
    return c && !isBlank(c) && c != '/' && c != '>' && c != '?';
}

bool isAttributeNameCharacter(char c)
{
    return isNameCharacter(c) && c != '<' && c != '=' && c != '!';
}

const char* skipWhile(const char* text, bool (*test)(char))
{
    while (test(*text))
        ++text;
    return text;
}

// The character after the first `end` from `from` on; null when the text ends first.
const char* after(const char* from, const char* end)
{
    const char* found = std::strstr(from, end);
    return found ? found + std::strlen(end) : nullptr;
}

// A document type declaration's '>' counts only outside its brackets, which nest.
const char* skipDoctype(const char* text)
{
    int brackets = 0;
    for (const char* c = text; *c; ++c) {
        if (*c == '[')
            ++brackets;
        else if (*c == ']' && brackets > 0)
            --brackets;
        else if (*c == '>' && brackets == 0)
            return c + 1;
    }
    return nullptr;
}

// Where the markup that starts at text with "<!" or "<?" ends (the character after it), told apart as the parser
// tells it: processing instructions, comments, character data, a "DOCTYPE" followed by a blank; any other "<!"
// ends at its first '>', brackets or not. Null when the text ends first.
const char* skipNonElement(const char* text)
{
    if (text[1] == '?')
        return after(text + 2, "?>");
    if (std::strncmp(text, "<!--", 4) == 0)
        return after(text + 4, "-->");
    if (std::strncmp(text, "<![CDATA[", 9) == 0)
        return after(text + 9, "]]>");
    if (std::strncmp(text, "<!DOCTYPE", 9) == 0 && isBlank(text[9]))
        return skipDoctype(text + 10);
    return after(text + 2, ">");
}

struct StartTag
{
    const char* end; // where reading goes on
    bool opens;      // a level the parser descends into
};

// The start tag at text read step by step as the parser reads it: a name, blanks, attributes (a name, '=', a
// quoted value), then '>' or "/>". A tag the parser would refuse counts as opening a level and reading goes on
// where it went wrong: the parse stops there anyway, so the count can only come out higher than the parser's,
// never lower.
StartTag readStartTag(const char* text)
{
    const char* c = skipWhile(skipWhile(text + 1, isNameCharacter), isBlank);
    while (isAttributeNameCharacter(*c)) {
        c = skipWhile(skipWhile(c, isAttributeNameCharacter), isBlank);
        if (*c != '=')
            return {c, true};
        c = skipWhile(c + 1, isBlank);
        if (*c != '"' && *c != '\'')
            return {c, true};
        const char* close = std::strchr(c + 1, *c);
        if (!close)
            return {c + std::strlen(c), true};
        c = skipWhile(close + 1, isBlank);
    }
    if (c[0] == '/' && c[1] == '>')
        return {c + 2, false};
    return {c[0] == '>' ? c + 1 : c, true};
}

// The deepest element nesting of the text, counted the way the parser descends: a start tag opens a level
// unless it closes itself, an end tag closes one. One pass over the text.
int nestingDepth(const char* text)
{
    int depth = 0;
    int deepest = 0;
    for (const char* c = std::strchr(text, '<'); c; c = std::strchr(c, '<')) {
        if (c[1] == '!' || c[1] == '?') {
            c = skipNonElement(c);
            if (!c)
                break;
        } else if (c[1] == '/') {
            depth = std::max(depth - 1, 0);
            c = skipWhile(c + 2, isNameCharacter);
        } else {
            const StartTag tag = readStartTag(c);
            if (tag.opens)
                deepest = std::max(deepest, ++depth);
            c = tag.end;
        }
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
