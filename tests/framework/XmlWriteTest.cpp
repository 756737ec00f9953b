/*
 * Checks the exact text the writeXml functions produce and how a finished file takes the place of
 * an old one. The format tests write to a string stream, and the round trip feeds such text back
 * through XmlDocument and the readers. The OpenFileInExeFolder tests make a temporary folder the
 * base folder and open an AtomicFile below it. What is written there appears under the final name
 * only after commit; without a commit the old file stays.
 */
#include "framework/XmlWrite.h"
#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

TEST(XmlWrite, LineFormat)
{
    // The last argument is the indent level, at five spaces each, so level 2 gives ten. The tag
    // writer adds no slash itself: a closing tag is written by passing the name with one. An empty
    // string produces no line at all, which is why "empty" is absent from the expected text.
    std::ostringstream out;
    writeXmlInt(out, "quickSaveNumber", 12, 0);
    writeXmlInt(out, "quickSaveNumber", -12, 2);
    writeXmlBool(out, "bOn", true, 1);
    writeXmlBool(out, "bOff", false, 0);
    writeXmlUnsigned(out, "u", 4000000000ul, 0);
    writeXmlOpenTag(out, "faction", 0);
    writeXmlOpenTag(out, "/faction", 0);
    writeXmlVector3(out, "position", Ogre::Vector3(1, 2, 3), 0);
    writeXmlQuaternion(out, "orientation", Ogre::Quaternion::IDENTITY, 1);
    writeXmlString(out, "empty", "", 0);
    writeXmlDegree(out, "angle", Ogre::Degree(90), 0);
    EXPECT_EQ(out.str(), "<quickSaveNumber attr1=\"12\"/>\n"
                         "          <quickSaveNumber attr1=\"-12\"/>\n"
                         "     <bOn attr1=\"1\"/>\n"
                         "<bOff attr1=\"0\"/>\n"
                         "<u attr1=\"4000000000\"/>\n"
                         "<faction>\n"
                         "</faction>\n"
                         "<position x=\"1\" y=\"2\" z=\"3\"/>\n"
                         "     <orientation w=\"1\" x=\"0\" y=\"0\" z=\"0\"/>\n"
                         "<angle attr1=\"90\"/>\n");
}

TEST(XmlWrite, TextValuesAreEscaped)
{
    std::ostringstream out;
    writeXmlString(out, "name", "Tom & \"Jerry\" <x>", 0);
    EXPECT_EQ(out.str(), "<name attr1=\"Tom &amp; &quot;Jerry&quot; &lt;x&gt;\"/>\n");
}

TEST(XmlWrite, RealsHaveSixSignificantDigits)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // Six significant digits are kept and trailing zeros dropped. 123456 still fits, while 1234567
    // needs a seventh digit and turns into 1.23457e+06. Small values switch to exponent form below
    // 0.0001.
    const Case cases[] = {{0.1f, "0.1"},         {100.0f, "100"},         {1.0f, "1"},
                          {0.5f, "0.5"},         {0.8f, "0.8"},           {1234567.0f, "1.23457e+06"},
                          {0.00001f, "1e-05"},   {0.0001f, "0.0001"},     {-2.5f, "-2.5"},
                          {123456.0f, "123456"}, {3.14159265f, "3.14159"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatReal(c.value), c.text) << c.value;
}

TEST(XmlWrite, RoundTripThroughTheReaders)
{
    std::ostringstream out;
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    writeXmlOpenTag(out, "save", 0);
    writeXmlString(out, "name", "Tom & \"Jerry\" <'>", 1);
    // Written as 12.3457, so the reader cannot get the original value back; the check further down
    // compares with the rounded number.
    writeXmlReal(out, "speed", 12.3456789f, 1);
    writeXmlBool(out, "bAlive", true, 1);
    writeXmlInt(out, "count", -7, 1);
    // 1e7 is written in exponent form, which the real reader accepts, so the vector comes back
    // exactly.
    writeXmlVector3(out, "position", Ogre::Vector3(1.5f, -2, 1e7f), 1);
    writeXmlQuaternion(out, "orientation", Ogre::Quaternion(0.7f, 0.1f, 0.7f, 0.2f), 1);
    writeXmlOpenTag(out, "/save", 0);

    XmlDocument doc;
    doc.parse(out.str());
    XmlNode* save = doc.find("save");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(readChildXmlString(save, "name"), "Tom & \"Jerry\" <'>");
    EXPECT_FLOAT_EQ(readChildXmlReal(save, "speed"), 12.3457f);
    EXPECT_TRUE(readChildXmlBool(save, "bAlive"));
    EXPECT_EQ(readChildXmlInt(save, "count"), -7);
    EXPECT_EQ(readChildXmlVector3(save, "position"), Ogre::Vector3(1.5f, -2, 1e7f));
    EXPECT_EQ(readChildXmlQuaternion(save, "orientation"), Ogre::Quaternion(0.7f, 0.1f, 0.7f, 0.2f));
    EXPECT_EQ(readChildXmlString(save, "missing"), "");
}

