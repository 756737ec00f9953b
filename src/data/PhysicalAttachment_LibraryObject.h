#pragma once
// A physical attachment definition: an object fixed to another (ship or station) that may pass the
// damage it takes to its parent. Built once by the library from a file of "Data/Other" whose
// "objectType" is "physical_attachment"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"

class PhysicalAttachment_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    bool bPassDamageToParent = false;
    bool bIsInvulerable = false;
    bool bShowInTactical = false;

    explicit PhysicalAttachment_LibraryObject(XmlNode* document);

    void readAttachmentKeys(const XmlNode* document);
};
