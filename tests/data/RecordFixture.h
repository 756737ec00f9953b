#pragma once
// Builds one definition record from an XML snippet the way the library does: the snippet is parsed as a
// document without a root element and the kind's constructor reads its top-level elements.

#include "framework/Hash.h"
#include "framework/XmlDocument.h"

#include <string_view>

template <class Record>
Record parseRecord(std::string_view xml)
{
    XmlDocument document;
    document.parse(xml, "snippet");
    return Record(&document.document());
}
