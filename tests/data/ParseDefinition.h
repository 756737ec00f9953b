#pragma once
// Builds a definition record from XML text held in the test, the way the library builds it from a
// file: the text is parsed into a document and the record reads its top-level keys.

#include "framework/XmlDocument.h"

#include <memory>
#include <string>

template <class Record, class... Extra>
Record parseDefinition(const std::string& text, const Extra&... extra)
{
    XmlDocument document;
    document.parse(text, "test definition");
    return Record(&document.document(), extra...);
}
