#pragma once
// The trigger factory of mission files and cutscene files: the element's first "triggerType" child names the
// kind (exact, case-sensitive; the first of two counts), and the kind's class is built from the element with
// the context. An element without "triggerType" or with an unknown word builds nothing and reports nothing.
// The factory removes nothing from the element; the kind's constructor removes only the list children it reads.

#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <memory>

std::unique_ptr<Trigger> createTrigger(XmlNode& element, const TriggerContext& context);
