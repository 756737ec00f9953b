#include "framework/XmlDocument.h"

#include "framework/FileHelpers.h"

bool XmlDocument::load(const std::string& folder, const std::string& fileName)
{
    document_.clear();
    if (!readFileForXml(folder, fileName, buffer_))
        return false;
    parseBuffer(joinPath(folder, fileName));
    return true;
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
    try {
        document_.parse<0>(buffer_.data());
    } catch (const rapidxml::parse_error& error) {
        document_.clear();
        auto offset = error.where<char>() - buffer_.data();
        throw XmlParseError(sourceName + ": " + error.what() + " at character " + std::to_string(offset));
    }
}
