#!/usr/bin/env bash
# Starts the model tool, accepts its engine configuration dialog, loads the ship model, flies the
# camera back from it, records a mount point where the camera is and one with the ship focused,
# saves from the pause menu, checks the four lines of "output.txt" and leaves through Exit. The
# screenshots land in BUILD_DIR for a look. Usage: vantor_e2e.sh RUN_DIR BUILD_DIR (DISPLAY set).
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

# Panel geometry of Vantor.layout on the 1280 x 800 window of ogre.cfg: list items are 15.48 pixels
# apart, the first one 29 pixels below its box; the GUI takes a click some 8 pixels above the point
# asked for, so the clicks aim that much lower.
item_height=15.48
mesh_box=(246 88)
mount_box=(244 20)
main_model_button=(80 138)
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

# The game's log in the same folder must outlive the tool.
echo "the game's own line" > OgreLogfile.log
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

key Escape
sleep 0.5
click "${menu_save[@]}"
wait_for_file output.txt 30 > /dev/null || true
sleep 0.5
shot
for n in 1 2 3; do cp "screenshot_$n.png" "$build_dir/vantor_e2e_$n.png"; done

[[ -f output.txt ]] || { echo "no output.txt beside the tool" >&2; exit 1; }
mapfile -t lines < <(sed 's/\r$//' output.txt)
echo "output.txt:"; printf '  |%s|\n' "${lines[@]}"
[[ $(grep -c $'\r$' output.txt) -eq 4 && ${#lines[@]} -eq 4 ]] || { echo "expected four CR LF lines" >&2; exit 1; }
[[ ${lines[0]} == "cockpit" ]] || { echo "first name line: ${lines[0]}" >&2; exit 1; }
[[ ${lines[1]} =~ ^\ x=\"0\"\ y=\"0\"\ z=\"([0-9.]+)\"/\>$ ]] || { echo "flown line: ${lines[1]}" >&2; exit 1; }
awk -v z="${BASH_REMATCH[1]}" 'BEGIN { exit !(z > 20) }' || { echo "the camera did not fly back: ${lines[1]}" >&2; exit 1; }
[[ ${lines[2]} == "engine1" ]] || { echo "second name line: ${lines[2]}" >&2; exit 1; }
# hornet.mesh's longest side runs along Z and measures 18.56 units (nose to nozzle); the engine pads mesh
# bounds by 1 % on each side (18.93). The focused camera stands that plus 10 out on +Z: 28.93.
[[ ${lines[3]} == ' x="0" y="0" z="28.93"/>' ]] || { echo "focused line: ${lines[3]}" >&2; exit 1; }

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

click "${menu_exit[@]}"
for _ in $(seq 100); do kill -0 "$tool" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$tool" || status=$?
tool=
[[ $status -eq 0 ]] || { echo "the tool ended with status $status" >&2; cat tool.out >&2; exit 1; }
check_log_order Vantor.log "Entering GameState..." "Leaving GameState..." "Main loop quit" "Shutdown OGRE..."
[[ "$(cat OgreLogfile.log)" == "the game's own line" ]] || { echo "the tool changed the game's log" >&2; exit 1; }
echo "the tool loaded the ship, flew, recorded two mount points, saved them and ended"
