/*
 * Checks the file helpers against real files in temporary folders: listing, deleting, looking up
 * and naming files, and reading a save's date. A missing folder or an unreadable save is treated
 * as an ordinary case that gives an empty result, not an error. Relative paths are tested under a
 * base folder set for the test.
 */
#include "framework/FileHelpers.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Gives a file a fixed age, so the order by time does not depend on how quickly the test writes
// its files.
void setWriteTime(const std::string& path, int secondsAgo)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

TEST(FileHelpers, ListingIsSortedAndFilteredByExtension)
{
    TempFolder folder;
    for (const char* name : {"c.xml", "a.xml", "b.XML", "notes.txt", "d.xmlx"})
        folder.write(name, "");
    fs::create_directories(folder.path("sub.xml"));

    // The extension is compared without regard to case, so b.XML is in, while d.xmlx is out
    // because the whole extension must match. The folder sub.xml is listed like a file.
    EXPECT_EQ(listFolderFiles(folder.path(), ".xml"), (std::vector<std::string>{"a.xml", "b.XML", "c.xml", "sub.xml"}));
    // Five files and the folder sub.xml make six entries.
    EXPECT_EQ(listFolderFiles(folder.path(), "").size(), 6u);
    EXPECT_TRUE(listFolderFiles(folder.path("missing"), ".xml").empty());
    EXPECT_FALSE(isFolderEmpty(folder.path(), ".txt"));
    EXPECT_TRUE(isFolderEmpty(folder.path(), ".sav1"));
    EXPECT_TRUE(isFolderEmpty(folder.path("missing"), ""));
}

TEST(FileHelpers, ListByWriteTimeOldestFirstStrippingOnlyTheLastExtension)
{
    TempFolder folder;
    setWriteTime(folder.write("a.sav1", ""), 10);
    setWriteTime(folder.write("b.sav1", ""), 300);
    // Loses one extension and becomes "a.sav1". At 100 seconds old it sorts between b at 300 and a
    // at 10.
    setWriteTime(folder.write("a.sav1.sav1", ""), 100);
    folder.write("other.xml", "");

    std::vector<FileRecord> records = listFilesByWriteTime(folder.path(), ".sav1");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].name, "b");
    EXPECT_EQ(records[1].name, "a.sav1");
    EXPECT_EQ(records[2].name, "a");
    EXPECT_LT(records[0].writeTime, records[1].writeTime);
    EXPECT_LT(records[1].writeTime, records[2].writeTime);
}

TEST(FileHelpers, DeleteRemovesOnlyMatchingFiles)
{
    TempFolder folder;
    folder.write("Save/one.sav1", "");
    folder.write("Save/two.sav1", "");
    folder.write("Save/keep.xml", "");
    deleteFilesInFolder(folder.path("Save"), ".sav1");
    EXPECT_EQ(listFolderFiles(folder.path("Save"), ""), std::vector<std::string>{"keep.xml"});
    deleteFilesInFolder(folder.path("missing"), ".sav1"); // nothing to do, no error
}

TEST(FileHelpers, FileExistsJoinsFolderAndName)
{
    TempFolder folder;
    folder.write("Data/skipAudio.cfg", "");
    EXPECT_TRUE(fileExists("skipAudio.cfg", folder.path("Data")));
    EXPECT_TRUE(fileExists("Data", folder.path())); // folders count too
    EXPECT_TRUE(fileExists(folder.path("Data/skipAudio.cfg"), ""));
    EXPECT_FALSE(fileExists("showLauncher.cfg", folder.path("Data")));
}

TEST(FileHelpers, RelativePathsResolveUnderTheBaseFolder)
{
    TempFolder folder;
    ScopedBaseFolder base(folder.path());
    folder.write("Data\\Ships/x.xml", ""); // a literal backslash in a file name is not a folder
    folder.write("Data/Ships/hornet.xml", "");
    // hornet.xml exists only under Data/Ships, so finding it shows that the backslash in the
    // folder argument is taken as a separator.
    EXPECT_TRUE(fileExists("hornet.xml", "Data\\Ships"));
    EXPECT_EQ(listFolderFiles("Data/Ships", ".xml"), std::vector<std::string>{"hornet.xml"});
    EXPECT_EQ(pathForWriting("Screenshots", "s.png"), folder.path("Screenshots/s.png"));
    // Nothing in the test creates this folder; asking for the path to write to has made it.
    EXPECT_TRUE(fs::is_directory(folder.path("Screenshots")));
}

TEST(FileHelpers, PlainFileNames)
{
    struct Case
    {
        const char* name;
        bool plain;
    };
    // A separator of either kind rules a name out, and so do the names "." and ".." as a whole;
    // "..a" merely begins with dots and passes.
    const Case cases[] = {{"save1", true}, {"my save.sav1", true}, {"..a", true},   {"", false},
                          {".", false},    {"..", false},          {"../x", false}, {"a/b", false},
                          {"a\\b", false}, {"/etc/passwd", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << '"' << c.name << '"';
}

TEST(FileHelpers, ReadDateSavedNeverThrows)
{
    TempFolder folder;
    // The date element is followed by a sibling and not wrapped in a common root, so the reader
    // has to accept more than one top-level element.
    folder.write("good.sav1", "<?xml version=\"1.0\"?>\n<dateSaved attr1=\"3-5-2016 2:07PM\"/>\n<faction/>");
    folder.write("nodate.sav1", "<faction/>");
    // Cut off inside the attribute's quotes, so there is no complete date to return even though
    // part of it is there.
    folder.write("broken.sav1", "<dateSaved attr1=\"3-5-2016");
    EXPECT_EQ(readDateSaved(folder.path(), "good", ".sav1"), "3-5-2016 2:07PM");
    EXPECT_EQ(readDateSaved(folder.path(), "nodate", ".sav1"), "");
    EXPECT_EQ(readDateSaved(folder.path(), "broken", ".sav1"), "");
    EXPECT_EQ(readDateSaved(folder.path(), "missing", ".sav1"), "");
}

} // namespace
