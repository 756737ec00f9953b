#pragma once
// Sound categories, in the order of the "soundType" name table (a sound definition carries the word under
// "soundEngineSoundType"); the code is the word's index.

enum class SoundCategory : int {
    Fx = 0,
    Voice = 1,
    Music = 2,
    Ui = 3,
};

// The category of a code read from a file or a name table.
constexpr SoundCategory soundCategoryOf(int code)
{
    return static_cast<SoundCategory>(code);
}
