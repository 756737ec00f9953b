#pragma once

// Name tables of the player's controls and of presentation: the command sets and the commands of each, joystick
// input kinds, the ship-mode outline looks of the settings and the two enumerations of sound definitions. Read by
// the command sets and key maps, the settings files, the missions and the sound definitions; the rules of every
// lookup are those of NameTable.

#include "framework/NameTable.h"

// The command sets ("playerCommandType"); default "no_type_command".
extern const NameTable commandTypeNames;
inline constexpr TextToCode commandTypeFromText{commandTypeNames};

// The commands of each set, as stored under "commandID" in the key maps. An unknown name reads as the set's
// command count (25, 61, 59), which every caller takes as no command.
extern const NameTable commonCommandNames;
inline constexpr TextToCode commonCommandFromText{commonCommandNames};
inline constexpr CodeToText commonCommandToText{commonCommandNames};
extern const NameTable shipCommandNames;
inline constexpr TextToCode shipCommandFromText{shipCommandNames};
inline constexpr CodeToText shipCommandToText{shipCommandNames};
extern const NameTable tacticalCommandNames;
inline constexpr TextToCode tacticalCommandFromText{tacticalCommandNames};
inline constexpr CodeToText tacticalCommandToText{tacticalCommandNames};

// Joystick input kind of a binding ("joystickInputType"): a binding without one is written "N/A" and reads back
// as -1.
extern const NameTable joystickInputTypeNames;
inline constexpr TextToCode joystickInputTypeFromText{joystickInputTypeNames};
inline constexpr CodeToText joystickInputTypeToText{joystickInputTypeNames};

// Outline look of objects in ship mode, a setting ("shipModeVisualType").
extern const NameTable shipModeVisualTypeNames;
inline constexpr TextToCode shipModeVisualTypeFromName{shipModeVisualTypeNames};
inline constexpr CodeToText shipModeVisualTypeName{shipModeVisualTypeNames};

// Sound definitions: the category is read from the key "soundEngineSoundType" and the playback kind from the key
// "soundType" (the keys cross the table names).
extern const NameTable soundTypeNames;
inline constexpr TextToCode soundTypeFromText{soundTypeNames};
extern const NameTable soundEngineSoundTypeNames;
inline constexpr TextToCode soundEngineSoundTypeFromText{soundEngineSoundTypeNames};
