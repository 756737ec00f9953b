/*
 * Loads a file into a zero-terminated buffer for the parser and turns attribute texts of the
 * parsed tree into typed values. The readers are layered: a child reader finds the element, an
 * element reader takes its leading attributes, and the parse functions convert their text. Null
 * passes down through these layers, so a missing element ends as an empty text or a default
 * instead of an error. The list readers change the tree; the other readers leave it as it is.
 */
#include "framework/XmlRead.h"

#include "framework/FileHelpers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>

// Removes every LF and every CR that comes right before one, in place.
static void removeLineBreaks(std::vector<char>& text)
{
    // Compacts in one pass: each round finds the next LF and moves the piece before it down to
    // out. out never passes in, so unread text is not overwritten, and memmove is needed because
    // the two ranges can overlap. For "a\r\nb" the first round keeps "a" and continues after the
    // LF, the second moves "b" to index 1, and the size becomes 2.
    char* out = text.data();
    const char* in = text.data();
    const char* end = text.data() + text.size();
    while (in < end) {
        const char* lf = static_cast<const char*>(std::memchr(in, '\n', static_cast<std::size_t>(end - in)));
        const char* stop = lf ? lf : end;
        // stop > in keeps the look back inside the current piece, which matters when the text
        // starts with an LF. Only one CR is dropped: "\r\r\n" leaves the first, and a CR without
        // an LF after it stays.
        const char* kept = lf && stop > in && stop[-1] == '\r' ? stop - 1 : stop;
        std::memmove(out, in, static_cast<std::size_t>(kept - in));
        out += kept - in;
        in = lf ? lf + 1 : end;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

bool readFileForXml(const std::string& folder, const std::string& fileName, std::vector<char>& buffer)
{
    buffer.clear();
    std::ifstream file(basePath(joinPath(folder, fileName)), std::ios::binary);
    bool opened = file.is_open();
    // Read in growing chunks, not by the size the file reports: a folder opens, reports a size and
    // then fails to read, which the stream library reports with an exception.
    std::size_t size = 0;
    try {
        while (opened) {
            // The buffer starts at 16384 bytes and doubles while reads fill it: a file of 40000
            // bytes takes sizes 16384, 32768 and 65536. A file of exactly 16384 bytes needs a
            // second round that reads nothing, since only a read that falls short ends the loop.
            buffer.resize(std::max<std::size_t>(16384, size * 2));
            auto got = file.rdbuf()->sgetn(buffer.data() + size, static_cast<std::streamsize>(buffer.size() - size));
            size += static_cast<std::size_t>(got);
            if (size < buffer.size())
                break;
        }
    } catch (const std::ios_base::failure&) {
        // A failed read counts as a file that did not open, and what was read so far is dropped.
        opened = false;
        size = 0;
    }
    buffer.resize(size);
    removeLineBreaks(buffer);
    // Added last, after the text has its final size, so the parser finds its end right behind the
    // text. An empty file gives just this byte but still returns true.
    buffer.push_back('\0');
    return opened;
}

std::vector<char> readFileForXml(const std::string& folder, const std::string& fileName)
{
    std::vector<char> buffer;
    readFileForXml(folder, fileName, buffer);
    return buffer;
}

// The start of the number: leading blanks skipped and a '+' dropped, as stream input does. Empty
// when what follows cannot start a number (so "inf" and "nan" read as 0, like stream input).
static std::string_view numberStart(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    text.remove_prefix(i);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    // from_chars accepts neither leading blanks nor a '+', hence the trimming above. Here digit
    // steps over a sign and a point to the place where a digit must stand: 2 for "-.5", 0 for "7".
    // The sign and point stay in the returned view.
    std::size_t digit = !text.empty() && text[0] == '-' ? 1 : 0;
    if (digit < text.size() && text[digit] == '.')
        ++digit;
    if (digit >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digit])))
        return {};
    return text;
}

template <class T>
static T parseNumber(std::string_view text)
{
    text = numberStart(text);
    T value{};
    // from_chars stops at the first character that does not fit, so "12abc" gives 12 and "3.7"
    // read as an int gives 3. Failure gives 0: an empty view, a number out of the type's range, or
    // a minus sign for an unsigned type.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return T{};
    return value;
}

int parseInt(std::string_view text)
{
    return parseNumber<int>(text);
}
unsigned long parseUnsigned(std::string_view text)
{
    return parseNumber<unsigned long>(text);
}
float parseReal(std::string_view text)
{
    return parseNumber<float>(text);
}

Ogre::Vector2 parseVector2(std::string_view x, std::string_view y)
{
    return {parseReal(x), parseReal(y)};
}

Ogre::Vector3 parseVector3(std::string_view x, std::string_view y, std::string_view z)
{
    return {parseReal(x), parseReal(y), parseReal(z)};
}

Ogre::Quaternion parseQuaternion(std::string_view w, std::string_view x, std::string_view y, std::string_view z)
{
    return {parseReal(w), parseReal(x), parseReal(y), parseReal(z)};
}

Ogre::ColourValue parseColourValue(std::string_view r, std::string_view g, std::string_view b, std::string_view a)
{
    return Ogre::ColourValue(parseReal(r), parseReal(g), parseReal(b), parseReal(a));
}

