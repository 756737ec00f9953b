#pragma once
// Files and folders of the game. The program's folder (the run folder, also the working folder) is
// the one base folder: every relative path is resolved under it, for reading and for writing, and
// writing creates the sub-folders it needs. Paths use "/"; a "\" given by a caller is taken as "/".
// Listings match "*" + extension (case-insensitive, like the original platform) and come back
// sorted by name, since their order decides which duplicate definition wins.

#include <cstdint>
#include <string>
#include <vector>

// The base folder: the program's folder unless a test or tool has set another.
const std::string& baseFolder();
void setBaseFolder(const std::string& folder);

// folder + "/" + name, with "\" turned into "/"; just the name when the folder is empty.
std::string joinPath(const std::string& folder, const std::string& name);

// An absolute path stays; a relative one is placed under the base folder.
std::string basePath(const std::string& path);

// Path of fileName in subFolder under the base folder, creating missing folders ("Save/Autosave").
// Empty when the folder could not be created.
std::string pathForWriting(const std::string& subFolder, const std::string& fileName);

// True for a bare file or folder name: not empty, not "." or "..", no "/" or "\". Names that come
// from data or from the player are checked with this before they become part of a path.
bool isPlainFileName(const std::string& name);

// True when an entry (file or folder) exists at folder/fileName, or at fileName when folder is empty.
bool fileExists(const std::string& fileName, const std::string& folder);

// Names (with extension, without folder) of the entries ending in extension; every entry when the
// extension is empty.
std::vector<std::string> listFolderFiles(const std::string& folder, const std::string& extension);

struct FileRecord
{
    std::string name; // without its last extension
    std::uint64_t writeTime = 0;
};

// Matching entries, oldest write first; "a.sav1.sav1" is named "a.sav1".
std::vector<FileRecord> listFilesByWriteTime(const std::string& folder, const std::string& extension);

bool isFolderEmpty(const std::string& folder, const std::string& extension);

// Deletes every matching entry; failures are ignored.
void deleteFilesInFolder(const std::string& folder, const std::string& extension);

// Text of the top-level element "dateSaved" of folder/name+extension; empty when the file or the
// element is missing or the file is not well-formed.
std::string readDateSaved(const std::string& folder, const std::string& name, const std::string& extension);
