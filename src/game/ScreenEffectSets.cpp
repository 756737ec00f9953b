#include "game/ScreenEffectSets.h"

#include <iterator>

#include "frontend/Options.h"
#include "view/ScreenEffectManager.h"

namespace {

// An effect of a view is off, on, or on exactly when its setting is.
enum class Use { Off, On, Setting };

// The look is the look style with ambient occlusion and general glow.
struct EffectRow
{
    EffectView view;
    Use look;
    Use speed;
    Use hitDistortion;
    Use gamma;
    Use tacticalFirst;
    Use edgeDarkenBlurr;
    Use tacticalEdgeGlow;
    Use tacticalLast;
};

constexpr Use O = Use::Off;
constexpr Use I = Use::On;
constexpr Use S = Use::Setting;

// The ship-scene tactical view goes on showing the ship's set; the tactical scene drops the ship look for its
// own compositors. A cutscene keeps the look without the rush of speed; the docked mode and the map's object
// details show the look and gamma only.
constexpr EffectRow rows[] = {
    //                             look speed hit gamma tacFirst blur tacGlow tacLast
    {EffectView::Ship, S, S, S, S, O, O, O, O},
    {EffectView::ShipSceneTactical, S, S, S, S, O, O, O, O},
    {EffectView::OwnSceneTactical, O, O, S, O, I, S, S, I},
    {EffectView::Map, O, O, O, O, O, O, O, O},
    {EffectView::Docked, S, O, O, S, O, O, O, O},
    {EffectView::Cutscene, S, O, S, S, O, O, O, O},
    {EffectView::Details, S, O, O, S, O, O, O, O},
};

bool isOn(Use use, bool setting)
{
    return use == Use::On || (use == Use::Setting && setting);
}

void switchEffect(ScreenEffectManager& effects, bool on, void (ScreenEffectManager::*enable)(),
                  void (ScreenEffectManager::*disable)())
{
    (effects.*(on ? enable : disable))();
}

} // namespace

void ScreenEffectSets::apply(ScreenEffectManager& effects, const Options& options, EffectView view)
{
    const EffectRow* row = std::begin(rows);
    while (row != std::end(rows) && row->view != view)
        ++row;
    if (row == std::end(rows))
        return;
    using M = ScreenEffectManager;
    const bool look = isOn(row->look, true);
    effects.setLookStyle(look ? options.shipModeVisualType : 0);
    switchEffect(effects, look && options.bShipModeSSAO, &M::enableSSAO, &M::disableSSAO);
    switchEffect(effects, isOn(row->speed, options.bShipModeSpeedEffect), &M::enableSpeed, &M::disableSpeed);
    switchEffect(effects, look && options.bShipModeGeneralGlow, &M::enableGlowGeneral, &M::disableGlowGeneral);
    switchEffect(effects, isOn(row->hitDistortion, options.bShipActiveUpgradeHandlerHit), &M::enableHitDistortion,
                 &M::disableHitDistortion);
    if (isOn(row->gamma, true))
        effects.setGamma(options.gammaCorrection);
    else
        effects.disableGammaCorrection();
    switchEffect(effects, isOn(row->tacticalFirst, true), &M::enableTacticalFirst, &M::disableTacticalFirst);
    switchEffect(effects, isOn(row->edgeDarkenBlurr, options.bTacEdgeBlurr), &M::enableEdgeDarkenBlurr,
                 &M::disableEdgeDarkenBlurr);
    switchEffect(effects, isOn(row->tacticalEdgeGlow, options.bTacGlow), &M::enableTacticalEdgeGlow,
                 &M::disableTacticalEdgeGlow);
    switchEffect(effects, isOn(row->tacticalLast, true), &M::enableTacticalLast, &M::disableTacticalLast);
}
