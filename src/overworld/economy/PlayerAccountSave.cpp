// PlayerAccount: its keys in the player's save element.
#include "overworld/economy/PlayerAccount.h"

#include "framework/XmlWrite.h"

#include <algorithm>

void PlayerAccount::writeXml(std::ostream& out, int level) const
{
    const auto at = static_cast<unsigned>(level);
    // Only a withdrawn permit is written, since readXml leaves a permit without a key at its
    // current value, which is granted in a new account.
    if (!shipChangePermitted)
        writeXmlBool(out, "bShipChangePermitted", false, at);
    if (!tacticalModePermitted)
        writeXmlBool(out, "bTacticalModePermitted", false, at);
    writeXmlInt(out, "credits", credits, at);
    writeXmlInt(out, "totalCreditsMade", totalCreditsMade, at);
    writeXmlInt(out, "pirateReputation", pirateReputation, at);
}

void PlayerAccount::writeWantedXml(std::ostream& out, int level) const
{
    const auto at = static_cast<unsigned>(level);
    if (!isWanted())
        return;
    // The timer is above 0 here, so a loaded value makes the player wanted again.
    writeXmlReal(out, "wantedTimer", wantedTimer, at);
    if (wantedLevel > 0)
        writeXmlInt(out, "wantedLevel", wantedLevel, at);
}

void PlayerAccount::readXml(const XmlNode* element)
{
    // Set directly and not through addCredits, so loading neither depends on the simulator nor
    // raises the earnings or the statistic.
    credits = readChildXmlInt(element, "credits");
    totalCreditsMade = readChildXmlInt(element, "totalCreditsMade");
    pirateReputation = readChildXmlInt(element, "pirateReputation");
    if (const XmlNode* child = findChild(element, "bShipChangePermitted"))
        shipChangePermitted = readXmlBool(child);
    if (const XmlNode* child = findChild(element, "bTacticalModePermitted"))
        tacticalModePermitted = readXmlBool(child);
    if (const XmlNode* child = findChild(element, "wantedTimer"))
        wantedTimer = std::min(readXmlReal(child), maxWantedTime); // a hand-edited save keeps the cap
    // Without a running timer a loaded level does not last: the next updateWantedTimer sets it
    // back to 0.
    if (const XmlNode* child = findChild(element, "wantedLevel"))
        wantedLevel = readXmlInt(child);
}
