#include "FakeInput.h"
#include "support/FuzzHarness.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include "framework/XmlDocument.h"
#include "frontend/CommonCommands.h"
#include "frontend/ShipModeCommands.h"
#include "frontend/TacticalModeCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace {

// Every field a key map keeps, one binding a line, so two loads of a set can be compared whole. The file holds
// the direction only of an axis and the index only of a slider or hat; elsewhere they mean nothing.
std::string bindingsOf(const MappedCommandCommon& set)
{
    std::ostringstream out;
    for (const BindingList* list : {&set.buffered, &set.unbuffered}) {
        for (const auto& b : *list) {
            const int type = b->joystickInputType;
            out << b->name << ' ' << b->keyID << ' ' << b->modifierID << ' ' << b->mouseButton << ' '
                << b->joystickInput << ' ' << type << ' ' << b->deviceID;
            if (type == JoystickAxis)
                out << " positive " << b->bPositive;
            if (type == JoystickSlider || type == JoystickPov)
                out << " index " << b->index;
            out << '\n';
        }
    }
    return out.str();
}

// Moves every binding of the set to other inputs of each kind, so the written file has a line for each.
void changeEverything(MappedCommandCommon& set)
{
    int step = 0;
    for (BindingList* list : {&set.buffered, &set.unbuffered}) {
        for (auto& b : *list) {
            b->keyID = 2 + step % 80;
            b->modifierID = step % 4 == 0 ? BindingValue::shift : BindingValue::noModifier;
            b->mouseButton = step % 3 == 0 ? OIS::MB_Middle : BindingValue::noMouseButton;
            b->joystickInput = step % 8;
            b->joystickInputType = step % 4;
            b->bPositive = step % 2 == 0;
            b->deviceID = step % 3;
            b->index = step % 4;
            b->changed = true;
            ++step;
        }
    }
    set.writeKeyMap();
}

struct KeyMapCase
{
    const char* file;
    std::function<std::unique_ptr<MappedCommandCommon>(const InputDevices&)> make;
};

template <class Set>
std::unique_ptr<MappedCommandCommon> makeSet(const InputDevices& devices)
{
    return std::make_unique<Set>(devices);
}

// A key map is a file the player may edit by hand. Whatever it holds, either it is refused with an error naming
// it (text that does not parse), or the set that reads it comes up, names each binding on the control-mapping
// screen, answers lookups, and what it writes back reads in as the same bindings, so a bad file never changes the
// player's keys a second time on the next start.
class KeyMapFuzz : public ::testing::TestWithParam<KeyMapCase>
{
protected:
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    FakeDevices input;
};

TEST_P(KeyMapFuzz, MutatedKeyMapsLoadAndWriteBackTheSameBindings)
{
    const KeyMapCase& keyMap = GetParam();
    const std::string path = std::string("Config/") + keyMap.file;
    changeEverything(*keyMap.make(input.devices()));

    fuzz::Run run;
    run.name = keyMap.file;
    run.seeds = {folder.read(path)};
    fuzz::Mutator mutator(run.seeds, 31);
    run.inputs = fuzz::inputCount() / 4;
    const auto failures = fuzz::runAll(run, mutator, [&](const std::string& text) {
        folder.write(path, text);
        std::string written;
        {
            // The sets are one of a kind each: the first goes before the second reads the file it wrote.
            std::unique_ptr<MappedCommandCommon> loaded;
            try {
                loaded = keyMap.make(input.devices());
            } catch (const XmlParseError& error) {
                if (std::string(error.what()).find(keyMap.file) == std::string::npos)
                    fuzz::fail(std::string("the refusal does not name the file: ") + error.what());
                return;
            }
            for (BindingList* list : {&loaded->buffered, &loaded->unbuffered}) {
                for (auto& b : *list) {
                    loaded->getBindingKeyText(*b);
                    b->changed = true;
                }
            }
            loaded->findCommandByKeys(OIS::KC_A, BindingValue::noModifier);
            loaded->findCommand(3, MappedCommandCommon::axisMax, JoystickAxis, 1, 0, true);
            loaded->getHeldCommands();
            loaded->collectHeldCommands(true);
            loaded->writeKeyMap();
            written = bindingsOf(*loaded);
        }
        if (bindingsOf(*keyMap.make(input.devices())) != written)
            fuzz::fail("the written key map reads back as other bindings");
    });
    EXPECT_TRUE(failures.empty()) << fuzz::report(failures);
}

INSTANTIATE_TEST_SUITE_P(EverySet, KeyMapFuzz,
                         ::testing::Values(KeyMapCase{"commonKeyMap.xml", makeSet<CommonCommands>},
                                           KeyMapCase{"shipKeyMap.xml", makeSet<ShipModeCommands>},
                                           KeyMapCase{"tacticalKeyMap.xml", makeSet<TacticalModeCommands>}),
                         [](const auto& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find("KeyMap"));
                         });

} // namespace
