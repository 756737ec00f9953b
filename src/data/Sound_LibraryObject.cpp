/*
 * Fills a sound definition from its XML node in one pass through the constructor. The category is
 * read first, because it picks the fallback priority that the file's own value may then replace.
 */
#include "data/Sound_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/SoundCategory.h"

int Sound_LibraryObject::defaultPriority(int category)
{
    switch (soundCategoryOf(category)) {
    case SoundCategory::Voice:
    case SoundCategory::Music:
        return 255;
    case SoundCategory::Ui:
        return 201;
    // Fx lands here, as does any code outside the enum, since the cast does not check its value.
    default:
        return 10;
    }
}

Sound_LibraryObject::Sound_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readName(document, "soundEngineSoundType", soundCategory, soundTypeFromText);
    // A voice entry without a "soundPriority" key keeps 255; one that gives 40 ends at 40.
    soundPriority = defaultPriority(soundCategory);
    readKey(document, "soundPriority", soundPriority);
    readName(document, "soundType", playbackKind, soundEngineSoundTypeFromText);
    soundFiles = readChildXmlStringList(document, "soundFile");
    readKey(document, "startSound", startSound);
    readKey(document, "tailSound", tailSound);
    readKey(document, "maxDistance", maxDistance);
    readKey(document, "referenceDistance", referenceDistance);
    readKey(document, "defaultVolume", defaultVolume);
    readKey(document, "bDisable3D", bDisable3D);
    readKey(document, "bAddToQueue", bAddToQueue);
    readKey(document, "maxSounds", maxSounds);
}
