// Every colour the game paints with, named for what it paints: a colour changes here, and a
// new one is a line here. The pictures bring their own colours; these are the interface's, the
// field's and the kids'.
#pragma once

#include <SDL3/SDL.h>

// The play screen's panels (the shop, the save slots, the pause) and its buttons.
inline constexpr SDL_Color kPanelFill{255, 247, 250, 255};
inline constexpr SDL_Color kFrameLine{240, 125, 155, 255};  // of every button, panel and notice
inline constexpr SDL_Color kButtonFill{255, 224, 235, 255};
inline constexpr SDL_Color kButtonHoverFill{255, 238, 245, 255};    // a shade lighter under the pointer
inline constexpr SDL_Color kButtonPressedFill{242, 196, 213, 255};  // a shade darker while held down
inline constexpr SDL_Color kDisabledFill{225, 225, 230, 255};
inline constexpr SDL_Color kDisabledText{130, 130, 135, 255};
// The dark ink of labels, the speaker, the focus ring and the notices that inform.
inline constexpr SDL_Color kInk{75, 35, 55, 255};
inline constexpr SDL_FColor kInkF{75.0f / 255.0f, 35.0f / 255.0f, 55.0f / 255.0f, 1.0f};
// What went wrong: progress not being saved, an error's notice, the speaker crossed out.
inline constexpr SDL_Color kAlarm{200, 30, 40, 255};
// The headings of the HUD and the panels: TOMATO POINTS, TOMATO SHOP, CHOOSE SAVE SLOT, PAUSED.
inline constexpr SDL_Color kHeading{210, 55, 85, 255};
inline constexpr SDL_Color kHudHelpersText{65, 65, 90, 255};
inline constexpr SDL_Color kHudSlotText{120, 90, 120, 255};
inline constexpr SDL_Color kPointsGlow{255, 222, 120, 200};  // at its brightest, as a point arrives
inline constexpr SDL_Color kShopPointsText{25, 25, 35, 255};
inline constexpr SDL_Color kShopFooterText{80, 70, 90, 255};
inline constexpr SDL_Color kScrollTrack{220, 210, 220, 255};
inline constexpr SDL_Color kScrollThumb{210, 75, 125, 255};
inline constexpr SDL_Color kSlotsFooterText{100, 80, 100, 255};
inline constexpr SDL_Color kPauseShade{10, 12, 22, 185};  // over the whole play screen
inline constexpr SDL_Color kNoticeFill{255, 246, 250, 235};
inline constexpr SDL_Color kRisingNumber{178, 24, 52, 255};

// The field, and what is drawn before any picture is there.
inline constexpr SDL_Color kWhite{255, 255, 255, 255};  // the field, the splash, outlines on it
inline constexpr SDL_Color kClear{0, 0, 0, 0};          // a sheet before anything is drawn on it
inline constexpr SDL_Color kShadow{0, 0, 0, 255};       // a kid's shadow, its alpha each pass's own
inline constexpr SDL_Color kTomatoStandIn{220, 40, 40, 255};

// The title's views, over its dark backdrop.
inline constexpr SDL_Color kTitleLetters{255, 239, 185, 255};  // the game's name and each view's heading
inline constexpr SDL_Color kTitleViewText{255, 245, 220, 255};
inline constexpr SDL_Color kTitleNotSaving{255, 170, 170, 255};
inline constexpr SDL_Color kPadHelpText{255, 236, 190, 255};
inline constexpr SDL_Color kBackdrop{30, 32, 42, 255};
inline constexpr SDL_Color kBackdropDimming{15, 18, 28, 145};
inline constexpr SDL_Color kPreviewField{245, 245, 239, 255};
inline constexpr SDL_Color kPreviewGround{224, 226, 215, 255};
inline constexpr SDL_Color kPreviewHorizon{195, 195, 180, 255};

// The kids, in each look: the classic's black, the dino's greens and eye, the robot's steel,
// lamp and visor.
inline constexpr SDL_Color kClassicHelper{0, 0, 0, 255};
inline constexpr SDL_Color kDinoFill{90, 180, 75, 255};
inline constexpr SDL_Color kDinoLine{35, 105, 45, 255};
inline constexpr SDL_Color kDinoEyeWhite{245, 245, 220, 255};
inline constexpr SDL_Color kDinoPupil{20, 45, 20, 255};
inline constexpr SDL_Color kRobotFill{155, 170, 185, 255};
inline constexpr SDL_Color kRobotLine{55, 75, 100, 255};
inline constexpr SDL_Color kRobotLamp{235, 75, 75, 255};
inline constexpr SDL_Color kRobotVisor{80, 220, 255, 255};

inline void setDrawColour(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}
