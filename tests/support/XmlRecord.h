#pragma once
// Builds a definition record from XML text held in the test the way the library builds it from a file:
// the text is parsed as a document without a root element and the record's constructor reads its
// top-level keys. The document is gone once the record is built, as it is in the library.

#include "framework/XmlDocument.h"

#include <memory>
#include <string_view>

template <class Record, class... Extra>
Record parseRecord(std::string_view xml, const Extra&... extra)
{
    XmlDocument document;
    document.parse(xml, "test definition");
    return Record(&document.document(), extra...);
}

// The same for records that cannot be copied or that objects under test point to.
template <class Record>
std::unique_ptr<Record> makeRecord(std::string_view xml)
{
    XmlDocument document;
    document.parse(xml, "test definition");
    return std::make_unique<Record>(&document.document());
}
