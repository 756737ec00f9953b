#pragma once
// A throw-away game folder (Data and Mod trees) made the base folder for the duration of a test.

#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

class DataTreeFixture : public ::testing::Test
{
protected:
    // Writes one definition file; body holds its top-level keys.
    void definition(const std::string& path, const std::string& body)
    {
        folder.write(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body + "\n");
    }

    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
};
