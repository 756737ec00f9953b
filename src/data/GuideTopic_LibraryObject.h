#pragma once
// One guide topic ("Data/Guide/Topic"), keyed by "topicID" (hash 0 when absent): its title,
// paragraphs, the command bindings it shows and four images.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>
#include <vector>

struct GuideImage
{
    std::string image; // GUI image "Set/Image"
    std::string caption;
};

class GuideTopic_LibraryObject : public LibraryObject
{
public:
    explicit GuideTopic_LibraryObject(XmlNode* document);

    std::string topicName;
    std::vector<std::string> mainText;
    std::vector<std::string> commandTypeName; // paired by position with commandIDName
    std::vector<std::string> commandIDName;
    GuideImage imageOne;
    GuideImage imageTwo;
    GuideImage imageThree;
    GuideImage mainImage;
};
