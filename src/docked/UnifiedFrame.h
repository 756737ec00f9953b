#pragma once
// The credits and health frame that every docked sheet carries: "<sheet>/UnifiedFrame/healthBG/Health"
// shows the player's health and "<sheet>/UnifiedFrame/CreditsFrame/txtCredits" the credits. Nothing is
// shown without the map's link.
#include <string>

class DockedMapLink;

void refreshUnifiedFrame(const std::string& sheet, const DockedMapLink* link);
