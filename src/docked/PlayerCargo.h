#pragma once
// The pods the player's own ship carries, as the map's commerce list gives them (empty without a map link or
// without the player's ship in the list).
#include <vector>

#include "stations/MarketTerms.h"

class DockedMapLink;

std::vector<CargoPodTerms> playerShipCargo(DockedMapLink* link);
