#pragma once
// A base's answer when the player asks to dock, shared by the comms dialog's request and the docking test of
// the sector world. Tests in this order: a base hostile to the player's ship refuses as hostile; a military or
// bounty-hunter base refuses a wanted player as a criminal; a pirate base refuses a player who is not wanted;
// a base the player defends (a running defend-base mission names it) is on lock-down and refuses for the
// enemies about; every other base says yes.
#include "data/DialogType.h"

class BaseOverworldObject;
class PlayerOverworldObject;

bool isBaseOnLockDown(const BaseOverworldObject& base, const PlayerOverworldObject& player);
DialogType dockReplyOf(const BaseOverworldObject& base, const PlayerOverworldObject& player);
