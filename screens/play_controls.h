// The play screen's controls, one row each with everything about the control: which it is (and
// so what a press on it does), its label and place, how it is drawn, and whether the focus and a
// press reach it this frame. Each frame's layout builds the one list (screens/play_layout.h); the
// press, the key and pad focus, the drawing and the layout test all read it, so a control lives
// in its row and nowhere else.
#pragma once

#include <SDL3/SDL.h>

#include <span>
#include <vector>

#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/speaker_button.h"

// Which control, and so what a press on it does (screens/play_press.cpp).
enum class PlayTarget {
    Speaker,
    Save,
    Saves,
    Menu,
    Shop,
    Slot,
    NewSave,
    Export,
    Import,
    ShopRow,
    Field,
    Resume,
    MainMenu,
    Quit
};

// A control by what it is, so that the focus stays on it while the controls around it change.
struct PlayFocusId {
    PlayTarget target = PlayTarget::Field;
    int n = 0;  // which slot or shop row
    bool operator==(const PlayFocusId&) const = default;
};

// The field begins below the top row's buttons: the aim mark stays below it.
constexpr float kFieldTop = 60.0f;

// Where a control stands: the top row, or the part of the screen that shows it.
enum class PlayPart { TopRow, SavesPanel, Shop, Pause, Field };
PlayPart partOf(PlayTarget target);

struct PlayControl {
    PlayFocusId id;
    Button button;          // its label and place; the speaker's label is its picture
    bool enabled = true;    // drawn as taking presses: a shop row the player cannot take is grey
    bool shown = true;      // drawn: not a shop row partly out of the list's view, nor the field
    bool focusable = true;  // in the focus's reading order: not what the pause's overlay covers
    bool pressable = true;  // a press on it acts: not under the overlay, nor where a panel takes presses
};

// The top row in reading order, left to right, each button 44 high at 12 from the top and
// placed from the window's right edge; the speaker's label is its picture, and SAVES and SHOP
// say CLOSE while their panel is open. The one place these buttons are placed and named.
struct TopRowButton {
    PlayTarget target;
    float fromRight;  // the left edge's distance from the window's right edge
    float width;
    TextId label;           // none for the speaker, a picture
    TextId labelWhileOpen;  // none for a button that opens no panel
};
inline constexpr TopRowButton kTopRow[] = {
    {PlayTarget::Speaker, 534.0f, kSpeakerButtonSize, TextId::None, TextId::None},
    {PlayTarget::Save, 480.0f, 100.0f, TextId::Save, TextId::None},
    {PlayTarget::Saves, 370.0f, 100.0f, TextId::Saves, TextId::Close},
    {PlayTarget::Menu, 260.0f, 100.0f, TextId::Menu, TextId::None},
    {PlayTarget::Shop, 150.0f, 135.0f, TextId::Shop, TextId::CloseShop}};

SDL_FRect topRowRect(PlayTarget target, float windowWidth);

// The control of that id, or none.
const PlayControl* findControl(std::span<const PlayControl> controls, PlayFocusId id);

// The pressable control under (x, y), or none. The controls that take presses never overlap.
const PlayControl* controlAt(std::span<const PlayControl> controls, float x, float y);

// Draws the shown controls of one part, in the list's order; the speaker as the speaker button.
void drawControls(DrawContext& draw, std::span<const PlayControl> controls, PlayPart part, bool soundOn);
