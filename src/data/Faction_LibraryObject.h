#pragma once
// A faction definition ("Data/Factions"): kind, names, colours, tactical materials, sky box, icon
// and base music. The default constructor builds the default faction, the record that answers a
// lookup of a faction identifier no definition has.

#include "data/LibraryObject.h"
#include "data/PlainSky.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <vector>

class Faction_LibraryObject : public LibraryObject
{
public:
    static constexpr int noFactionType = 13;

    Faction_LibraryObject();
    explicit Faction_LibraryObject(XmlNode* document);

    int factionType = noFactionType;
    std::string factionName = "Unknown";
    std::string factionPluralName = "Unknown";
    Ogre::ColourValue wireframeColor = Ogre::ColourValue::White;
    Ogre::ColourValue glowColor = Ogre::ColourValue::White;
    Ogre::ColourValue highlightOutlineColor{0.0f, 0.0f, 0.0f, 0.8f};
    Ogre::ColourValue textColor = Ogre::ColourValue::White; // handed to the GUI as its colour
    bool bNoShow = false;
    std::string tacticalMaterial = "Tactical/Neutral";
    std::string selectedTacticalMaterial = "Tactical/NeutralSelected";
    std::string buildTacticalMaterial = "Tactical/NeutralBuild";
    std::string bareBonesMaterialName = "BASEWHITE";
    std::string factionSkyBoxMaterialName = plainSkyMaterial;
    std::string factionIconText = "twFactionIcons/noFaction"; // GUI image "Set/Image"
    std::string instantEditorText;
    std::vector<std::uint32_t> factionBaseMusic;
    bool bFactionShipRequiredForMission = false;
};
