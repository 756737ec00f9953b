// The map's screens and the services its screens ask of the mode: the object details, the route marker, the
// view of the player's ship, the time scale and the interface cues.
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/scene/MapScene.h"
#include "overworld/screens/MapPointer.h"
#include "overworld/screens/MapScreens.h"
#include "overworld/screens/MapSelection.h"

namespace {
using Cue = InterfaceSoundCues::Cue;
} // namespace

bool OverworldMode::backFromSubScreen()
{
    return mapScreens->backFromSubScreen();
}

bool OverworldMode::isTimeDilationActive() const
{
    return host.isTimeDilationActive();
}

void OverworldMode::startTimeDilation(float length, bool force)
{
    host.startTimeDilation(length, force);
}

void OverworldMode::changeTimeDilation(float length, bool force)
{
    host.changeTimeDilation(length, force);
}

void OverworldMode::toggleTimeDilation()
{
    host.toggleTimeDilation();
}

void OverworldMode::playCue(InterfaceCue cue)
{
    host.playCue(cue);
}

void OverworldMode::openObjectDetails()
{
    const MapOverworldObject* selected = mapSelection->getSelected();
    if (!selected || !selected->getDefinition() || !modeServices.root)
        return;
    host.playCue(Cue::TacticalMenuEnter);
    overworld->frame().setSubState(MapSubState::ObjectDetails);
    // The preview shows the object in the look of space; the map shows none of it.
    host.showEffects(EffectView::Details);
    if (!objectDetails) {
        const ObjectDetails::Services services{*modeServices.root, modeServices.environment, modeServices.library,
                                               modeServices.attachOverlay, modeServices.detachOverlay};
        objectDetails = std::make_unique<ObjectDetails>(services, [this] { closeObjectDetails(); });
    }
    objectDetails->show(*selected, overworld->lists().ships);
    overworld->log().line("details of " + selected->getDisplayName() + " shown");
}

void OverworldMode::closeObjectDetails()
{
    if (!objectDetails)
        return;
    objectDetails->clearPreview();
    returnToMap(true);
    host.showEffects(EffectView::Map);
    mapScene->camera().activate();
}

void OverworldMode::updateObjectDetails(float dt)
{
    if (objectDetails)
        objectDetails->update(dt);
}

void OverworldMode::clearRouteMarker()
{
    mapScene->clearGoToMarkers();
}

void OverworldMode::viewPlayerShip()
{
    if (PlayerOverworldObject* player = overworld->lists().playerShip)
        mapScene->viewPlayerShip(player->getNode(), player->getPosition());
}

void OverworldMode::guiEventHandled()
{
    mapPointer->setSwallowNextRelease();
}
