#pragma once
// A flight HUD look ("Data/Hud"), keyed by "hudID": overlay elements, the navigation arrow, target
// box materials, radar blip colours and the floor grid. Most values sit in children of named
// top-level elements; an absent element or child keeps its default.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

struct HudElement2D
{
    std::string materialName = "BASEWHITE";
    std::string onMaterialName = "BASEWHITE";
    Ogre::Vector2 size = Ogre::Vector2::ZERO;
    Ogre::Vector2 position = Ogre::Vector2::ZERO;
};

struct HudElement3D
{
    std::string materialName = "BASEWHITE";
    std::string meshName = "unitCube.mesh";
    Ogre::Vector3 size = Ogre::Vector3::ZERO;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
};

struct HudTargetBox
{
    std::string friendlyMaterialName = "Hud/FriendlyTarget";
    std::string enemyMaterialName = "Hud/EnemyTarget";
    std::string enemyTargetingPlayerMaterialName = "Hud/EnemyAttackTarget";
    std::string neutralMaterialName = "Hud/NeutralTarget";
    float size = 0.04f;
};

struct HudRadarColours
{
    Ogre::ColourValue neutralBlipColor{0.08f, 0.92f, 0.87f, 1.0f};
    Ogre::ColourValue friendlyBlipColor{0.0f, 1.0f, 0.0f, 1.0f};
    Ogre::ColourValue enemyBlipColor{1.0f, 0.5f, 0.0f, 1.0f};
    Ogre::ColourValue enemyTargetingBlipColor{1.0f, 0.1f, 0.1f, 1.0f};
};

class Hud_LibraryObject : public LibraryObject
{
public:
    explicit Hud_LibraryObject(XmlNode* document);

    HudElement2D crossHair;
    HudElement2D turretCrossHair;
    HudElement2D mouseManeuver;
    HudElement2D aimLead;
    HudElement2D orientationBar;
    HudElement3D navArrow;
    HudTargetBox targetBox;
    HudRadarColours radarInfo;
    // The flight HUD's floor grid: x the size, y and z the major and minor divisions, w the distance below the
    // ship. Written w x y z in the file (default 10 1000 10 5); held as Ogre keeps a Vector4.
    Ogre::Vector4 hudFloorGrid{1000.0f, 10.0f, 5.0f, 10.0f};
};