static std::string_view valueOf(const rapidxml::xml_attribute<char>* attribute)
{
    // The view points into the parsed document's text and is valid only as long as that text; the
    // public readers convert or copy it before they return.
    return attribute ? std::string_view(attribute->value(), attribute->value_size()) : std::string_view();
}

static std::string_view firstValue(const XmlNode* element)
{
    return valueOf(element ? element->first_attribute() : nullptr);
}

// Reads the first N attributes as reals; components without an attribute keep their defaults.
template <std::size_t N>
static std::array<float, N> readReals(const XmlNode* element, std::array<float, N> values)
{
    // Defaults apply only to missing attributes: one that is present but holds no number sets its
    // component to 0. With defaults {0, 0, 0, 1}, the two attributes "0.5" and "x" give {0.5, 0,
    // 0, 1}.
    const rapidxml::xml_attribute<char>* attribute = element ? element->first_attribute() : nullptr;
    for (std::size_t i = 0; i < N && attribute; ++i, attribute = attribute->next_attribute())
        values[i] = parseReal(valueOf(attribute));
    return values;
}

std::string readXmlString(const XmlNode* element)
{
    return std::string(firstValue(element));
}
int readXmlInt(const XmlNode* element)
{
    return parseInt(firstValue(element));
}
unsigned long readXmlUnsigned(const XmlNode* element)
{
    return parseUnsigned(firstValue(element));
}
float readXmlReal(const XmlNode* element)
{
    return parseReal(firstValue(element));
}
bool readXmlBool(const XmlNode* element)
{
    // Only a number decides: "1" is true, while "0", "-1" and the word "true", which reads as 0,
    // are false.
    return readXmlInt(element) > 0;
}

Ogre::Vector2 readXmlVector2(const XmlNode* element)
{
    auto v = readReals<2>(element, {0, 0});
    return {v[0], v[1]};
}

Ogre::Vector3 readXmlVector3(const XmlNode* element)
{
    auto v = readReals<3>(element, {0, 0, 0});
    return {v[0], v[1], v[2]};
}

Ogre::Quaternion readXmlQuaternion(const XmlNode* element)
{
    // The default is the identity rotation, w = 1, so a missing element means no rotation.
    auto q = readReals<4>(element, {1, 0, 0, 0});
    return {q[0], q[1], q[2], q[3]};
}

Ogre::ColourValue readXmlColour(const XmlNode* element)
{
    auto c = readReals<4>(element, {0, 0, 0, 1});
    return Ogre::ColourValue(c[0], c[1], c[2], c[3]);
}

void readXmlStrings3(const XmlNode* element, std::string& s1, std::string& s2, std::string& s3)
{
    // Callers can preset the strings: a null element changes none of them, but an attribute with
    // an empty value clears its string.
    const rapidxml::xml_attribute<char>* attribute = element ? element->first_attribute() : nullptr;
    for (std::string* out : {&s1, &s2, &s3}) {
        if (!attribute)
            return;
        *out = std::string(valueOf(attribute));
        attribute = attribute->next_attribute();
    }
}

XmlNode* findChild(const XmlNode* parent, std::string_view name)
{
    if (!parent)
        return nullptr;
    // The length is passed along because a string_view need not end in a zero byte.
    return parent->first_node(name.data(), name.size());
}

std::string readChildXmlString(const XmlNode* parent, std::string_view name)
{
    return readXmlString(findChild(parent, name));
}

int readChildXmlInt(const XmlNode* parent, std::string_view name)
{
    return readXmlInt(findChild(parent, name));
}

unsigned long readChildXmlUnsigned(const XmlNode* parent, std::string_view name)
{
    return readXmlUnsigned(findChild(parent, name));
}

float readChildXmlReal(const XmlNode* parent, std::string_view name)
{
    return readXmlReal(findChild(parent, name));
}

bool readChildXmlBool(const XmlNode* parent, std::string_view name)
{
    return readXmlBool(findChild(parent, name));
}

Ogre::Vector3 readChildXmlVector3(const XmlNode* parent, std::string_view name)
{
    return readXmlVector3(findChild(parent, name));
}

Ogre::Quaternion readChildXmlQuaternion(const XmlNode* parent, std::string_view name)
{
    return readXmlQuaternion(findChild(parent, name));
}

template <class T, class Reader>
static std::vector<T> takeChildren(XmlNode* parent, std::string_view name, Reader read)
{
    std::vector<T> values;
    // Each round looks up the first match again, so removing the child is what moves the loop on;
    // without it the loop would not end. It also means a second read of the same name gives an
    // empty list. A null parent gives an empty list at once.
    while (XmlNode* child = findChild(parent, name)) {
        values.push_back(read(child));
        parent->remove_node(child);
    }
    return values;
}

std::vector<int> readChildXmlIntList(XmlNode* parent, std::string_view name)
{
    return takeChildren<int>(parent, name, readXmlInt);
}

std::vector<std::string> readChildXmlStringList(XmlNode* parent, std::string_view name)
{
    return takeChildren<std::string>(parent, name, readXmlString);
}
