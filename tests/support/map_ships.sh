# Helpers for end-to-end tests on the strategic map (sourced after run_copy.sh; they press keys in $window and read
# the game's log, OgreLogfile.log, in the run copy).

# quiet_bases MAP_FILE: every base of the map file keeps its ships in for a day of map time (its two ship timers
# start at 86400 s), so that the map's ships change only by what the test does.
quiet_bases() {
  local timers='     <basePrimaryShipTimer attr1="86400"/>\n     <baseSecondaryShipTimer attr1="86400"/>'
  sed -i -e "s|^</base_Object>|$timers\n</base_Object>|" "$1"
}

# only_player_ship: filters a map file, leaving out every top-level ship but the player's (the one with "bPlayer"),
# so that the map's own ships (patrols that hunt pirates, couriers that fly home) stay out of a test's way.
only_player_ship() {
  awk '/^<ship_Object>/ { held = $0 "\n"; holding = 1; player = 0; next }
       holding { held = held $0 "\n"; if (/^     <bPlayer attr1="1"\/>/) player = 1 }
       holding && /^<\/ship_Object>/ { if (player) printf "%s", held; holding = 0; next }
       !holding { print }'
}

# quick_save: the quick-save key on the map; prints the save file once the game has logged the save.
quick_save() {
  local saves i
  saves=$(grep -cF "Overworld: saved, " OgreLogfile.log)
  xdotool key --window "$window" F8
  for ((i = 0; i < 100; i++)); do
    if (($(grep -cF "Overworld: saved, " OgreLogfile.log) > saves)); then
      ls -t Save/*.sav1 | head -1
      return 0
    fi
    sleep 0.1
  done
  echo "the quick save did not save the map" >&2
  return 1
}

# saved_other_ships: the count of other ships in the last save's log line.
saved_other_ships() {
  grep -F "Overworld: saved, " OgreLogfile.log | tail -1 | sed -E 's/.* ([0-9]+) other ships$/\1/'
}

# map_ship_names SAVE: the names of the map's ships in a save (the first name in each top-level ship element),
# sorted, one a line.
map_ship_names() {
  awk '/^<ship_Object>/ { open = 1; next }
       open && /^     <name attr1="/ { sub(/^     <name attr1="/, ""); sub(/"\/>.*$/, ""); print; open = 0 }' "$1" |
    sort
}

# settled_ship_names: quick-saves every 2 s until two saves in a row hold the same ships (the map's own ships that
# fly home have arrived); prints those names. Fails when the ships do not settle within a minute.
settled_ship_names() {
  local before after try
  before=$(map_ship_names "$(quick_save)") || return 1
  for ((try = 0; try < 30; try++)); do
    sleep 2
    after=$(map_ship_names "$(quick_save)") || return 1
    if [[ "$after" == "$before" ]]; then
      echo "$after"
      return 0
    fi
    before=$after
  done
  echo "the map's ships did not settle" >&2
  return 1
}

# docked_at BASE X Z [OBJECT_ID DISPLAY_NAME]: replaces the start map (a link into the run folder, so never written
# through) with one whose player's ship is docked in the base named BASE and stands at it (X 0 Z), flying the hull
# OBJECT_ID under DISPLAY_NAME when given. Needs $run_dir.
docked_at() {
  local start_map=Data/MainGame/00-overworld.xml
  python3 - "$run_dir/$start_map" "$@" > start.xml <<'PY'
import re, sys
text = open(sys.argv[1]).read()
base, x, z = sys.argv[2:5]
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S).group(0)
docked = player
if len(sys.argv) > 6:
    docked = re.sub(r'<objectID attr1="[^"]*"/>', '<objectID attr1="%s"/>' % sys.argv[5], docked, count=1)
    docked = re.sub(r'<displayName attr1="[^"]*"/>', '<displayName attr1="%s"/>' % sys.argv[6], docked, count=1)
docked = re.sub(r'<position [^>]*/>', '<position x="%s" y="0" z="%s"/>' % (x, z), docked, count=1)
docked = docked.replace("</ship_Object>", '     <dockedBase attr1="%s"/>\n</ship_Object>' % base)
sys.stdout.write(text.replace(player, docked))
PY
  rm -f "$start_map" && mv start.xml "$start_map"
  grep -qF "<dockedBase attr1=\"$1\"/>" "$start_map" || fail "the start map was not changed"
}

# docked_at_fort [OBJECT_ID DISPLAY_NAME]: docked_at the military base Fort Halden (1200 0 300).
docked_at_fort() { docked_at "Fort Halden" 1200 300 "$@"; }

