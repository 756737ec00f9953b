#!/usr/bin/env bash
# Starts the model tool, accepts its engine configuration dialog, loads the ship model, flies the
# camera back from it, records a mount point where the camera is and one with the ship focused.
# Then a designer's own files: four broken mesh files are refused while the tool keeps running, a
# model made here (a box written as mesh XML and converted by OgreXMLConverter) is typed into the
# model box and loaded, and two points are recorded on it, one at the camera and one on a marker.
# Saves from the pause menu, checks the eight lines of "output.txt", and leaves through Exit, which
# first warns of a point recorded after the save. The screenshots land in BUILD_DIR for a look.
# Usage: vantor_e2e.sh RUN_DIR BUILD_DIR (DISPLAY set).
set -euo pipefail
shopt -s nullglob
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"

work=$(make_run_copy "$run_dir")
# The tool writes beside its own program file.
rm -f "$work"/Vantor "$work"/output.txt "$work"/screenshot_*.png
cp "$run_dir"/Vantor "$work"/Vantor
tool=
cleanup() {
  [[ -n "$tool" ]] && kill "$tool" 2>/dev/null || true
  # The screenshots are kept for a look, also when a check failed.
  for shot in "$work"/screenshot_*.png; do
    name=$(basename "$shot")
    cp "$shot" "$build_dir/vantor_e2e_${name#screenshot_}"
  done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
pace_frames "$work"
# The model list is one drop-down, and a click can reach only its first few dozen rows: the models that sort
# before the ship leave this copy, so the ship stays in reach however many models the art generator adds.
for mesh in Media/Generated/*.mesh; do
  [[ "$(basename "$mesh")" < hornet.mesh ]] && rm "$mesh"
done

# A model from outside the project, its name sorting to the top of the list: a box 300 x 80 x 200 (far larger than
# the fighter) with a material of its own, written as mesh XML and converted as a designer would.
mkdir convert
python3 - > convert/A0outside.mesh.xml <<'PYTHON'
half = (150.0, 40.0, 100.0)
axes = [(1, 0, 0), (0, 1, 0), (0, 0, 1)]
def scaled(v, f): return tuple(c * f for c in v)
def plus(*vs): return tuple(sum(c) for c in zip(*vs))
faces = []  # (normal, u, v) with u x v = normal, so the corners below wind anticlockwise seen from outside
for a in range(3):
    u, v = axes[(a + 1) % 3], axes[(a + 2) % 3]
    faces.append((axes[a], u, v))
    faces.append((scaled(axes[a], -1), v, u))
vertices, triangles = [], []
for normal, u, v in faces:
    centre = tuple(n * h for n, h in zip(normal, half))
    extent_u = sum(abs(c) * h for c, h in zip(u, half))
    extent_v = sum(abs(c) * h for c, h in zip(v, half))
    base = len(vertices)
    for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        vertices.append((plus(centre, scaled(u, su * extent_u), scaled(v, sv * extent_v)), normal))
    triangles += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
print('<mesh><submeshes><submesh material="Outside/Hull" usesharedvertices="false" use32bitindexes="false" '
      'operationtype="triangle_list">')
print('<faces count="%d">' % len(triangles))
for t in triangles:
    print('<face v1="%d" v2="%d" v3="%d"/>' % t)
print('</faces><geometry vertexcount="%d"><vertexbuffer positions="true" normals="true">' % len(vertices))
for p, n in vertices:
    print('<vertex><position x="%g" y="%g" z="%g"/><normal x="%g" y="%g" z="%g"/></vertex>' % (p + n))
print('</vertexbuffer></geometry></submesh></submeshes></mesh>')
PYTHON
(cd convert && OgreXMLConverter -q A0outside.mesh.xml A0outside.mesh > /dev/null)
[[ -s convert/A0outside.mesh ]] || { echo "OgreXMLConverter made no mesh" >&2; exit 1; }
mv convert/A0outside.mesh Media/Generated/
printf '%s\n' 'material Outside/Hull' '{' '  technique' '  {' '    pass' '    {' '      ambient 0.4 0.3 0.2' \
  '      diffuse 0.9 0.5 0.1' '    }' '  }' '}' > Media/Generated/A0outside.material
# Broken files beside it: text named .mesh, an empty file, a mesh cut short, and one deleted once the tool runs.
echo "solid box" > Media/Generated/ABtext.mesh
: > Media/Generated/ACempty.mesh
head -c 2000 Media/Generated/hornet.mesh > Media/Generated/ADcut.mesh
cp Media/Generated/hornet.mesh Media/Generated/AEgone.mesh

# Panel geometry of Vantor.layout on the 1280 x 800 window of ogre.cfg: list items are 15.48 pixels
# apart, the first one 29 pixels below its box; the GUI takes a click some 8 pixels above the point
# asked for, so the clicks aim that much lower.
item_height=15.48
mesh_box=(246 88)
mount_box=(244 20)
main_model_button=(80 138)
mesh_button=(200 138)
cube_button=(80 180)
mesh_text=(100 88)
menu_resume=(640 344)
menu_save=(640 408)
menu_exit=(640 472)

click() { xdotool mousemove --window "$window" "$1" "$2" 2>/dev/null; sleep 0.4; xdotool click 1 2>/dev/null; sleep 0.4; }
key() { xdotool key --window "$window" "$@" 2>/dev/null; }
# pick_item BOX_X BOX_Y INDEX: opens a list and clicks its item.
pick_item() {
  click "$1" "$2"
  click 100 "$(awk -v y="$2" -v i="$3" -v h="$item_height" 'BEGIN { printf "%d", y + 37 + i * h }')"
}
shot_count() {
  local shots=(screenshot_*.png)
  echo "${#shots[@]}"
}
shot() {
  local before
  before=$(shot_count)
  key Print
  for _ in $(seq 50); do (($(shot_count) > before)) && return 0; sleep 0.1; done
  echo "no screenshot was written" >&2
  return 1
}

# The game's logs in the same folder must outlive the tool.
echo "the game's own line" > OgreLogfile.log
echo "the game's own GUI line" > CEGUI.log
# log_holds FILE TEXT: waits until the text stands anywhere in the log, while the tool runs.
log_holds() {
  for _ in $(seq 600); do
    grep -qF "$2" "$1" 2>/dev/null && return 0
    kill -0 "$tool" 2>/dev/null || { echo "the tool ended before '$2' in $1" >&2; cat tool.out >&2; return 1; }
    sleep 0.1
  done
  echo "timed out waiting for '$2' in $1" >&2
  return 1
}
./Vantor > tool.out 2>&1 &
tool=$!

# The engine's configuration dialog comes up on every start.
dialog=
for _ in $(seq 100); do
  dialog=$(xdotool search --name '^Rendering Settings$' 2>/dev/null | head -1 || true)
  [[ -n "$dialog" ]] && break
  sleep 0.2
done
[[ -n "$dialog" ]] || { echo "no configuration dialog" >&2; cat tool.out >&2; exit 1; }
sleep 0.5
xdotool mousemove --window "$dialog" 446 353 click 1
wait_for_log Vantor.log "Entering GameState..." 120 "$tool" || { cat tool.out >&2; exit 1; }
check_log_order Vantor.log "App initialized!" "Entering GameState..."
window=$(xdotool search --name '^Vantor$' | head -1)
[[ -n "$window" ]] || { echo "no tool window" >&2; exit 1; }
sleep 2

# The mesh list is sorted by name; the fighter "hornet.mesh" is one of the shipped ship models.
index=$(LC_ALL=C ls Media/Generated | grep '\.mesh$' | LC_ALL=C sort | grep -nx 'hornet.mesh' | cut -d: -f1)
pick_item "${mesh_box[@]}" $((index - 1))
click "${main_model_button[@]}"
# A loaded machine takes a good while to read the model after the click.
wait_for_log Vantor.log "Mesh: Loading hornet.mesh" 60 "$tool" 2>/dev/null || {
  echo "the main model is not the ship: $(grep -o 'Mesh: Loading [^ ]*' Vantor.log | tail -1)" >&2
  exit 1
}

# Faster flight (speed 1 + 39), then back away from the ship along +Z (held 3 s: with the machine busy the tool draws
# few frames a second, and a shorter hold once left the camera short of the distance checked below).
key --repeat 39 --delay 20 equal
sleep 0.3
xdotool keydown --window "$window" s 2>/dev/null
sleep 3
xdotool keyup --window "$window" s 2>/dev/null
sleep 0.5
shot

# A mount point where the camera flew to, with nothing selected.
pick_item "${mount_box[@]}" 0 # cockpit
# Select the ship in the middle of the view and focus on it: the camera orbits it at its largest
# extent plus 10 on its +Z side, and with the main model selected the camera's position is recorded.
click 640 400
key f
sleep 1
pick_item "${mount_box[@]}" 2 # engine1
shot


# The broken files, from the top of the list, as main model or as mesh: each is refused and the tool runs on. The
# deleted file was indexed at start-up, so the list still offers it.
rm Media/Generated/AEgone.mesh
bad_files=(ABtext.mesh ACempty.mesh ADcut.mesh AEgone.mesh)
for i in 0 1 2 3; do
  pick_item "${mesh_box[@]}" $((i + 1))
  if ((i % 2 == 0)); then click "${main_model_button[@]}"; else click "${mesh_button[@]}"; fi
  log_holds Vantor.log "${bad_files[$i]}" || exit 1
done
sleep 0.5
shot # the last refusal in the status line
status_look=$(convert screenshot_3.png -crop 600x30+14+762 +repage -format '%[fx:maxima]' info:)
awk -v m="$status_look" 'BEGIN { exit !(m > 0.95) }' || { echo "no message in the status line ($status_look)" >&2; exit 1; }

# The outside model's name typed into the model box: the keys are text (h, s, u, d and e steer the view otherwise).
# The name has no letter twice in a row: the input library takes a sent release and press of one key at one time
# for a key repeat and drops them.
click "${mesh_text[@]}"
key End
sleep 0.2
key shift+Home # the old name selected, so the typing replaces it
sleep 0.2
xdotool type --window "$window" --delay 60 A0outside.mesh 2>/dev/null
sleep 0.3
shot # the typed name
click "${main_model_button[@]}"
wait_for_log Vantor.log "Mesh: Loading A0outside.mesh" 60 "$tool" || { shot; echo "the typed model did not load" >&2; exit 1; }
sleep 1
# The wheel over the open model list scrolls the list and leaves the camera where the model put it.
click "${mesh_box[@]}"
xdotool mousemove --window "$window" 100 300 2>/dev/null
sleep 0.3
for _ in 1 2 3; do xdotool click 5 2>/dev/null; sleep 0.2; done
shot # the list scrolled
for _ in 1 2 3; do xdotool click 4 2>/dev/null; sleep 0.2; done
click "${mesh_box[@]}"
# Replacing the focused ship set the camera free inside the box: it stands in front of the box now.
pick_item "${mount_box[@]}" 4 # weapon1, the camera
# A marker sized to the box at (0, 0, -50), inside it, picked through the box's face (the smaller box wins).
click "${cube_button[@]}"
sleep 0.5
click 640 400
pick_item "${mount_box[@]}" 3 # engine2, the marker
sleep 0.5
shot

key Escape
sleep 0.5
click "${menu_save[@]}"
wait_for_file output.txt 30 > /dev/null || true
sleep 0.5
shot

[[ -f output.txt ]] || { echo "no output.txt beside the tool" >&2; exit 1; }
mapfile -t lines < <(sed 's/\r$//' output.txt)
echo "output.txt:"; printf '  |%s|\n' "${lines[@]}"
[[ $(grep -c $'\r$' output.txt) -eq 8 && ${#lines[@]} -eq 8 ]] || { echo "expected eight CR LF lines" >&2; exit 1; }
[[ ${lines[0]} == "cockpit" ]] || { echo "first name line: ${lines[0]}" >&2; exit 1; }
# Loading the ship put the camera in front of it, some 28 units out; the flight took it further back.
[[ ${lines[1]} =~ ^\ x=\"0\"\ y=\"0\"\ z=\"([0-9.]+)\"/\>$ ]] || { echo "flown line: ${lines[1]}" >&2; exit 1; }
awk -v z="${BASH_REMATCH[1]}" 'BEGIN { exit !(z > 40) }' || { echo "the camera did not fly back: ${lines[1]}" >&2; exit 1; }
[[ ${lines[2]} == "engine1" ]] || { echo "second name line: ${lines[2]}" >&2; exit 1; }
# hornet.mesh's longest side runs along Z and measures 18.56 units (nose to nozzle); the engine pads mesh
# bounds by 1 % on each side (18.93). The focused camera stands that plus 10 out on +Z: 28.93.
[[ ${lines[3]} == ' x="0" y="0" z="28.93"/>' ]] || { echo "focused line: ${lines[3]}" >&2; exit 1; }
[[ ${lines[4]} == "weapon1" ]] || { echo "third name line: ${lines[4]}" >&2; exit 1; }
# The box reaches z = 100 and measures 300 at most: the camera stands beyond its front face, in front of its middle.
[[ ${lines[5]} =~ ^\ x=\"0\"\ y=\"0\"\ z=\"([0-9.]+)\"/\>$ ]] || { echo "camera line: ${lines[5]}" >&2; exit 1; }
awk -v z="${BASH_REMATCH[1]}" 'BEGIN { exit !(z > 102 && z < 450) }' ||
  { echo "the camera is not in front: ${lines[5]}" >&2; exit 1; }
[[ ${lines[6]} == "engine2" ]] || { echo "fourth name line: ${lines[6]}" >&2; exit 1; }
[[ ${lines[7]} == ' x="0" y="0" z="-50"/>' ]] || { echo "marker line: ${lines[7]}" >&2; exit 1; }

# Screenshots: not blank, and the ship fills the middle of the first one: the middle differs from the grey
# background below the left wing (clear of the ship's fin, which reaches up the middle the closer the camera stands)
# in brightness or in colour (the nozzle's blue).
region_look() { convert "$1" -crop "$2" +repage -format '%[fx:mean] %[fx:mean.b-mean.r]' info:; }
read -r background background_blue <<< "$(region_look screenshot_1.png 40x40+160+640)"
read -r middle middle_blue <<< "$(region_look screenshot_1.png 40x40+620+380)"
echo "screenshot 1: background $background (blue $background_blue), middle $middle (blue $middle_blue)"
awk -v a="$background" -v b="$middle" -v c="$background_blue" -v d="$middle_blue" \
  'function far(x, y) { return x - y > 0.05 || y - x > 0.05 } BEGIN { exit !(far(a, b) || far(c, d)) }' ||
  { echo "no ship in the middle of the first screenshot" >&2; exit 1; }

# A point recorded after the save: the first Exit says it is not saved and the tool stays, the second one leaves.
click "${menu_resume[@]}"
pick_item "${mount_box[@]}" 15 # hangarEnd
key Escape
sleep 0.5
click "${menu_exit[@]}"
sleep 0.5
# The warning on the screen, from a tool still running.
shot && kill -0 "$tool" 2>/dev/null || { echo "the first Exit left with a point not saved" >&2; exit 1; }
click "${menu_exit[@]}"
for _ in $(seq 100); do kill -0 "$tool" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$tool" || status=$?
tool=
[[ $status -eq 0 ]] || { echo "the tool ended with status $status" >&2; cat tool.out >&2; exit 1; }
check_log_order Vantor.log "Entering GameState..." "Leaving GameState..." "Main loop quit" "Shutdown OGRE..."
[[ "$(cat OgreLogfile.log)" == "the game's own line" ]] || { echo "the tool changed the game's log" >&2; exit 1; }
[[ "$(cat CEGUI.log)" == "the game's own GUI line" ]] || { echo "the tool changed the game's GUI log" >&2; exit 1; }
[[ -s VantorCEGUI.log ]] || { echo "no GUI log of the tool's own" >&2; exit 1; }
[[ $(grep -c $'\r$' output.txt) -eq 8 ]] || { echo "the unsaved point reached the file" >&2; exit 1; }
echo "the tool loaded the ship and an outside model, refused four broken files, recorded four mount points," \
  "saved them and ended"
