// The credits view of the title screen: a heading and three credit lines above BACK.
#pragma once

void drawCredits(float windowWidth, float windowHeight);
