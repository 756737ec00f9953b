/*
 * Fills a music record from its document in a single pass, laying each key over the default given
 * in the class.
 */
#include "data/Music_LibraryObject.h"

#include "data/DefinitionReading.h"

Music_LibraryObject::Music_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "musicFile", musicFile);
    readKey(document, "defaultVolume", defaultVolume);
    readKey(document, "bLooping", bLooping);
    readKey(document, "soundPriority", soundPriority);
    // Holds an ObjectType code as a plain integer; the default 15 is one past the last kind (14),
    // so it matches none.
    readName(document, "objectTypeMusic", objectTypeMusic, objectTypeFromText);
}
