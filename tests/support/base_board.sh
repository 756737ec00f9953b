# Helpers for end-to-end scripts that take missions from a base's board in the docked mode (sourced after
# game_run.sh and mission_texts.sh; they click in $window and read the game's log).

# Shares of the window: the navigation bar, the first two rows of the missions list (the flight school, the
# generated mission), the accept button on the mission panel, the list and the panel; the first of the held
# missions' rows on the main screen.
nav_y=0.04
undock_x=0.06
missions_x=0.6
main_x=0.168
mission_row_x=0.097
school_row_y=0.154
debris_row_y=0.176
accept_x=0.657
accept_y=0.806
list_area="0.02 0.13 0.27 0.1"
panel_area="0.6 0.12 0.39 0.73"
held_area="0.7 0.2 0.29 0.05"
# The brightest point of the missions list; the pixels of an area that differ from the screenshot $before; the
# bright (text) pixels of the mission panel.
# shellcheck disable=SC2086
list_lit() { brightest "$1" $list_area; }
# shellcheck disable=SC2086
list_changed() { changed "$before" "$1" $list_area; }
# shellcheck disable=SC2086
panel_changed() { changed "$before" "$1" $panel_area; }
# shellcheck disable=SC2086
held_changed() { changed "$before" "$1" $held_area; }
# shellcheck disable=SC2086
panel_text() { bright_pixels "$1" $panel_area; }

# docked_main_screen: after New Game, waits until the base's main screen shows; sets $main, its screenshot.
docked_main_screen() {
  wait_logged "Docked: screen DockedMain shown" 1 120 || fail "New Game did not dock at the base"
  resync_cursor
  # shellcheck disable=SC2086
  main=$(steady_shot main $held_area)
}

# open_missions_screen: the navigation bar's missions button (clicked again while the screen does not open: on a
# loaded machine a click may come in the frame of the pointer's motion and be lost); waits until the screen lists
# the base's offer and its panel stands still.
open_missions_screen() {
  local listed
  click_logged "$missions_x" "$nav_y" "Docked: screen DockedMission shown"
  resync_cursor
  listed=$(wait_shot missions list_lit 0.5 20)
  above "$(list_lit "$listed")" 0.5 || fail "the base's board lists no mission"
}

# take_mission ROW_Y: a click on the row shows its mission on the panel; the accept button takes it and the list
# marks it accepted. Each click is made again while the screen does not change (click_until), as a lost click
# would leave it; the accept button is disabled once the mission is held, so a second click takes nothing more.
# Sets $shown to the screenshot of the panel showing the mission.
take_mission() {
  local missions accepted
  # shellcheck disable=SC2086
  missions=$(steady_shot missions $panel_area)
  before=$missions
  shown=$(click_until "$mission_row_x" "$1" shown panel_changed 500)
  above "$(panel_changed "$shown")" 500 || fail "the mission panel did not show"
  # shellcheck disable=SC2086
  shown=$(steady_shot shown $list_area)
  before=$shown
  accepted=$(click_until "$accept_x" "$accept_y" accepted list_changed 30)
  resync_cursor
  above "$(list_changed "$accepted")" 30 || fail "the list does not mark the mission accepted"
}

# held_missions_listed: the main screen again, which lists the missions the player holds (against $main).
held_missions_listed() {
  local held
  click_logged "$main_x" "$nav_y" "Docked: screen DockedMain shown"
  resync_cursor
  before=$main
  held=$(wait_shot held held_changed 100 20)
  above "$(held_changed "$held")" 100 || fail "the main screen does not list the accepted mission"
}

# undock_from_fort: the undock button launches the player from Fort Halden into the launch's space, which starts
# the accepted missions; the steps came in order.
undock_from_fort() {
  click_logged "$undock_x" "$nav_y" "Docked: launching from Fort Halden"
  wait_logged "Overworld: player ship launched from Fort Halden" 1 30 || fail "the map ship did not leave the base"
  space_shown space > /dev/null
  check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedMission shown" \
    "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" ||
    fail "the steps came out of order"
}
