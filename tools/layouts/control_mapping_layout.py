#!/usr/bin/env python3
"""Writes content/Media/GUI/layouts/ControlMapping.layout from the default binding tables of the
three command sets (src/frontend/*Commands.cpp): one row per command with buttons, in the tab the
table names, with its key, mouse and joystick binding buttons under the names the table gives.
Run from the repository root after changing a table: python3 tools/layouts/control_mapping_layout.py"""
import re
from collections import OrderedDict

SETS = [("Common", "src/frontend/CommonCommands.cpp"), ("Ship", "src/frontend/ShipModeCommands.cpp"),
        ("Tactical", "src/frontend/TacticalModeCommands.cpp")]
ROW = re.compile(r"\{(\d+),\s*(?:true|false),([^{}]*)\}")
ROWS_PER_COLUMN = 13


def rows(path):
    found = []
    for match in ROW.finditer(open(path).read()):
        fields = [f.strip() for f in match.group(2).split(",")]
        names = [None if f == "nullptr" else f.strip('"') for f in fields[-4:]]
        if names[0]:
            found.append(names)
    return found


# Captions that say what the command does where the button names alone would not (the button names stay, the
# key map reads them), by command set and the row's first button.
CAPTIONS = {
    "Common": {
        "btnTacticalKey": "Tactical Mode",
        "btnTacticalModeToggleKey": "Tactical View Switch",
        "btnSwitchGuiKey": "Ship Switch Panel",
        "btnCommandShipKey": "Fly Command Ship",
    },
    "Ship": {
        "btnClickSelectKey": "Select by Click",
        "btnOrbitMouseToggle": "Orbit Camera (hold)",
        "btnGravityAnchorKey": "Next Hop",
        "btnCockpitKey": "Cockpit View",
        "btnChaseKey": "Chase View",
        "btnOrbitKey": "Orbit View",
        "btnTurretKey": "Turret View",
        "btnCommandKey": "Command View",
        "btnEnableMouseGUIKey": "Mouse Pointer On/Off",
        "btnEnableMouseLookToTurnKey": "Mouse Look to Turn",
        "btnGSpeedKey": "Engage Speed Drive",
        "btnInitializeKey": "Engage Gravity Drive",
        "btnThrusterGoToKey": "Thrust To",
        "btnForewardKey": "Thrust Forward",
        "btnBackKey": "Thrust Back",
        "btnRightKey": "Thrust Right",
        "btnLeftKey": "Thrust Left",
        "btnUpKey": "Thrust Up",
        "btnDownKey": "Thrust Down",
        "btnPrimaryKey": "Fire Primary",
        "btnSecondaryKey": "Fire Secondary",
    },
    "Tactical": {
        "btnOrbitKey": "Orbit Camera (hold)",
        "btnFactionHighlightKey": "Highlight Sides",
        "btnToggleGuiKey": "Toggle HUD",
        "btnCommandShipKey": "Select Command Ship",
        "btnSwitchAndExitKey": "Fly This Ship",
        "btnCamFocusKey": "Camera Follow",
        "btnForewardKey": "Camera Forward",
        "btnBackKey": "Camera Back",
        "btnUpKey": "Camera Up",
        "btnDownKey": "Camera Down",
        "btnRightKey": "Camera Right",
        "btnLeftKey": "Camera Left",
    },
}


def label(set_name, names):
    name = next(n for n in names[1:] if n)
    if name in CAPTIONS[set_name]:
        return CAPTIONS[set_name][name]
    name = re.sub(r"^btn|(Key|Mouse|Joy|MouseToggle)$", "", name)
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z]|[0-9])", " ", name)


def area(x0, y0, x1, y1):
    return f'<Property name="Area" value="{{{{{x0:.4f},0}},{{{y0:.4f},0}},{{{x1:.4f},0}},{{{y1:.4f},0}}}}" />'


# A window's lines, indented relative to the window itself; the parent indents them once more. The properties
# come before the children: a tab control sizes each tab's button as the page is added, with the font it has then.
def window(kind, name, body, **props):
    lines = [f'<Window type="{kind}" name="{name}">']
    lines += [f'    <Property name="{k}" value="{v}" />' for k, v in props.items()]
    lines += [f"    {line}" for line in body]
    lines.append("</Window>")
    return lines


