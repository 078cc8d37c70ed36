# Part of play_a_game.sh, run while the board is open at the end of a game:
# each panel opened by its button and by its accelerator, drawn over the wall
# in its stacking order (board over configuration over games), and the help
# text scrolling. Leaves the board open with Update enabled.
#
# Probes in client pixels: one inside all three panels, one in the strip of
# the configuration panel below the board, one over the fly-choice box,
# which only the games panel covers.
inside="554 361" below_board="554 560" choice_box="50 300"
panel_colour="248 235 126" # the configuration panel's and the games list's

expect() { # <what> <probe> <colour>
  local seen
  seen="$(colour_at $2)"
  [ "$seen" = "$3" ] || fail "$1: the pixel at $2 is $seen, not $3"
}
expect_not() {
  local seen
  seen="$(colour_at $2)"
  [ "$seen" != "$3" ] || fail "$1: the pixel at $2 should not be $3"
}

board_colour="$(colour_at $inside)"
wall_below="$(colour_at $below_board)"
choice="$(colour_at $choice_box)"
[ "$board_colour" != "$panel_colour" ] || fail "the board does not show at the end of the game"

click_at 717 667 # Config
expect "Config by its button" "$inside" "$panel_colour"
expect "Config by its button" "$below_board" "$panel_colour"
press alt+b
expect "Board over Config" "$inside" "$board_colour"
expect "Config around the board" "$below_board" "$panel_colour"
press alt+c
expect "Config by Alt+C" "$inside" "$panel_colour"
press alt+g
expect "Games by Alt+G" "$choice_box" "$panel_colour"
expect "Games closes Config" "$inside" "$panel_colour"
click_at 786 667 # Board
expect "Board over Games" "$inside" "$board_colour"
expect "Games around the board" "$choice_box" "$panel_colour"
click_at 645 667 # Games, shown: hidden again, and the board with it
expect "Games closed by its button" "$choice_box" "$choice"
expect "Games closed by its button" "$below_board" "$wall_below"

press alt+h
"$grab" "$shots/help-1.png" "$((origin_x + 120))" "$((origin_y + 80))" 680 420
sleep 1
"$grab" "$shots/help-2.png" "$((origin_x + 120))" "$((origin_y + 80))" 680 420
cmp -s "$shots/help-1.png" "$shots/help-2.png" && fail "the help text does not scroll"
click_at 854 667 # Help, with the board shown: closes it
expect_not "Help closed by its button" "$inside" "$board_colour"
press alt+b
expect "Board by Alt+B" "$inside" "$board_colour"
