#pragma once
// The world's difficulty: mode 0 normal, 1 reduced, 2 low, and the factor by which the player's ships' incoming
// damage is scaled (0.99, 0.85, 0.75). Each change of mode sets the player's ships' scaling flag: off in mode
// 0, on in the others; choosing normal while already normal changes nothing. Owned by the world.

class WorldQueries;

class WorldDifficulty
{
public:
    explicit WorldDifficulty(const WorldQueries& queries) : queries(queries) {}

    // 0, 1 and 2 choose a mode; any other value does nothing.
    void setDifficulty(int mode);
    void setDifficultyNormal();
    void setDifficultyReduced();
    void setDifficultyLow();

    // The player's live ships take the scaled damage exactly while the mode is reduced or low.
    void applyDamageSetting() const;

    int getMode() const { return mode; }
    float getFactor() const { return factor; }
    bool isDifficultyReduced() const { return mode == 1 || mode == 2; }

private:
    void apply(int newMode, float newFactor);

    const WorldQueries& queries;
    int mode = 0;
    float factor = 0.99f;
};
