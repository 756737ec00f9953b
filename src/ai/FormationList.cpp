#include "ai/FormationList.h"

#include "ai/Formation.h"
#include "ships/Ship.h"

#include <algorithm>

FormationList::FormationList() = default;
FormationList::~FormationList() = default;

void FormationList::update(float seconds)
{
    ++updates;
    formations.erase(std::remove_if(formations.begin(), formations.end(),
                                    [](const std::unique_ptr<Formation>& f) { return f->isMarkedForDisband(); }),
                     formations.end());
    for (const auto& formation : formations)
        formation->update(seconds);
}

Formation* FormationList::createFormation(Ship* lead, int formationType)
{
    formations.push_back(std::make_unique<Formation>(lead, formationType));
    return formations.back().get();
}

void FormationList::onObjectRemoved(PhysicalObject* object)
{
    if (object->getObjectType() == ObjectType::Ship)
        onShipDestroyed(static_cast<Ship*>(object));
}

void FormationList::onShipDestroyed(Ship* ship)
{
    for (const auto& formation : formations)
        formation->removeShip(ship);
}

void FormationList::deleteAll()
{
    formations.clear();
}
