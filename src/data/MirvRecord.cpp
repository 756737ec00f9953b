/*
 * Reads the splitting data that missiles and mines share.
 */
#include "data/MirvRecord.h"

#include "data/DefinitionReading.h"

void readMirv(const XmlNode* document, MirvRecord& mirv)
{
    // The reset comes before the group lookup, so a record used earlier keeps no old values when
    // the document has no "mirv" group.
    mirv = MirvRecord();
    const XmlNode* group = findChild(document, "mirv");
    if (!group)
        return;
    readKey(group, "mirvCount", mirv.mirvCount);
    readName(group, "mirvType", mirv.mirvType, objectTypeFromText);
    mirv.mirvObjectID = childReference(group, "mirvObjectID");
    readKey(group, "bNoExplodeOnMirv", mirv.bNoExplodeOnMirv);
    mirv.bLimitGenerations = mirv.generationLimit > 0;
    mirv.exitVelocityAdd = readChildXmlReal(group, "exitVelocityAdd");
}
