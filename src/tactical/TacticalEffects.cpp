// Tactical: what the map shows of the world besides its objects (area-of-effect fields, explosions, the
// sun's light), the ambience and proxies around time dilation, the faction highlight of the ship-scene view and the
// focus ship's launch commands.
#include "tactical/Tactical.h"

#include "data/Sun_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "game/SpaceHost.h"
#include "objects/DistantSun.h"
#include "objects/ExplosionManager.h"
#include "ships/Ship.h"
#include "tactical/AreaOfEffectTacticalObject.h"
#include "tactical/PhysicalTacticalObject.h"
#include "tactical/ShipTacticalObject.h"

#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace {

constexpr float sectorSunLightRange = 10000000.0f;

} // namespace

void Tactical::onTimeDilationFloor()
{
    host.fadeOutCue(InterfaceSoundCues::Cue::TacticalAmbient, 0.5f);
}

// The ship proxies drawn while time stood nearly still get their colours and lines back, and the map's own
// scene its ambience.
void Tactical::onTimeDilationEnded()
{
    for (const auto& proxy : proxies.proxies())
        if (auto* ship = dynamic_cast<ShipTacticalObject*>(proxy.get()))
            ship->refresh();
    if (active && viewMode == TacticalViewMode::TacticalScene)
        updateAmbience();
}

void Tactical::addAreaOfEffect(AreaOfEffectObject* field)
{
    if (field)
        areaProxies.push_back(std::make_unique<AreaOfEffectTacticalObject>(*this, *field));
}

void Tactical::removeAreaOfEffect(AreaOfEffectObject* field)
{
    const auto of = [field](const std::unique_ptr<AreaOfEffectTacticalObject>& proxy) {
        return &proxy->getField() == field;
    };
    for (const auto& proxy : areaProxies) {
        if (of(proxy))
            forgetTacticalObject(*proxy);
    }
    areaProxies.erase(std::remove_if(areaProxies.begin(), areaProxies.end(), of), areaProxies.end());
}

void Tactical::clearAreaOfEffects()
{
    for (const auto& proxy : areaProxies)
        forgetTacticalObject(*proxy);
    areaProxies.clear();
}

void Tactical::updateAreaOfEffects(float seconds)
{
    for (const auto& proxy : areaProxies)
        proxy->updateField(seconds);
}

void Tactical::spawnExplosion(const TacticalExplosion& request)
{
    if (!active || !explosions)
        return;
    explosions->createExplosion(request.position, request.definitionHash, request.orientation, Ogre::Vector3::ZERO,
                                request.withSound);
}

void Tactical::placeSunLight(DistantSun* sun)
{
    if (!sun || !sun->getDefinition() || !tacticalScene)
        return;
    destroySunLight();
    sunLight = tacticalScene->createLight();
    sunLight->setType(Ogre::Light::LT_POINT);
    sunLight->setCastShadows(true);
    sunLight->setDiffuseColour(sun->getDefinition()->diffuseColor);
    sunLight->setSpecularColour(sun->getDefinition()->specularColor);
    // Full strength at any distance within the range.
    setLightWithoutFalloff(sunLight, sectorSunLightRange);
    tacticalScene->getRootSceneNode()->createChildSceneNode(sun->getPosition())->attachObject(sunLight);
    sunLight->setVisible(true);
}

void Tactical::destroySunLight()
{
    if (!sunLight)
        return;
    Ogre::SceneNode* node = sunLight->getParentSceneNode();
    sunLight->detachFromParent();
    tacticalScene->destroyLight(sunLight);
    if (node)
        tacticalScene->destroySceneNode(node);
    sunLight = nullptr;
}

void Tactical::toggleFactionHighlight()
{
    if (viewMode != TacticalViewMode::ShipScene)
        return;
    if (factionHighlight) {
        message("Faction Highlight: [colour='FFFF0000']Off");
        clearFactionHighlight();
        return;
    }
    factionHighlight = true;
    applyFactionHighlight();
    message("Faction Highlight: [colour='FF00FF00']On");
}

void Tactical::applyFactionHighlight()
{
    rimScheme.show(factionHighlight);
    for (const auto& proxy : proxies.proxies()) {
        if (auto* physical = dynamic_cast<PhysicalTacticalObject*>(proxy.get()))
            physical->applyFactionHighlight(factionHighlight);
    }
}

// Off without a word: the world's objects take the neutral outline again (the ship view shows them as they
// are), the proxies lose their tint and the icons are made again untinted.
void Tactical::clearFactionHighlight()
{
    if (!factionHighlight)
        return;
    factionHighlight = false;
    applyFactionHighlight();
    for (const auto& proxy : proxies.proxies())
        proxy->reset();
    iconSets.reset();
}

Ship* Tactical::focusShipObject() const
{
    return focusShip ? dynamic_cast<Ship*>(focusShip->getPhysicalObject()) : nullptr;
}

void Tactical::launchFighterFromFocusShip()
{
    Ship* ship = focusShipObject();
    if (!ship)
        return;
    ship->launchFighter(true);
    host.playCue(InterfaceSoundCues::Cue::Confirm00);
}

void Tactical::launchAllFightersFromFocusShip()
{
    Ship* ship = focusShipObject();
    if (!ship)
        return;
    ship->launchAllFighters(true);
    ship->launchDockedShips();
    host.playCue(InterfaceSoundCues::Cue::Confirm00);
}
