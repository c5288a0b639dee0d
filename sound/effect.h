// The game's sound effects and how each one behaves when many play at once. The samples are
// made by scripts/synth-sounds.py and travel inside the program like the pictures.
#pragma once

#include <array>
#include <cstddef>

enum class Effect {
    PlayerThrow,  // the player's own throw: always heard, at once
    HelperThrow,     // a kid's throw: the same whoosh, quiet and thinned
    Stick,        // a tomato sticks on Yorl
    Ground,       // a tomato lands on the grass
    Munch,        // Yorl eats a tomato: a point
    Purchase,     // points bought something in the shop or the customization view
    Press,        // a button in the menus
    NewSave,      // a new save slot was made
    Milestone,    // the player reached a milestone of their record
};
constexpr std::size_t kEffectCount = 9;

struct EffectRules {
    const char* asset;  // the embedded file with its samples
    float gain;         // how loud, against the others
    unsigned gapMs;     // a start closer than this to the last of its kind is dropped
    int priority;       // who gives way when every voice is busy: the lowest first
    bool alwaysHeard;   // takes a busy voice of its own priority or lower rather than be dropped
};

// Indexed by Effect.
constexpr std::array<EffectRules, kEffectCount> kEffectRules{{
    {"sounds/throw.wav", 0.9f, 0, 3, true},
    {"sounds/throw.wav", 0.2f, 150, 0, false},
    {"sounds/stick.wav", 0.7f, 90, 1, false},
    {"sounds/ground.wav", 0.5f, 110, 1, false},
    {"sounds/munch.wav", 0.8f, 220, 2, false},
    {"sounds/purchase.wav", 0.9f, 0, 3, true},
    {"sounds/press.wav", 0.8f, 0, 3, true},
    {"sounds/new-save.wav", 0.9f, 0, 3, true},
    {"sounds/milestone.wav", 0.9f, 0, 3, true},
}};

inline const EffectRules& rulesOf(Effect effect) { return kEffectRules[static_cast<std::size_t>(effect)]; }
