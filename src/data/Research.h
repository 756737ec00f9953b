#pragma once
// One research item of a running game: a research definition and the points gathered for it.
// - Points are whole numbers: every addition is made in single precision and truncated toward zero,
//   so many small additions below one point never add up.
// - An item is complete once it has more points than its definition needs (equal is not enough), or
//   from the start when it needs 0 points or fewer. The flag is only set by the constructor and
//   checkComplete(), never cleared: adding points alone does not set it.
// The definition is not owned and must outlive the item.
#include <cstdint>
#include <string>

class Research_LibraryObject;

// What a research makes available when it completes.
enum class ResearchType {
    Ship = 0,
    Station = 1,
};

class Research
{
public:
    explicit Research(const Research_LibraryObject& definition);
    virtual ~Research() = default;
    Research(const Research&) = delete;
    Research& operator=(const Research&) = delete;

    void addPoints(float amount);
    // Sets the complete flag when the need is negative or the points exceed it; returns the flag.
    bool checkComplete();
    // Adds the need plus 10 points; the flag follows at the next checkComplete().
    void completeInstantly();
    // Whole percent of the need, rounded up to hundredths before truncation; 0 for a need of 0 or less.
    int percentComplete() const;

    int getPoints() const { return points; }
    bool isComplete() const { return complete; }
    const Research_LibraryObject& getDefinition() const { return definition; }

    std::uint32_t researchId() const;
    ResearchType researchType() const;
    std::uint32_t researchedObjectId() const;
    std::uint32_t requiredObjectId() const;
    int unitsNeeded() const;
    std::string name() const;
    std::string text() const;

private:
    const Research_LibraryObject& definition;
    int points = 0;
    bool complete = false;
};
