/*
 * Turns single values into complete XML lines on a stream supplied by the caller. The typed
 * writers convert their value to text and pass it to one of two static line builders, which add
 * indentation and tag and end in writeXmlLine. Nothing is kept between calls, so nesting level and
 * matching close tags are the caller's business. Keys and tag names go out unescaped and must
 * already be valid XML names.
 */
#include "framework/XmlWrite.h"

#include "framework/FileHelpers.h"

#include <charconv>

std::string makeIndent(unsigned int level)
{
    // Level 0 gives an empty string, level 2 ten spaces.
    return std::string(level * 5u, ' ');
}

std::string formatReal(float value)
{
    char text[32];
    // to_chars ignores the locale, so the decimal mark is a dot on every system. It writes no
    // terminating zero, hence the string is built up to result.ptr; six digits with sign and
    // exponent fit easily in 32 characters.
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

std::string escapeXmlText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the source means the ampersand of an entity just added is not escaped again.
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void writeXmlLine(std::ostream& stream, const std::string& text)
{
    stream << text << '\n';
}

void writeXmlOpenTag(std::ostream& stream, const std::string& name, unsigned int level)
{
    writeXmlLine(stream, makeIndent(level) + "<" + name + ">");
}

// <key attr1="text"/> with text already formatted and escaped.
static void writeValueLine(std::ostream& stream, const std::string& key, const std::string& text, unsigned int level)
{
    writeXmlLine(stream, makeIndent(level) + "<" + key + " attr1=\"" + text + "\"/>");
}

void writeXmlBool(std::ostream& stream, const std::string& key, bool value, unsigned int level)
{
    writeValueLine(stream, key, value ? "1" : "0", level);
}

void writeXmlInt(std::ostream& stream, const std::string& key, int value, unsigned int level)
{
    writeValueLine(stream, key, std::to_string(value), level);
}

void writeXmlUnsigned(std::ostream& stream, const std::string& key, unsigned long value, unsigned int level)
{
    writeValueLine(stream, key, std::to_string(value), level);
}

void writeXmlReal(std::ostream& stream, const std::string& key, float value, unsigned int level)
{
    writeValueLine(stream, key, formatReal(value), level);
}

void writeXmlDegree(std::ostream& stream, const std::string& key, const Ogre::Degree& value, unsigned int level)
{
    // The number is in degrees, so a reader must not take it for radians.
    writeXmlReal(stream, key, value.valueDegrees(), level);
}

void writeXmlString(std::ostream& stream, const std::string& key, const std::string& value, unsigned int level)
{
    if (value.empty())
        return;
    writeValueLine(stream, key, escapeXmlText(value), level);
}

// <key n1="v1" n2="v2" .../> for named real components.
static void writeComponentsLine(std::ostream& stream, const std::string& key,
                                std::initializer_list<std::pair<const char*, float>> components, unsigned int level)
{
    std::string line = makeIndent(level) + "<" + key;
    for (const auto& [name, value] : components)
        line += std::string(" ") + name + "=\"" + formatReal(value) + "\"";
    writeXmlLine(stream, line + "/>");
}

void writeXmlVector3(std::ostream& stream, const std::string& key, const Ogre::Vector3& value, unsigned int level)
{
    writeComponentsLine(stream, key, {{"x", value.x}, {"y", value.y}, {"z", value.z}}, level);
}

void writeXmlQuaternion(std::ostream& stream, const std::string& key, const Ogre::Quaternion& value, unsigned int level)
{
    writeComponentsLine(stream, key, {{"w", value.w}, {"x", value.x}, {"y", value.y}, {"z", value.z}}, level);
}

bool openFileInExeFolder(const std::string& fileName, const std::string& subFolder, AtomicFile& file)
{
    // The name is checked before any path is built; a refused name leaves file unopened.
    if (!isPlainFileName(fileName))
        return false;
    std::string path = pathForWriting(subFolder, fileName);
    return !path.empty() && file.open(path);
}
