/*
 * Turns one mission XML element into an objective object. create() reads the type word, looks it
 * up in the mission name table and switches on the result; the chosen case passes the manager, and
 * as a rule the element too, to the constructor of the matching class. The caller owns the object
 * it gets back and has to expect a null pointer. Nothing is kept between calls, so elements can be
 * handed over in whatever order the mission lists them.
 */
#include "missions/ObjectiveFactory.h"

#include "framework/NameTablesMissions.h"
#include "missions/AwayFromPositionObjective.h"
#include "missions/BaseAttackObjective.h"
#include "missions/BuildObjective.h"
#include "missions/CaptureObjective.h"
#include "missions/CheckRewardExistsObjective.h"
#include "missions/CollisionWithTypeObjective.h"
#include "missions/CommsWithObjectObjective.h"
#include "missions/DamageObjective.h"
#include "missions/DestroyFactionShipsObjective.h"
#include "missions/DestroyTargetObjective.h"
#include "missions/FactionKillCountObjective.h"
#include "missions/GateDeActivatedObjective.h"
#include "missions/GoToObjectObjective.h"
#include "missions/GoToPositionObjective.h"
#include "missions/KeyListenerObjective.h"
#include "missions/MessageObjective.h"
#include "missions/NewNamedObject.h"
#include "missions/ObjectCheckExistsObjective.h"
#include "missions/PickUpObjective.h"
#include "missions/PlayerCommandObjective.h"
#include "missions/ShipClassGateTravel.h"
#include "missions/TimeObjective.h"
#include "missions/UpgradeObjective.h"

namespace {

// T must derive publicly from Objective, or the std::unique_ptr<T> would not convert to the return
// type, and it must be constructible from the manager and the element alone. Further constructor
// parameters need defaults: RepairObjective is built here with two arguments, so its type stays
// ObjectiveType::Repair.
template <class T>
std::unique_ptr<Objective> make(ScriptedMissionManager& manager, XmlNode* element)
{
    return std::make_unique<T>(manager, element);
}

} // namespace

std::unique_ptr<Objective> ObjectiveFactory::create(ScriptedMissionManager& manager, XmlNode* element)
{
    const XmlNode* typeElement = findChild(element, "objectiveType");
    if (!typeElement)
        return nullptr;
    // The table result is cast without a range check, so a value that matches no enumerator passes
    // the cases by and reaches the return at the end. There is no default label, which lets a
    // compiler warn when a new ObjectiveType has no case here.
    switch (static_cast<ObjectiveType>(objectiveTypeFromText(readXmlString(typeElement)))) {
    case ObjectiveType::DestroyTarget:
        return make<DestroyTargetObjective>(manager, element);
    case ObjectiveType::DestroyFaction:
        return make<DestroyFactionObjective>(manager, element);
    case ObjectiveType::DestroyFactionShips:
        return make<DestroyFactionShipsObjective>(manager, element);
    case ObjectiveType::GoToPosition:
        return make<GoToPositionObjective>(manager, element);
    case ObjectiveType::GoToObject:
        return make<GoToObjectObjective>(manager, element);
    case ObjectiveType::AwayFromPosition:
        return make<AwayFromPositionObjective>(manager, element);
    case ObjectiveType::Key:
        return make<KeyListenerObjective>(manager, element);
    case ObjectiveType::Build:
        return make<BuildObjective>(manager, element);
    case ObjectiveType::Upgrade:
        return make<UpgradeObjective>(manager, element);
    case ObjectiveType::Capture:
        return make<CaptureObjective>(manager, element);
    case ObjectiveType::PickUp:
        return make<PickUpObjective>(manager, element);
    case ObjectiveType::Time:
        return make<TimeObjective>(manager, element);
    // MessageObjective is constructed from the manager alone, so it cannot go through make(),
    // which passes the element as well.
    case ObjectiveType::Message:
        return std::make_unique<MessageObjective>(manager);
    case ObjectiveType::PlayerCommand:
        return make<PlayerCommandObjective>(manager, element);
    case ObjectiveType::Repair:
        return make<RepairObjective>(manager, element);
    case ObjectiveType::Damage:
        return make<DamageObjective>(manager, element);
    case ObjectiveType::NewNamedObject:
        return make<NewNamedObject>(manager, element);
    case ObjectiveType::BaseAttack:
        return make<BaseAttackObjective>(manager, element);
    case ObjectiveType::GateActivated:
        return make<GateActivatedObjective>(manager, element);
    case ObjectiveType::GateDeactivated:
        return make<GateDeActivatedObjective>(manager, element);
    case ObjectiveType::CollisionWithType:
        return make<CollisionWithTypeObjective>(manager, element);
    case ObjectiveType::FactionKillCount:
        return make<FactionKillCountObjective>(manager, element);
    case ObjectiveType::ShipClassGateTravel:
        return make<ShipClassGateTravel>(manager, element);
    case ObjectiveType::ObjectCheckExists:
        return make<ObjectCheckExistsObjective>(manager, element);
    case ObjectiveType::CheckRewardExists:
        return make<CheckRewardExistsObjective>(manager, element);
    case ObjectiveType::CommsTarget:
        return make<CommsWithObjectObjective>(manager, element);
    // Listed by name because the switch has no default. A class for one of these types needs its
    // own case that returns make() of it.
    case ObjectiveType::AwayFromObject:
    case ObjectiveType::Escort:
    case ObjectiveType::None:
        return nullptr;
    }
    // Reached by a value without a case label; running off the end of a non-void function would be
    // undefined.
    return nullptr;
}
