/*
 * Maps a trigger element to an object of the matching class through one constant table.
 * createTrigger turns the element's type word into a TriggerType, makerOf searches the table for
 * it, and the function found there constructs the class from the element and the context. A new
 * kind therefore needs its class header, a table entry and a word that triggerTypeFromText maps to
 * its type. Nothing is kept between calls, and the caller owns the result.
 */
#include "missions/TriggerFactory.h"

#include "framework/NameTablesMissions.h"
#include "missions/BaseTriggers.h"
#include "missions/FactionTriggers.h"
#include "missions/FleetTriggers.h"
#include "missions/GameFlowTriggers.h"
#include "missions/GateTriggers.h"
#include "missions/ObjectCreationTriggers.h"
#include "missions/ObjectStateTriggers.h"
#include "missions/ProgressionTriggers.h"
#include "missions/ShipControlTriggers.h"
#include "missions/ShipOrderTriggers.h"
#include "missions/SpawnTriggers.h"

#include <array>

namespace {

using Maker = std::unique_ptr<Trigger> (*)(XmlNode& element, const TriggerContext& context);

// Gives every class the same function signature, which a constructor cannot offer because its
// address cannot be taken. Kind has to derive from Trigger and accept the element and the context;
// a class that does not is rejected at compile time, at its table entry. For example,
// make<NamedShipTrigger> builds a NamedShipTrigger and hands it back as a Trigger.
template <class Kind>
std::unique_ptr<Trigger> make(XmlNode& element, const TriggerContext& context)
{
    // The pointer converts to one of the base class on return; Trigger's virtual destructor makes
    // deleting the object through it correct.
    return std::make_unique<Kind>(element, context);
}

// Pairs a type with its maker. Both members are plain values, so the constexpr table is complete
// at compile time and can be used before any dynamic initialisation has run.
struct Entry
{
    // Used for the search only and not passed to the maker. The object's getType answers what its
    // own constructor gave to Trigger, so the two must be kept in agreement by hand.
    TriggerType type;
    Maker maker;
};

// Every kind with the class that carries it out, in code order.
constexpr Entry makers[] = {
    {TriggerType::NamedPlatform, make<NamedPlatformTrigger>},
    {TriggerType::UnnamedShip, make<UnNamedShipTrigger>},
    {TriggerType::NamedShip, make<NamedShipTrigger>},
    {TriggerType::SetTarget, make<SetTargetTrigger>},
    {TriggerType::ShipClearOrders, make<ShipClearOrdersTrigger>},
    {TriggerType::ShipCommand, make<ShipCommandTrigger>},
    {TriggerType::ShipSpeedZero, make<ShipSpeedZeroTrigger>},
    {TriggerType::CrewControl, make<CrewControlTrigger>},
    {TriggerType::SmartThrust, make<SmartThrustTrigger>},
    {TriggerType::DisableManeuvering, make<DisableManeuveringTrigger>},
    {TriggerType::DisableEngines, make<DisableEnginesTrigger>},
    {TriggerType::LaunchFighter, make<LaunchFighterTrigger>},
    {TriggerType::LaunchShip, make<LaunchShipTrigger>},
    {TriggerType::LaunchDocked, make<LauchDockedTrigger>},
    {TriggerType::DestroyNamed, make<DestroyNamedTrigger>},
    {TriggerType::ToggleActive, make<ToggleActiveTrigger>},
    {TriggerType::ActivateGate, make<ActivateGateTrigger>},
    {TriggerType::DeactivateGate, make<DeActivateGateTrigger>},
    {TriggerType::ActivateGateTravel, make<ActivateGateTravelTrigger>},
    {TriggerType::GateSpawnList, make<GateSpawnListTrigger>},
    {TriggerType::GateSpawn, make<GateSpawnTrigger>},
    {TriggerType::GateFirstEndDistance, make<GateFirstEndDistanceFromGate>},
    {TriggerType::GateForceExitShips, make<GateForceExitShipsTrigger>},
    {TriggerType::SetupGateLink, make<SetupGateLink>},
    {TriggerType::FactionType, make<FactionAlignmentTrigger>},
    {TriggerType::ObjectFaction, make<ObjectFactionTrigger>},
    {TriggerType::MassFactionSwap, make<MassFactionSwapTrigger>},
    {TriggerType::Explosion, make<ExplosionTrigger>},
    {TriggerType::AngularForce, make<AngularForceTrigger>},
    {TriggerType::SetHealth, make<SetHealthTrigger>},
    {TriggerType::SetPosition, make<SetPositionTrigger>},
    {TriggerType::SetOrientation, make<SetOrientationTrigger>},
    {TriggerType::ClearVelocities, make<ClearVelocitiesTrigger>},
    {TriggerType::SetLinearVelocity, make<SetLinearVelocityTrigger>},
    {TriggerType::SetAngularVelocity, make<SetAngularVelocityTrigger>},
    {TriggerType::LoadNewMap, make<LoadNewMapTrigger>},
    {TriggerType::PlayMusic, make<StartMusicTrigger>},
    {TriggerType::QueueMusic, make<QueueMusicTrigger>},
    {TriggerType::StopMusic, make<StopMusicTrigger>},
    {TriggerType::PreserveShips, make<PreserveShipsTrigger>},
    {TriggerType::RemoveTurrets, make<RemoveTurretsTrigger>},
    {TriggerType::PlayerShipsTarget, make<PlayerShipsTargetTrigger>},
    {TriggerType::AlterPhysicalObject, make<AlterPhysicalObjectTrigger>},
    {TriggerType::AlterShip, make<AlterShipTrigger>},
    {TriggerType::UnlockInstantScenario, make<UnlockInstantScenarioTrigger>},
    {TriggerType::EnterShip, make<EnterShipTrigger>},
    {TriggerType::DestroyFactionShips, make<DestroyFactionShipsTrigger>},
    {TriggerType::DestroyShipsByClass, make<DestroyShipsByClassTrigger>},
    {TriggerType::CreateDebris, make<CreateDebrisTrigger>},
    {TriggerType::CreateCargoPod, make<CreateCargoPodTrigger>},
    {TriggerType::CreateOther, make<CreateOtherTrigger>},
    {TriggerType::CreateSun, make<CreateSunTrigger>},
    {TriggerType::UnlockObject, make<UnlockObjectTrigger>},
    {TriggerType::UnlockScreen, make<UnlockScreenTrigger>},
    {TriggerType::ToggleGateReinforcement, make<ToggleGateReinforcementTrigger>},
    {TriggerType::TriggerSave, make<TriggerSave>},
    {TriggerType::FireWeapons, make<FireWeapons>},
    {TriggerType::NewResearch, make<NewResearch>},
    {TriggerType::CompleteResearch, make<CompleteResearchTrigger>},
    {TriggerType::AllFactionShipsTarget, make<AllFactionShipsTarget>},
    {TriggerType::AllFactionShipsAiposture, make<AllFactionShipsAIPosture>},
    {TriggerType::AllShipClassTarget, make<AllShipClassTarget>},
    {TriggerType::ToggleHangarPlatformOffensive, make<ToggleHangarPlatformOffensive>},
    {TriggerType::AttachObject, make<AttachObject>},
    {TriggerType::UpgradeCompleted, make<UpgradeCompleted>},
    {TriggerType::ToggleBaseOffensiveShips, make<ToggleBaseOffensiveShips>},
    {TriggerType::SetBaseMaxAttackShips, make<SetBaseMaxAttackShips>},
    {TriggerType::SetBaseShipAttackTimer, make<SetBaseShipAttackTimer>},
    {TriggerType::ForceBaseAiShipAttack, make<ForceBaseAIShipAttack>},
    {TriggerType::SetBaseCrew, make<SetBaseCrew>},
    {TriggerType::DestroyOutOfSectorBases, make<DestroyOutOfSectorBases>},
    {TriggerType::ToggleBaseDockLights, make<ToggleBaseDockLights>},
    {TriggerType::ClearGateSpawn, make<ClearGateSpawn>},
    {TriggerType::CommandShipUpgradeUnlock, make<ShipActiveUpgradeHandlerUpgradeUnlock>},
    {TriggerType::CommandShipUpgradeUnhide, make<ShipActiveUpgradeHandlerUpgradeUnhide>},
    {TriggerType::CommandShipUpgradeMaxLevel, make<ShipActiveUpgradeHandlerUpgradeMaxLevel>},
    {TriggerType::CommandShipHideAllUpgrades, make<ShipActiveUpgradeHandlerHideAllUpgrades>},
    {TriggerType::CommandShipTutorialUpgrade, make<ShipActiveUpgradeHandlerTutorialUpgrade>},
    {TriggerType::SetAsCommandShip, make<SetAsShipActiveUpgradeHandler>},
    {TriggerType::DropAllCarried, make<DropAllCarried>},
    {TriggerType::PrepShipInGate, make<PrepShipInGate>},
    {TriggerType::SpawnAreaOfEffect, make<TriggerAreaOfEffect>},
    {TriggerType::UnlockResearch, make<UnlockResearchTrigger>},
    {TriggerType::AlterGravity, make<AlterGravityTrigger>},
    {TriggerType::SpawnGravityObject, make<GravityObjectTrigger>},
    {TriggerType::DestroyAttachedTo, make<DestroyAttachedToTrigger>},
    {TriggerType::GameOver, make<GameOverTrigger>},
    {TriggerType::HealObject, make<HealObjectTrigger>},
    {TriggerType::PlaceInGravityDrive, make<PlaceInGravityDriveTrigger>},
    {TriggerType::DestroyDockObject, make<DestroyDockObjectTrigger>},
    {TriggerType::CreateDockObject, make<CreateDockObjectTrigger>},
    {TriggerType::AddToShipBuildList, make<AddToShipBuildListTrigger>},
    {TriggerType::SetShipTargetPriorityList, make<SetShipTargetPiroirtyListTrigger>},
    {TriggerType::CreateFormation, make<CreateFormationTrigger>},
    {TriggerType::DisbandAllFormations, make<DisbandAllFormationsTrigger>},
    {TriggerType::ForceFormationPosition, make<ForceFormationPositionsTrigger>},
    {TriggerType::BackToMainMenu, make<BackToMainMenuTrigger>},
    {TriggerType::NextTutorialTrigger, make<NextTutorialTrigger>},
    {TriggerType::MultiplyObjectMass, make<MultiplyObjectMassTrigger>},
    {TriggerType::DestroyNearbyObjects, make<DestroyNearbyObjectsTrigger>},
    {TriggerType::ReloadWeapons, make<ReloadWeaponsTrigger>},
    {TriggerType::AlterWeaponDamage, make<AlterWeaponTrigger>},
    {TriggerType::ChangeShipModeBackground, make<ChangeShipModeBackgroundTrigger>},
    {TriggerType::PreLoadAssets, make<PreLoadAssetsTrigger>},
    {TriggerType::CreateEnemyObject, make<CreateEnemyObjectTrigger>},
    {TriggerType::ChangeHostileActFactionScore, make<ChangeHostileActFactionScoreTrigger>},
    {TriggerType::ToggleCommsOverride, make<ToggleCommsOverrideTrigger>},
    {TriggerType::ToggleShipSwitch, make<ToggleShipSwitchTrigger>},
    {TriggerType::ToggleTactical, make<ToggleTacticalTrigger>},
    {TriggerType::ToggleOverworld, make<ToggleOverworldTrigger>},
    {TriggerType::NextMission, make<NextMissionTrigger>},
    {TriggerType::CreateTutorialListener, make<CreateTutorialListenerTrigger>},
};

// Searches from the top and stops at the first match, so the order of the table does not affect
// the result as long as each type occurs once; a second entry for the same type would never be
// reached. TriggerType::NamedShip, for instance, passes NamedPlatform and UnnamedShip and stops at
// the third entry.
Maker makerOf(TriggerType type)
{
    for (const Entry& entry : makers)
        if (entry.type == type)
            return entry.maker;
    // A type without an entry is an ordinary result here, which createTrigger passes on as "no
    // trigger".
    return nullptr;
}

} // namespace

// Callers have to check for null before using the result. The element is consumed in part:
// constructors that read name lists take those children out, so building a second trigger from the
// same element would give it empty lists. Trigger copies the world reference and the music pointer
// out of the context, so its base part does not depend on the context object itself staying alive.
std::unique_ptr<Trigger> createTrigger(XmlNode& element, const TriggerContext& context)
{
    const XmlNode* typeElement = findChild(&element, "triggerType");
    // Checked first because the text is read from this node next.
    if (!typeElement)
        return nullptr;
    // The cast does not check that the code belongs to a named enumerator. That does no harm here,
    // because the type is only compared with the table entries, and a code that matches none of
    // them yields no maker.
    const TriggerType type = static_cast<TriggerType>(triggerTypeFromText(readXmlString(typeElement)));
    const Maker maker = makerOf(type);
    // The kind's constructor runs inside this call and does the reading of the settings; nothing
    // is carried out until execute is called. The null test has to stay, since calling a null
    // function pointer is undefined.
    return maker ? maker(element, context) : nullptr;
}
