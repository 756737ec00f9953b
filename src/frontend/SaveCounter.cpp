/*
 * Keeps a wrapping number in memory and mirrors it to a small XML file, which read loads once and
 * next rewrites on each call.
 */
#include "frontend/SaveCounter.h"

#include "framework/AtomicFile.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"

SaveCounter::SaveCounter(std::string folder, std::string fileName, std::string element, int limit)
    : folder(std::move(folder)), fileName(std::move(fileName)), element(std::move(element)), limit(limit)
{}

void SaveCounter::read()
{
    XmlDocument file;
    // A damaged counter only restarts the numbering; it must not stop the game.
    if (!file.loadOrPassOver(folder, fileName))
        return;
    if (const XmlNode* node = file.find(element); node && node->first_attribute())
        value = readXmlInt(node);
}

// With limit 5 and value 5, the call returns 5, the increment to 6 exceeds the limit, and 1 is
// stored for the next call.
int SaveCounter::next()
{
    const int result = value;
    ++value;
    if (value > limit)
        value = 1;
    write();
    return result;
}

bool SaveCounter::write() const
{
    AtomicFile out;
    if (!openFileInExeFolder(fileName, folder, out))
        return false;
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    writeXmlInt(out, element, value, 0);
    return out.commit();
}
