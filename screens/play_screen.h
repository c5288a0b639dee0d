// One frame of the play screen: the frame step, the frame's layout, the events, the world's
// update and the drawing. Presenting and the 8 ms rest between frames belong to the loop that
// calls it, so tests run frames at any tick count they like.
#pragma once

#include "screens/game.h"
#include "drawing/event_source.h"

enum class PlayOutcome { KeepPlaying, ReturnToTitle, Quit };

// `game.frameDrawn` says afterwards whether the frame drew, to be presented.
PlayOutcome playFrame(Game& game, Uint64 now, const EventSource& nextEvent);

// Entering play from the title screen: the clock restarts (or resumes a pause left through
// MAIN MENU) and every kid gets a fresh schedule.
void rearmPlayClock(Game& game, Uint64 now);
void enterPlay(Game& game);

// Back to the title screen: the save is written, the kids leave the field; tomatoes stay.
void leavePlayForTitle(Game& game);
