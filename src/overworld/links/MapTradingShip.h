#pragma once
// A map ship as the docked market trades with it: its name and class, the hold it carries and the pod
// docks of its definition. It lives no longer than the ship.
#include "game/DockedMapLink.h"

class ShipOverworldObject;

class MapTradingShip final : public TradingShip
{
public:
    explicit MapTradingShip(ShipOverworldObject& ship) : ship(ship) {}

    ShipOverworldObject& mapShip() const { return ship; }

    std::string displayName() const override;
    const Ship_LibraryObject* definition() const override;
    std::string classText() const override;
    std::vector<CargoPodTerms> cargo() const override;
    int cargoPodDocks() const override;
    bool isPlayerSide() const override;
    bool isHiredByPlayer() const override;
    int hirePrice() const override;
    void addCargoPod(const CargoPodTerms& pod) override;
    bool removeCargoPod(Commodity commodity) override;

private:
    ShipOverworldObject& ship;
};
