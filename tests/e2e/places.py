"""Where the game's buttons stand, in the units of a 960 by 540 window: the one list that the
end-to-end harness (e2e.py, windows_release.py) and the measuring scripts (scripts/measure-*.py)
click from. The top row's buttons keep their distance from the window's right edge."""

# The title's main menu: PLAY, CUSTOMIZATION, CREDITS, QUIT, FULLSCREEN, from the top.
TITLE_BUTTONS = [(480, y) for y in (248, 300, 352, 404, 456)]
PLAY, CUSTOMIZATION, CREDITS, TITLE_QUIT, FULLSCREEN = TITLE_BUTTONS


def top_row(width=960):
    """SAVE, SAVES, MENU and SHOP, at the top right of a window `width` wide."""
    return (width - 430, 34), (width - 320, 34), (width - 210, 34), (width - 80, 34)


SAVE, SAVES, MENU, SHOP = top_row()
RESUME, MAIN_MENU, QUIT = (480, 216), (480, 268), (480, 320)  # the pause's
HIRE_KID_ROW = (480, 132)  # the shop's first row, scrolled to the top
NEW_SAVE = (480, 354)
RECORD = (260, 481)  # on the customization view, under SOUND
SLOT = {1: (370, 198), 2: (478, 198)}  # the save slots' panel
EMPTY_FIELD = [(920, 120), (900, 100), (940, 110)]  # where a throw lands on nobody
