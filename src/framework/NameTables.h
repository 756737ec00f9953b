#pragma once

// Every name table of the game, for callers that use several groups (the definition library, the key maps).
#include "framework/NameTablesControls.h"
#include "framework/NameTablesMissions.h"
#include "framework/NameTablesObjects.h"
#include "framework/NameTablesWeapons.h"
