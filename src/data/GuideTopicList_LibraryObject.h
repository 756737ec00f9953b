#pragma once
// A list of guide topics ("Data/Guide/TopicList"), keyed by "listID" (hash 0 when absent).

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <vector>

class GuideTopicList_LibraryObject : public LibraryObject
{
public:
    explicit GuideTopicList_LibraryObject(XmlNode* document);

    std::vector<std::uint32_t> topicIDs; // in document order
};
