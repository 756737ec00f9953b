#pragma once
// Display labels for codes of the definition records, as the screens show them.

#include <string>

std::string shipClassDisplayName(int shipClass);       // "Fighter", "Dreadnaught", ...; else "N/A"
std::string stationClassDisplayName(int stationClass); // "Trading Platform", ...; else "Platform"
std::string objectKindDisplayName(int objectKind);     // "Sun", "Pod", "Debris", ...; else "Unknown"
std::string resourceTypeDisplayName(int resource);     // "Energy", "Food", "Ore", "Crew"; else "N/A"
std::string crewRankTitle(int shipClass);              // "Operator: ", ..., "Captain: "
// Size group of a ship class: 0 drones, 1 small craft, 2 gunship ... 8 dreadnaught.
int shipClassSizeGroup(int shipClass);
