// Where a line of text may break, as the language allows: at its spaces, and in Chinese or
// Japanese (written without spaces) between any two of their characters, except that a line
// never starts with a closing mark (，。、！？）」 and the like) nor ends with an opening one
// (（「 and the like). A Latin or Cyrillic word is never broken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A part of a text between two places a line may break, and whether a space stands before it
// where it follows another part on the same line.
struct LinePiece {
    std::string text;
    bool spaced = false;
    bool operator==(const LinePiece&) const = default;
};

// The parts of `text` (UTF-8), in order; runs of spaces count as one and none begins or ends
// the text. Joined again, with a space before each spaced part, they read as `text` does.
std::vector<LinePiece> linePieces(std::string_view text);
