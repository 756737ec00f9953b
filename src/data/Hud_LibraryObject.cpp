/*
 * Loads a flight HUD look by overlaying the values found in the file on the defaults of the
 * record's structs. Each local helper looks up one named group and returns without touching its
 * target when the group is absent. The constructor calls them one after another; they share no
 * state, and each writes only the struct passed to it.
 */
#include "data/Hud_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {

// Fills the element in place, so a group that gives only "size" keeps its default materials and
// position.
void readElement2D(const XmlNode* document, std::string_view key, HudElement2D& element)
{
    const XmlNode* node = findChild(document, key);
    if (!node)
        return;
    readKey(node, "materialName", element.materialName);
    readKey(node, "onMaterialName", element.onMaterialName);
    readKey(node, "size", element.size);
    readKey(node, "position", element.position);
}

// Same scheme as readElement2D, but with a mesh in place of the second material and
// three-component size and position.
void readElement3D(const XmlNode* document, std::string_view key, HudElement3D& element)
{
    const XmlNode* node = findChild(document, key);
    if (!node)
        return;
    readKey(node, "materialName", element.materialName);
    readKey(node, "meshName", element.meshName);
    readKey(node, "size", element.size);
    readKey(node, "position", element.position);
}

void readTargetBox(const XmlNode* document, HudTargetBox& box)
{
    const XmlNode* node = findChild(document, "targetBox");
    if (!node)
        return;
    readKey(node, "friendlyMaterialName", box.friendlyMaterialName);
    readKey(node, "enemyMaterialName", box.enemyMaterialName);
    readKey(node, "enemyTargetingPlayerMaterialName", box.enemyTargetingPlayerMaterialName);
    readKey(node, "neutralMaterialName", box.neutralMaterialName);
    readKey(node, "size", box.size);
}

void readRadarColours(const XmlNode* document, HudRadarColours& colours)
{
    const XmlNode* node = findChild(document, "radarInfo");
    if (!node)
        return;
    readKey(node, "neutralBlipColor", colours.neutralBlipColor);
    readKey(node, "friendlyBlipColor", colours.friendlyBlipColor);
    readKey(node, "enemyBlipColor", colours.enemyBlipColor);
    readKey(node, "enemyTargetingBlipColor", colours.enemyTargetingBlipColor);
}

} // namespace

Hud_LibraryObject::Hud_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "hudID");
    readElement2D(document, "crossHair", crossHair);
    readElement2D(document, "turretCrossHair", turretCrossHair);
    readElement2D(document, "mouseManeuver", mouseManeuver);
    readElement2D(document, "aimLead", aimLead);
    readElement2D(document, "orientationBar", orientationBar);
    readTargetBox(document, targetBox);
    readRadarColours(document, radarInfo);
    readElement3D(document, "navArrow", navArrow);
    // The whole grid is replaced when the element is present, so the defaults do not fill in
    // single numbers.
    if (const XmlNode* grid = findChild(document, "hudFloorGrid")) {
        // The quaternion serves only as a carrier for four numbers. "10 1000 10 5" gives w 10, x
        // 1000, y 10, z 5, stored as the vector 1000, 10, 5, 10, which equals the default.
        Ogre::Quaternion q = readXmlQuaternion(grid); // four numbers, w first
        hudFloorGrid = Ogre::Vector4(q.x, q.y, q.z, q.w);
    }
}
