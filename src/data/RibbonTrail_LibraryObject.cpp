/*
 * Reads the ribbon values over the class defaults; effectType and renderingDistance are not read
 * here.
 */
#include "data/RibbonTrail_LibraryObject.h"

#include "data/DefinitionReading.h"

RibbonTrail_LibraryObject::RibbonTrail_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "materialName", materialName);
    readKey(document, "numberOfChains", numberOfChains);
    readKey(document, "maxChainElements", maxChainElements);
    float length = 0.0f;
    // A length of 12.9 is kept as 12. Without the key the default of 40 stays, and the local 0 is
    // not used.
    if (readKey(document, "trailLength", length))
        trailLength = static_cast<int>(length);
    readKey(document, "widthChange", widthChange);
    readKey(document, "initialWidth", initialWidth);
    readKey(document, "initialColor", initialColor);
    readKey(document, "colorChange", colorChange);
}