def tab_page(set_name, tab, entries, presets):
    body = [area(0, 0, 1, 1)]
    columns = (len(entries) + ROWS_PER_COLUMN - 1) // ROWS_PER_COLUMN
    width = 1.0 / max(columns, 1)
    height = 0.95 / ROWS_PER_COLUMN
    for i, names in enumerate(entries):
        x = (i // ROWS_PER_COLUMN) * width
        y = 0.02 + (i % ROWS_PER_COLUMN) * height
        body += window("ewkGUI/Label", "lbl" + (names[1] or names[2] or names[3]), [area(x + 0.01, y, x + width * 0.4, y + height * 0.9)], Text=label(set_name, names), Font="Exo-SemiBold-8", HorzFormatting="LeftAligned")
        for j, button in enumerate(names[1:]):
            if button:
                x0 = x + width * (0.41 + 0.195 * j)
                body += window("ewkGUI/Button", button, [area(x0, y, x0 + width * 0.19, y + height * 0.9)],
                               Font="Exo-SemiBold-8")
    # The preset buttons stay hidden until presets exist.
    if presets and tab == "General":
        for k, preset in enumerate(["btnJoystickPreset", "btnXbox360Preset"]):
            body += window("ewkGUI/Button", preset, [area(0.6 + 0.2 * k, 0.9, 0.78 + 0.2 * k, 0.97)],
                           Text="Preset", Visible="false")
    return window("DefaultWindow", tab, body, Text=tab)


def main():
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- Written by tools/layouts/control_mapping_layout.py. -->",
           '<GUILayout version="4">']
    sets = []
    for set_name, path in SETS:
        tabs = OrderedDict()
        for names in rows(path):
            tabs.setdefault(names[0], []).append(names)
        pages = []
        for tab, entries in tabs.items():
            pages += tab_page(set_name, tab, entries, set_name == "Common")
        inner = window("ewkGUI/TabControl", "Tab", [area(0, 0, 1, 1)] + pages, TabHeight="{0,24}",
                       Font="Exo-SemiBold-10")
        sets += window("DefaultWindow", set_name, [area(0, 0, 1, 1)] + inner, Text=set_name)
    tab = window("ewkGUI/TabControl", "Tab", [area(0, 0, 1, 1)] + sets, TabHeight="{0,28}", Font="Exo-SemiBold-12")
    main_window = window("DefaultWindow", "Main", [area(0.04, 0.1, 0.96, 0.86)] + tab)
    frame = window("ewkGUI/FrameWindow", "Frame", [area(0.02, 0.03, 0.98, 0.97)], Text="Controls",
                   Font="Exo-SemiBold-12", CloseButtonEnabled="false", SizingEnabled="false",
                   DragMovingEnabled="false", MousePassThroughEnabled="true")
    info = window("ewkGUI/Label", "txtGeneralInfo", [area(0.05, 0.87, 0.5, 0.92)], Font="Exo-SemiBold-10",
                  HorzFormatting="LeftAligned")
    options = window("DefaultWindow", "Options", [area(0.05, 0.92, 0.5, 0.96)] +
                     window("ewkGUI/Checkbox", "chkOverrideOnConflict", [area(0, 0, 1, 1)],
                            Text="Clear conflicting bindings", Font="Exo-SemiBold-10"))
    buttons = (window("ewkGUI/Button", "btnDefault", [area(0.62, 0.88, 0.78, 0.95)], Text="Default",
                      Font="Exo-SemiBold-12") +
               window("ewkGUI/Button", "btnClose", [area(0.8, 0.88, 0.96, 0.95)], Text="Back",
                      Font="Exo-SemiBold-12"))
    root = window("DefaultWindow", "ControlMapping", [area(0, 0, 1, 1)] + frame + main_window + info + options + buttons,
                  MousePassThroughEnabled="true")
    out += [f"    {line}" for line in root]
    out.append("</GUILayout>")
    with open("content/Media/GUI/layouts/ControlMapping.layout", "w") as layout:
        layout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
