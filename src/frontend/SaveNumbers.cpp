/*
 * Loads three wrapping counters at construction and writes a counter back to its own XML file each
 * time a number is handed out.
 */
#include "frontend/SaveNumbers.h"

#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"

namespace {

const char* const numberKey = "saveNumber";

} // namespace

SaveNumbers::SaveNumbers()
{
    read(autoSave);
    read(lastDock);
    read(quickSave);
}

void SaveNumbers::read(Counter& counter)
{
    XmlDocument file;
    try {
        if (!file.load(folder, counter.fileName))
            return;
    } catch (const XmlParseError&) {
        return;
    }
    const int stored = readXmlInt(file.find(numberKey));
    // With a maximum of 3, a stored 3 is kept, while 0 or 4 becomes 1.
    counter.value = stored >= 1 && stored <= counter.maximum ? stored : 1;
}

int SaveNumbers::advance(Counter& counter)
{
    const int current = counter.value;
    // The counter moves on in memory even when the file cannot be opened below.
    counter.value = current >= counter.maximum ? 1 : current + 1;
    AtomicFile out;
    if (openFileInExeFolder(counter.fileName, folder, out)) {
        writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
        writeXmlInt(out, numberKey, counter.value, 0);
        out.commit();
    }
    return current;
}
