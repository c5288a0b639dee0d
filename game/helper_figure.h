// Helper kids have no pictures: each is drawn from filled rectangles and one-pixel lines, in
// the classic, dino or robot look. Used full size on the play screen and small in the title
// screen's preview.
#pragma once

// feetX is the figure's centre line, feetY the ground line its feet end on; every length is a
// multiple of scale. Skins other than 1 (dino) and 2 (robot) draw the classic look.
void drawHelper(float feetX, float feetY, float scale, bool throwing, int skin);
