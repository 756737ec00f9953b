#pragma once

// Name tables of scripted play and of the strategic map: objective, trigger and reward kinds, the sub-kinds of the
// two alter triggers, dialog messages and speakers, cutscene camera modes and screen fades, overworld mission kinds
// and difficulties with their labels, game start kinds, damage settings, map location kinds, commodities and the
// trade roles of bases, distress signals and research kinds. Read by the missions, cutscenes, overworld, saves and
// definition records; the rules of every lookup are those of NameTable.

#include "framework/NameTable.h"

// Objective kinds ("objectiveType", default "none") and the labels the tactical mode shows for them.
extern const NameTable objectiveTypeNames;
inline constexpr TextToCode objectiveTypeFromText{objectiveTypeNames};
inline constexpr CodeToText objectiveTypeToText{objectiveTypeNames};
extern const NameTable objectiveTypeDisplayNames;
inline constexpr CodeToText objectiveTypeDisplayName{objectiveTypeDisplayNames};

// Mission trigger kinds ("triggerType"); 112, one past the end, builds no trigger.
extern const NameTable triggerTypeNames;
inline constexpr TextToCode triggerTypeFromText{triggerTypeNames};

// What the alter-physical-object and alter-ship triggers change ("alterType"); one past the end is no change.
extern const NameTable physicalObjectAlterationNames;
inline constexpr TextToCode physicalObjectAlterationFromName{physicalObjectAlterationNames};
extern const NameTable shipAlterationNames;
inline constexpr TextToCode shipAlterationFromName{shipAlterationNames};

// Mission reward kinds ("rewardType").
extern const NameTable rewardTypeNames;
inline constexpr TextToCode rewardTypeFromText{rewardTypeNames};
inline constexpr CodeToText rewardTypeToText{rewardTypeNames};

// Overworld mission kinds ("missionType"; default: no kind) and the labels shown when one fails.
extern const NameTable missionTypeNames;
inline constexpr TextToCode missionTypeFromText{missionTypeNames};
inline constexpr CodeToText missionTypeToText{missionTypeNames};
extern const NameTable missionTypeDisplayNames;
inline constexpr CodeToText missionTypeDisplayName{missionTypeDisplayNames};

// Mission difficulties ("missionDifficulty", "playerMissionMaxDifficulty") and the skill-level labels. An unknown
// text reads as 5, one past the end: a reader that must not lose a known value checks `difficultyNames.holds`.
extern const NameTable difficultyNames;
inline constexpr TextToCode difficultyFromText{difficultyNames};
inline constexpr CodeToText difficultyToText{difficultyNames};
extern const NameTable difficultyDisplayNames;
inline constexpr CodeToText difficultyDisplayName{difficultyDisplayNames};

// Comms message kinds ("dialogType", default "none") and mission dialog speakers ("dialogCharacterType").
extern const NameTable dialogTypeNames;
inline constexpr TextToCode dialogTypeFromText{dialogTypeNames};
extern const NameTable dialogSpeakerNames;
inline constexpr TextToCode dialogSpeakerFromText{dialogSpeakerNames};

// Cutscene camera modes ("cameraMode") and screen fades ("screenEffect"; 5, one past the end, is no fade).
extern const NameTable cameraCommandNames;
inline constexpr TextToCode cameraCommandFromText{cameraCommandNames};
extern const NameTable fadeModeNames;
inline constexpr TextToCode fadeModeFromText{fadeModeNames};

// How a game was started ("startType") and the overworld damage setting ("playerShipsDamageOffset").
extern const NameTable startTypeNames;
inline constexpr TextToCode startTypeFromText{startTypeNames};
inline constexpr CodeToText startTypeToText{startTypeNames};
extern const NameTable damageSettingNames;
inline constexpr TextToCode damageSettingFromText{damageSettingNames};
inline constexpr CodeToText damageSettingToText{damageSettingNames};

// Kinds of map object a mission can be placed at ("missionLocationType"); the default is 14, not 13.
extern const NameTable missionLocationTypeNames;
inline constexpr TextToCode missionLocationTypeFromText{missionLocationTypeNames};

// Commodities ("cargoBayType", "resource") and a base's trade role for one of them ("...CostType").
extern const NameTable resourceTypeNames;
inline constexpr TextToCode resourceTypeFromText{resourceTypeNames};
inline constexpr CodeToText resourceTypeToText{resourceTypeNames};
extern const NameTable marketRoleNames;
inline constexpr TextToCode marketRoleFromText{marketRoleNames};
inline constexpr CodeToText marketRoleToText{marketRoleNames};

// Distress signals of map ships ("distressSignalType") and research kinds ("researchType").
extern const NameTable distressSignalNames;
inline constexpr TextToCode distressSignalFromText{distressSignalNames};
inline constexpr CodeToText distressSignalToText{distressSignalNames};
extern const NameTable researchTypeNames;
inline constexpr TextToCode researchTypeFromText{researchTypeNames};