# held_mission_value SAVE TYPE KEY: the value of KEY in the generated mission of TYPE (its key text) that the
# player's ship element of the save holds; empty when it holds none.
held_mission_value() {
  python3 - "$@" <<'PY'
import re, sys
text, kind, key = open(sys.argv[1]).read(), sys.argv[2], sys.argv[3]
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S)
mission = player and re.search(r'<missionType attr1="%s"/>(?:(?!</generatedMission>).)*<%s attr1="([^"]*)"/>'
                               % (re.escape(kind), re.escape(key)), player.group(0), re.S)
print(mission.group(1) if mission else "")
PY
}

# order_map_ship U V [TARGET]: a right click on the point (shares of the window) and a left click, which send the map
# ship there or, on the object TARGET (its display name), onto it; waits until the ship stops, or until the map builds
# space, which it does once the ship comes within the arrival distance of a place or of a wreck it holds a mission for.
# On a loaded machine a click may come in the frame of the pointer's motion and be lost: clicks that give no order are
# made again. A right click that lands on another map ship orders the player's onto it instead, to follow it: then
# the clicks are made again a little lower, clear of it. Sets $clicked_v to the height clicked last.
order_map_ship() {
  local u=$1 target=${3:-} onto orders stops builds try
  clicked_v=$2
  for ((try = 0; try < 6; try++)); do
    onto=$(logged "Overworld: ordered onto ")
    orders=$(logged "Overworld: player ship ordered to ")
    stops=$(logged "Overworld: player ship stopped at")
    builds=$(logged "Overworld: encounter built at ")
    click_at "$u" "$clicked_v" 3
    click_at "$u" "$clicked_v" 1
    if ! wait_until 10 ordered_since "$onto" "$orders"; then
      kill -0 "$game" 2>/dev/null || fail "the game ended on the map"
      echo "the clicks at $u $clicked_v gave the map ship no order: again" >&2
      continue
    fi
    if (($(logged "Overworld: ordered onto ") == onto)) || [[ $(last_logged "Overworld: ordered onto ") == "$target" ]]; then
      wait_until 120 stopped_since "$stops" "$builds" || fail "the map ship did not fly to $u $clicked_v"
      return 0
    fi
    echo "the click at $u $clicked_v ordered the ship onto $(last_logged "Overworld: ordered onto "): lower" >&2
    clicked_v=$(awk -v v="$clicked_v" 'BEGIN { printf "%.4f", v + 0.03 }')
  done
  fail "no click near $u $2 ordered the map ship there"
}

# ordered_since ONTO ORDERS: whether the log holds an order onto an object or to a point beyond those counts.
ordered_since() { (($(logged "Overworld: ordered onto ") > $1 || $(logged "Overworld: player ship ordered to ") > $2)); }
# stopped_since STOPS BUILDS: whether the log holds a stop of the map ship, or space built, beyond those counts.
stopped_since() {
  (($(logged "Overworld: player ship stopped at") > $1 || $(logged "Overworld: encounter built at ") > $2))
}

# in_settled_view OBJECT: where the map's last settled view showed the object ("base NAME", "field NAME",
# "debris NAME"), as "X Y" in shares of the window; empty when that view did not show it.
in_settled_view() {
  awk -v text="Overworld: $1 in view at " 'index($0, text) { pending = substr($0, index($0, text) + length(text)) }
    /Overworld: view settled/ { shown = pending; pending = "" }
    END { print shown }' OgreLogfile.log
}

# map_position_of SAVE NAME: the map position "X Z" of the top-level map object named NAME in SAVE.
map_position_of() {
  python3 - "$@" <<'PY'
import re, sys
text, name = open(sys.argv[1]).read(), sys.argv[2]
for element in re.finditer(r"^<(\w+)_Object>\n(.*?)^</\1_Object>", text, re.S | re.M):
    body = element.group(2)
    if re.search(r'^     <name attr1="%s"/>' % re.escape(name), body, re.M):
        spot = re.search(r'^     <position x="([^"]*)" y="[^"]*" z="([^"]*)"/>', body, re.M)
        print(spot.group(1), spot.group(2))
        break
PY
}

