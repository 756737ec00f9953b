/*
 * Builds the hover text in stages and returns early as soon as the later stages do not apply.
 */
#include "overworld/screens/MapHoverText.h"

#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

std::string MapHoverText::compose(MapOverworldObject& object, const ShipOverworldObject* orderedShip)
{
    std::string text;
    // Nothing is put between the info lines, so each must bring its own line break.
    for (const std::string& line : object.getInfoLines())
        text += line;
    if (!orderedShip || orderedShip == &object)
        return text;
    const std::string order = orderedShip->getOrderText(object);
    if (!order.empty())
        text += "\nCommand >> " + order + "\n";
    if (object.getKind() != MapObjectKind::Base)
        return text;
    // The kind check above is what allows this cast.
    const std::vector<std::string> offers = static_cast<BaseOverworldObject&>(object).buildSellLines(*orderedShip);
    if (!offers.empty())
        text += "\n";
    for (const std::string& line : offers)
        text += line + "\n";
    return text;
}
