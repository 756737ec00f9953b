/*
 * Resolves the game's paths against one changeable base folder and builds the file listings, save
 * records and deletions on top of that. Callers' paths go through joinPath first, which normalises
 * the slashes, and then through basePath, which decides between absolute and relative.
 */
#include "framework/FileHelpers.h"

#include "framework/XmlDocument.h"
#include "platform/System.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// The local static is set up on first use, so the folder is ready even when another static object
// asks for it during start-up.
static std::string& baseFolderSetting()
{
    static std::string folder = platform::programFolder();
    return folder;
}

// The reference points at the setting itself, so a later setBaseFolder changes what its holder
// sees.
const std::string& baseFolder()
{
    return baseFolderSetting();
}

void setBaseFolder(const std::string& folder)
{
    baseFolderSetting() = folder;
}

// "Save\Auto" and "a.sav" give "Save/Auto/a.sav". The whole result is converted, including the
// folder part.
std::string joinPath(const std::string& folder, const std::string& name)
{
    std::string path = folder.empty() ? name : folder + "/" + name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Only a leading "/" counts as absolute, which is why other functions here pass their paths
// through joinPath beforehand.
std::string basePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    return joinPath(baseFolder(), path);
}

std::string pathForWriting(const std::string& subFolder, const std::string& fileName)
{
    std::string folder = subFolder.empty() ? baseFolder() : basePath(joinPath("", subFolder));
    // The error code keeps a failure from throwing; a folder that already exists is not an error.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return {};
    return joinPath(folder, fileName);
}

bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// A lookup that fails, for example for lack of access, counts as not existing.
bool fileExists(const std::string& fileName, const std::string& folder)
{
    std::error_code error;
    return fs::exists(basePath(joinPath(folder, fileName)), error);
}

// Compares backwards from the last character, so the extension is a plain suffix that must include
// its dot. An empty one matches every name.
static bool endsWithExtension(const std::string& name, const std::string& extension)
{
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 127 may have, hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

static std::vector<platform::FolderEntry> listMatching(const std::string& folder, const std::string& extension)
{
    std::vector<platform::FolderEntry> entries = platform::listFolder(basePath(joinPath("", folder)));
    entries.erase(
        std::remove_if(entries.begin(), entries.end(),
                       [&](const platform::FolderEntry& entry) { return !endsWithExtension(entry.name, extension); }),
        entries.end());
    return entries;
}

std::vector<std::string> listFolderFiles(const std::string& folder, const std::string& extension)
{
    // Names only: reading every entry's write time would cost a stat per file for nothing.
    std::vector<std::string> names = platform::listFolderNames(basePath(joinPath("", folder)));
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& name) { return !endsWithExtension(name, extension); }),
                names.end());
    return names;
}

std::vector<FileRecord> listFilesByWriteTime(const std::string& folder, const std::string& extension)
{
    std::vector<FileRecord> records;
    // The subtraction cannot underflow, because listMatching keeps only names at least as long as
    // the extension.
    for (const platform::FolderEntry& entry : listMatching(folder, extension))
        records.push_back({entry.name.substr(0, entry.name.size() - extension.size()), entry.writeTime});
    // Selection sort, oldest first; of equal times the first one found wins.
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::size_t oldest = i;
        for (std::size_t j = i + 1; j < records.size(); ++j)
            if (records[j].writeTime < records[oldest].writeTime)
                oldest = j;
        std::swap(records[i], records[oldest]);
    }
    return records;
}

// Files with other extensions do not count, so a folder holding only those is reported as empty.
bool isFolderEmpty(const std::string& folder, const std::string& extension)
{
    return listMatching(folder, extension).empty();
}

// An empty extension matches every entry, so it would try to delete everything listed.
void deleteFilesInFolder(const std::string& folder, const std::string& extension)
{
    for (const std::string& name : listFolderFiles(folder, extension))
        platform::deleteFile(basePath(joinPath(folder, name)));
}

// Only a parse error becomes an empty date here; any other exception reaches the caller. The whole
// file is loaded to read one element.
std::string readDateSaved(const std::string& folder, const std::string& name, const std::string& extension)
{
    XmlDocument save;
    try {
        save.load(folder, name + extension);
    } catch (const XmlParseError&) {
        return {};
    }
    return readXmlString(save.find("dateSaved"));
}
