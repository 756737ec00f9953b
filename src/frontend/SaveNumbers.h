#pragma once
// The counters of the automatic saves: autosaves 1 to 5, last-dock autosaves 1 to 3 and quick saves
// 1 to 5. Each call returns the current number and advances it, back to 1 after the maximum, and
// writes the new number to its numbering file in "Save/Autosave" at once, so the numbering goes on
// in the next run. A missing or unreadable file starts its counter at 1; a stored number out of range
// also starts at 1.
#include <string>

class SaveNumbers
{
public:
    static constexpr const char* folder = "Save/Autosave";

    // Reads the three numbering files.
    SaveNumbers();

    int nextAutoSaveNumber() { return advance(autoSave); }
    int nextLastDockNumber() { return advance(lastDock); }
    int nextQuickSaveNumber() { return advance(quickSave); }

private:
    struct Counter
    {
        const char* fileName;
        int maximum;
        int value = 1;
    };

    void read(Counter& counter);
    int advance(Counter& counter);

    Counter autoSave{"autoSaveNumber.xml", 5};
    Counter lastDock{"lastDockAutoSaveNumber.xml", 3};
    Counter quickSave{"quickSaveNumber.xml", 5};
};
