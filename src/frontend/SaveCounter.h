#pragma once
// One save-numbering counter kept in a small file of its own, so that quick saves and autosaves
// are numbered on across program runs and wrap around a fixed number of slots. The file holds the
// number the next call hands out: `<element attr1="n"/>` after the XML declaration.
// Edge cases: a missing, malformed or element-less file starts the counter at 1; a value read is
// taken as it stands, outside the slots too (9 yields 9 once, then 1; -2 counts up to 1); a file
// that cannot be written leaves the counter advanced in memory.
#include <string>

class SaveCounter
{
public:
    SaveCounter(std::string folder, std::string fileName, std::string element, int limit);

    // Reads the counter's file (relative to the base folder).
    void read();
    // The current number; the counter then advances (above the limit it wraps to 1) and the file
    // is rewritten with the number the next call will return.
    int next();

private:
    bool write() const;

    std::string folder;
    std::string fileName;
    std::string element;
    int limit;
    int value = 1;
};
