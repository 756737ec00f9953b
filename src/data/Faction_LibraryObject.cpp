/*
 * Builds a faction definition, either the default record or one read from XML. The XML constructor
 * first runs the default one, then reads over its values, and the order of the reads decides which
 * colours and texts follow others.
 */
#include "data/Faction_LibraryObject.h"

#include "data/DefinitionReading.h"

Faction_LibraryObject::Faction_LibraryObject()
{
    objectID = "none";
    // The hash is taken from its own string, not from objectID, so neither can be derived from the
    // other.
    objectIDHash = hashString("f_c_l_r");
}

Faction_LibraryObject::Faction_LibraryObject(XmlNode* document) : Faction_LibraryObject()
{
    readIdentifier(document, "factionID");
    readName(document, "factionType", factionType, factionTypeFromText);
    // Each dependent value is copied right after the key it follows, whether that key was given or not.
    readKey(document, "factionName", factionName);
    instantEditorText = factionName;
    readKey(document, "instantEditorText", instantEditorText);
    factionBaseMusic = takeReferences(document, "factionBaseMusic");
    readKey(document, "factionPluralName", factionPluralName);
    readKey(document, "wireframeColor", wireframeColor);
    glowColor = wireframeColor;
    readKey(document, "glowColor", glowColor);
    // The copy must come before the read, or it would overwrite a colour the definition gives. The
    // translucent black default therefore survives only in the default record.
    highlightOutlineColor = wireframeColor;
    readKey(document, "highlightOutlineColor", highlightOutlineColor);
    textColor = wireframeColor;
    readKey(document, "textColor", textColor);
    readKey(document, "tacticalMaterial", tacticalMaterial);
    readKey(document, "selectedTacticalMaterial", selectedTacticalMaterial);
    readKey(document, "buildTacticalMaterial", buildTacticalMaterial);
    readKey(document, "bareBonesMaterialName", bareBonesMaterialName);
    readKey(document, "factionSkyBoxMaterialName", factionSkyBoxMaterialName);
    readKey(document, "factionIconText", factionIconText);
    readKey(document, "bFactionShipRequiredForMission", bFactionShipRequiredForMission);
    readKey(document, "bNoShow", bNoShow);
}