class OpenFileInExeFolder : public ::testing::Test
{
protected:
    // base is built from folder.path(), so folder has to be declared first; on destruction base
    // goes before the folder.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
};

TEST_F(OpenFileInExeFolder, CreatesMissingFoldersAndReplacesOnCommit)
{
    {
        AtomicFile out;
        ASSERT_TRUE(openFileInExeFolder("autoSaveNumber.xml", "Save/Autosave", out));
        writeXmlInt(out, "autoSaveNumber", 3, 0);
        // Until commit the data is held elsewhere, so the target name must not exist yet.
        EXPECT_FALSE(std::filesystem::exists(folder.path("Save/Autosave/autoSaveNumber.xml")));
        ASSERT_TRUE(out.commit());
    }
    EXPECT_EQ(folder.read("Save/Autosave/autoSaveNumber.xml"), "<autoSaveNumber attr1=\"3\"/>\n");

    XmlDocument doc;
    ASSERT_TRUE(doc.load("Save/Autosave", "autoSaveNumber.xml")); // read from the same base folder
    EXPECT_EQ(readXmlInt(doc.find("autoSaveNumber")), 3);

    {
        AtomicFile out;
        // A backslash in the sub-folder is accepted as a separator and leads to the same folder as
        // the slash above.
        ASSERT_TRUE(openFileInExeFolder("autoSaveNumber.xml", "Save\\Autosave", out));
        writeXmlInt(out, "autoSaveNumber", 4, 0);
        ASSERT_TRUE(out.commit());
    }
    EXPECT_EQ(folder.read("Save/Autosave/autoSaveNumber.xml"), "<autoSaveNumber attr1=\"4\"/>\n");
    // One entry means that both commits replaced the same file and left no temporary file beside
    // it.
    EXPECT_EQ(listFolderFiles("Save/Autosave", ""), std::vector<std::string>{"autoSaveNumber.xml"});
}

TEST_F(OpenFileInExeFolder, OldFileSurvivesAnUnfinishedWrite)
{
    folder.write("Config/commonKeyMap.xml", "old");
    {
        AtomicFile out;
        ASSERT_TRUE(openFileInExeFolder("commonKeyMap.xml", "Config", out));
        writeXmlLine(out, "<half");
    } // no commit: as if the program stopped while writing
    EXPECT_EQ(folder.read("Config/commonKeyMap.xml"), "old");
    // Dropping the AtomicFile without a commit also removes its temporary file.
    EXPECT_EQ(listFolderFiles("Config", ""), std::vector<std::string>{"commonKeyMap.xml"});
}

// A folder standing where the temporary file goes makes the write fail for any user, root included.
TEST_F(OpenFileInExeFolder, ReportsFailureAndKeepsOldFileWhenTheTemporaryFileCannotBeMade)
{
    folder.write("Config/graphicsConfig.cfg1", "old");
    // The temporary file is named after the target with ".tmp" added. Writing a file inside that
    // name turns it into a folder, so the open fails.
    folder.write("Config/graphicsConfig.cfg1.tmp/inside", "");
    AtomicFile out;
    EXPECT_FALSE(openFileInExeFolder("graphicsConfig.cfg1", "Config", out));
    // Writing after a failed open does nothing, and commit still reports false. A caller may
    // therefore write without checks and look only at the result of commit.
    writeXmlInt(out, "fov", 70, 0);
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(folder.read("Config/graphicsConfig.cfg1"), "old");
}

TEST_F(OpenFileInExeFolder, FailsWhenTheSubFolderCannotBeCreated)
{
    folder.write("Save", "a file where the folder should be");
    AtomicFile out;
    // Save already exists as an ordinary file, so no folder of that name can be made, and the file
    // must come through unchanged.
    EXPECT_FALSE(openFileInExeFolder("quickSaveNumber.xml", "Save", out));
    writeXmlInt(out, "quickSaveNumber", 1, 0);
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(folder.read("Save"), "a file where the folder should be");
}

TEST_F(OpenFileInExeFolder, RefusesFileNamesThatAreNotPlain)
{
    // A name must be a single file name: separators, ".." and the empty name are refused before
    // anything is created. Resolved from Save, the first name would land in the base folder, which
    // is where the last check looks.
    for (const char* name : {"../escape.xml", "a/b.xml", "..", ""}) {
        AtomicFile out;
        EXPECT_FALSE(openFileInExeFolder(name, "Save", out)) << name;
        EXPECT_FALSE(out.commit());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path("escape.xml")));
}

TEST(AtomicFile, CommitFailsWhenTheTargetCannotBeReplaced)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path("target/inside")); // a non-empty folder in the way
    AtomicFile out(folder.path("target"));
    // Opening succeeds because the data first goes to target.tmp; only the replacement in commit
    // meets the folder.
    ASSERT_TRUE(out.is_open());
    out << "data";
    EXPECT_FALSE(out.commit());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("target")));
    // The failed commit has to remove the temporary file itself, as out is still alive at this
    // point.
    EXPECT_FALSE(std::filesystem::exists(folder.path("target.tmp")));
}

} // namespace
