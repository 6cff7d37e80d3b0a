#pragma once

#include <Qt>

#include <array>

// The keys a person types into a field, each with its name for a test's row: what a replay on
// the screen keeps from the fields, and what the room's window never lets reach them.
struct FieldKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

inline const std::array<FieldKey, 10> FieldKeys{{
    {"a digit", Qt::Key_5, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"a full stop", Qt::Key_Period, Qt::NoModifier},
    {"the keypad's 7", Qt::Key_7, Qt::KeypadModifier},
    {"a letter", Qt::Key_A, Qt::NoModifier},
    {"a capital", Qt::Key_B, Qt::ShiftModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
}};
