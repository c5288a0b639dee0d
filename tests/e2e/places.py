"""Where the game's buttons stand, in the units of a 960 by 540 window, as places.json beside this
file has them: the one list that the end-to-end harness (e2e.py, windows_release.py), the
measuring scripts (scripts/measure-*.py) and the browser's check (tests/web/) click from. The top
row's buttons keep their distance from the window's right edge."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "places.json")) as _file:
    _PLACES = json.load(_file)

# The title's main menu: PLAY, CUSTOMIZATION, CREDITS, QUIT, FULLSCREEN, from the top.
TITLE_BUTTONS = [tuple(place) for place in _PLACES["TITLE_BUTTONS"]]
PLAY, CUSTOMIZATION, CREDITS, TITLE_QUIT, FULLSCREEN = TITLE_BUTTONS


def top_row(width=960):
    """SAVE, SAVES, MENU and SHOP, at the top right of a window `width` wide."""
    return tuple((width - _PLACES["TOP_ROW_FROM_RIGHT"][name], _PLACES["TOP_ROW_Y"])
                 for name in ("SAVE", "SAVES", "MENU", "SHOP"))


SAVE, SAVES, MENU, SHOP = top_row()
RESUME, MAIN_MENU, QUIT = (tuple(_PLACES[name]) for name in ("RESUME", "MAIN_MENU", "QUIT"))  # the pause's
HIRE_KID_ROW = tuple(_PLACES["HIRE_KID_ROW"])  # the shop's first row, scrolled to the top
NEW_SAVE, EXPORT, IMPORT = (tuple(_PLACES[name]) for name in ("NEW_SAVE", "EXPORT", "IMPORT"))  # the saves panel's
RECORD = tuple(_PLACES["RECORD"])  # on the customization view, under SOUND
SLOT = {int(number): tuple(place) for number, place in _PLACES["SLOT"].items()}  # the save slots' panel
EMPTY_FIELD = [tuple(place) for place in _PLACES["EMPTY_FIELD"]]  # where a throw lands on nobody