# map_point_on_screen X Z: where the map point (X 0 Z) shows in the map's last settled view, as "X Y" in shares of
# the window. The map camera looks down at a slant, so the view's projection of the map plane is fitted to the
# bases and fields that view logged in view and their places in the start map (four at least, not on one line).
map_point_on_screen() {
  local shown
  shown=$(awk '/Overworld: (base|field) .* in view at / { sub(/.*Overworld: (base|field) /, "")
                 sub(/ in view at /, "|"); pending = pending $0 "\n" }
               /Overworld: view settled/ { shown = pending; pending = "" }
               END { printf "%s", shown }' OgreLogfile.log)
  python3 - Data/MainGame/00-overworld.xml "$1" "$2" "$shown" <<'PY'
import re, sys
text, x, z = open(sys.argv[1]).read(), float(sys.argv[2]), float(sys.argv[3])
places = {}
for element in re.finditer(r"^<(base|asteroidField|debrisField)_Object>\n(.*?)^</\1_Object>", text, re.S | re.M):
    name = re.search(r'^     <displayName attr1="([^"]*)"/>', element.group(2), re.M)
    spot = re.search(r'^     <position x="([^"]*)" y="[^"]*" z="([^"]*)"/>', element.group(2), re.M)
    if name and spot:
        places[name.group(1)] = (float(spot.group(1)), float(spot.group(2)))
pairs = []
for line in sys.argv[4].splitlines():
    name, at = line.split("|")
    if name in places:
        pairs.append((places[name], tuple(map(float, at.split()))))
if len(pairs) < 4:
    sys.exit("the settled view shows %d known places, too few to place a point" % len(pairs))
# Map places centred and scaled to about 1, so that the fit's equations are of like size.
mx = sum(p[0][0] for p in pairs) / len(pairs)
mz = sum(p[0][1] for p in pairs) / len(pairs)
scale = max(max(abs(p[0][0] - mx), abs(p[0][1] - mz)) for p in pairs)
rows = []
for (px, pz), (u, v) in pairs:
    a, b = (px - mx) / scale, (pz - mz) / scale
    rows.append(([a, b, 1, 0, 0, 0, -u * a, -u * b], u))
    rows.append(([0, 0, 0, a, b, 1, -v * a, -v * b], v))
# Least squares through the normal equations, solved by elimination with pivoting.
n = 8
m = [[sum(r[0][i] * r[0][j] for r in rows) for j in range(n)] + [sum(r[0][i] * r[1] for r in rows)] for i in range(n)]
for col in range(n):
    pivot = max(range(col, n), key=lambda k: abs(m[k][col]))
    if abs(m[pivot][col]) < 1e-12:
        sys.exit("the places the settled view shows lie on one line")
    m[col], m[pivot] = m[pivot], m[col]
    for k in range(n):
        if k != col:
            f = m[k][col] / m[col][col]
            m[k] = [m[k][j] - f * m[col][j] for j in range(n + 1)]
h = [m[i][n] / m[i][i] for i in range(n)]
a, b = (x - mx) / scale, (z - mz) / scale
w = h[6] * a + h[7] * b + 1
print("%.3f %.3f" % ((h[0] * a + h[1] * b + h[2]) / w, (h[3] * a + h[4] * b + h[5]) / w))
PY
}

# clear_of_places X Z MARGIN [FROM_X FROM_Z]: true when the map point (X 0 Z) or, given a start, the whole straight leg
# from (FROM_X 0 FROM_Z) to it passes every place of the start map farther off than the distance at which the map
# builds space there (its arrival distance, from the place's kind: half a base's, beacon's or platform's radius, a
# quarter of a field's size, three quarters of a sun's) plus MARGIN map units.
clear_of_places() {
  python3 - Data/MainGame/00-overworld.xml "$@" <<'PY'
import math, re, sys
text, x, z, margin = open(sys.argv[1]).read(), float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
fx, fz = (float(sys.argv[5]), float(sys.argv[6])) if len(sys.argv) > 6 else (x, z)
radius = {"base": 100, "misc": 100, "gate": 150, "platform": 50, "sun": 500}
share = {"base": 0.5, "misc": 0.5, "gate": 0.5, "platform": 0.5, "sun": 0.75, "asteroidField": 0.25, "debrisField": 0.25}
places = []
for element in re.finditer(r"^<(\w+)_Object>\n(.*?)^</\1_Object>", text, re.S | re.M):
    kind, body = element.groups()
    spot = re.search(r'^     <position x="([^"]*)" y="[^"]*" z="([^"]*)"/>', body, re.M)
    if kind not in share or not spot:
        continue
    size = re.search(r'^     <fieldSize attr1="([^"]*)"/>', body, re.M)
    reach = (float(size.group(1)) if size else radius.get(kind, 0)) * share[kind]
    places.append((float(spot.group(1)), float(spot.group(2)), reach))
def off_leg(px, pz):
    dx, dz = x - fx, z - fz
    length = dx * dx + dz * dz
    t = 0 if length == 0 else max(0, min(1, ((px - fx) * dx + (pz - fz) * dz) / length))
    return math.hypot(fx + t * dx - px, fz + t * dz - pz)
sys.exit(not places or any(off_leg(px, pz) <= reach + margin for px, pz, reach in places))
PY
}
