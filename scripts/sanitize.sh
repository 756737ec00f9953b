#!/usr/bin/env bash
# Builds the headless test programs with AddressSanitizer and UndefinedBehaviorSanitizer in their own
# build folder and runs every headless test under them; any report fails the run. The library-only
# reports listed in scripts/sanitizers.supp are suppressed, each sanitizer getting its own lines.
#   bash scripts/sanitize.sh [build folder, default build-asan] [jobs, default 3] [further ctest arguments]
# KESTRAVA_SOAK_ONLY=1 builds only what the random player needs and plays only its long pass (below).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_dir=${1:-build-asan}
jobs=${2:-3}
shift 2 || shift $# || true

supp_dir="$root/$build_dir/sanitizers"
mkdir -p "$supp_dir"
for tool in asan ubsan lsan; do
    sed -n "s/^$tool //p" scripts/sanitizers.supp >"$supp_dir/$tool.supp"
done
export ASAN_OPTIONS="suppressions=$supp_dir/asan.supp:detect_leaks=1:abort_on_error=0:halt_on_error=1"
# The engine's GL render system and the software GL driver are unloaded before the leak check runs at exit,
# which takes their globals with them: what those globals still held would be reported as leaks of an unknown
# module. Loaded from the start of each test, they stay mapped to the end. (The sanitizer's runtime then no
# longer comes first in the library list, which is harmless here.)
keep_loaded=()
for library in "$(pkg-config --variable=plugindir OGRE 2>/dev/null)/RenderSystem_GL.so" \
    /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so; do
    [[ -f "$library" ]] && keep_loaded+=("$library")
done
preload=$(IFS=:; echo "${keep_loaded[*]}")
export UBSAN_OPTIONS="suppressions=$supp_dir/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supp_dir/lsan.supp:print_suppressions=0"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAVA_SANITIZE=ON -DKESTRAVA_BENCH=OFF >/dev/null
# The run folder and its generated art, the test programs, and the game and the tool, which a headless test starts
# without a display; not the benchmarks.
# The art tool runs during the build, before the suite: Ogre's stb image codec allocates an encoded image
# with malloc that Ogre's memory stream frees with delete[] (the library's own code on both sides, and the
# sanitizer cannot suppress that check per library), so the check is off for the build alone.
targets=(content art test_programs Kestrava Vantor)
[[ -z "${KESTRAVA_SOAK_ONLY:-}" ]] || targets=(content art test_journeys)
ASAN_OPTIONS="$ASAN_OPTIONS:alloc_dealloc_mismatch=0" cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"
export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
status=0
# The tests that start the whole game (the journeys, the display-fault table) load the shipped PNG textures through
# the engine's image codec, which meets the same mismatch as the art tool above, and end with what the game keeps
# for the whole process by design (the app states, the GUI system and its textures, the engine log and the timer
# are released by the process's end): for them alone those two checks are off, every other report still fails the
# run.
whole_game='^Journeys|startup_display_faults'
# The random player plays the whole game too, and here plays it long: 5 seeds of 2,000 steps unless the soak
# variables say otherwise. It runs last, on its own, one process per seed on a display of its own, as many side by
# side as the cores and the memory allow (each game draws in software on about two cores and takes up to 2 GB under
# the sanitizers), so that the pass takes about as long as one seed. KESTRAVA_SOAK_TIMEOUT limits each seed.
soak='^RandomPlayerTest'
whole_game_options="$ASAN_OPTIONS:alloc_dealloc_mismatch=0:detect_leaks=0"
if [[ -z "${KESTRAVA_SOAK_ONLY:-}" ]]; then
    LD_PRELOAD=$preload HEADLESS_ONLY=1 bash scripts/test.sh "$build_dir" -j "$jobs" -E "$whole_game|$soak" "$@" ||
        status=$?
    ASAN_OPTIONS="$whole_game_options" LD_PRELOAD=$preload HEADLESS_ONLY=1 \
        bash scripts/test.sh "$build_dir" -j "$jobs" -R "$whole_game" "$@" || status=$?
fi

soak_seeds=${KESTRAVA_SOAK_SEEDS:-5}
soak_steps=${KESTRAVA_SOAK_STEPS:-2000}
first_seed=${KESTRAVA_SOAK_SEED:-1}
soak_limit=${KESTRAVA_SOAK_TIMEOUT:-21600}
# Each seed writes its own log and status there, so a run of other seeds beside it keeps them.
soak_dir="$root/$build_dir/soak"
mkdir -p "$soak_dir"
by_cores=$(( $(nproc) / 2 ))
by_memory=$(awk '/^MemAvailable:/ {print int($2 / 2097152)}' /proc/meminfo)
soak_slots=$(( by_cores < by_memory ? by_cores : by_memory ))
(( soak_slots >= 1 )) || soak_slots=1
echo "Random player: $soak_seeds seeds of $soak_steps steps from seed $first_seed, $soak_slots at once"
play_seed() {
    local seed=$1 seed_status=0
    (cd "$root/$build_dir/tests" &&
        ASAN_OPTIONS="$whole_game_options" LD_PRELOAD=$preload ALSOFT_DRIVERS=null \
            KESTRAVA_SOAK_SEED=$seed KESTRAVA_SOAK_SEEDS=1 KESTRAVA_SOAK_STEPS=$soak_steps \
            timeout "$soak_limit" bash "$root/tests/support/own_display.sh" \
            ./test_journeys --gtest_filter='RandomPlayerTest.SeededPlayers*') >"$soak_dir/seed-$seed.log" 2>&1 ||
        seed_status=$?
    echo "$seed_status" >"$soak_dir/seed-$seed.status"
}
for (( seed = first_seed; seed < first_seed + soak_seeds; ++seed )); do
    while (( $(jobs -rp | wc -l) >= soak_slots )); do wait -n || true; done
    play_seed "$seed" &
done
wait
for (( seed = first_seed; seed < first_seed + soak_seeds; ++seed )); do
    seed_status=$(cat "$soak_dir/seed-$seed.status")
    log="$soak_dir/seed-$seed.log"
    # The steps go out as they are played, and again in a failure's report.
    played=$( (grep -o '^  step [0-9]* (' "$log" || true) | sort -u | wc -l)
    case $seed_status in
        0) echo "Random player: seed $seed passed ($played steps)"; continue ;;
        77) echo "Random player: seed $seed skipped (no display)"; continue ;;
        124) echo "Random player: seed $seed did not finish within $soak_limit s ($played steps played)" ;;
        *) echo "Random player: seed $seed failed (exit status $seed_status) after $played steps" ;;
    esac
    status=1
    grep -E '^seed [0-9]+: |ERROR: AddressSanitizer|runtime error:|^SUMMARY: ' "$log" | head -n 5 || true
    echo "  log: $log"
    echo "  replay: KESTRAVA_SOAK_SEED=$seed KESTRAVA_SOAK_SEEDS=1 KESTRAVA_SOAK_STEPS=$soak_steps" \
        "ctest --test-dir $build_dir -R RandomPlayerTest --output-on-failure"
done
exit "$status"
