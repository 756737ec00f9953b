/*
 * Loads one guide topic from its XML element: optional identifier, title, text lists and four
 * image groups that share one helper.
 */
#include "data/GuideTopic_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/OptionalIdentifier.h"

namespace {

GuideImage readGuideImage(const XmlNode* document, std::string_view key)
{
    const XmlNode* element = findChild(document, key);
    // The braces fill GuideImage by member order, image before caption, so reordering that struct
    // would swap the two texts.
    return {readChildXmlString(element, "image"), readChildXmlString(element, "caption")};
}

} // namespace

GuideTopic_LibraryObject::GuideTopic_LibraryObject(XmlNode* document)
{
    readIdentifierIfPresent(*this, document, "topicID");
    readKey(document, "topicName", topicName);
    mainText = readChildXmlStringList(document, "mainText");
    // Entry n here belongs to entry n of commandIDName; the two lengths are not compared.
    commandTypeName = readChildXmlStringList(document, "commandTypeName");
    commandIDName = readChildXmlStringList(document, "commandIDName");
    imageOne = readGuideImage(document, "imageOne");
    imageTwo = readGuideImage(document, "imageTwo");
    imageThree = readGuideImage(document, "imageThree");
    mainImage = readGuideImage(document, "mainImage");
}
