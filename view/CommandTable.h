#pragma once

#include <QKeyCombination>
#include <QString>

#include <functional>
#include <vector>

// The picture's commands, one row each: what the menu shows, the keys that act, and the key
// line of a replay's readout all read this table, in the dialog, in the window for the back of a
// room and in the browser alike. Reordering the menu is moving a row; a command added is a row.

// A change the picture could go back or forward over: none, a clear, or a figure's drawing, by
// the figure's name (empty where it is not known).
struct ChangeOver {
    bool Any = false;
    bool Clears = false;
    QString Figure;
};

// What a command can act on now.
struct CommandState {
    bool HasPicture = false;
    bool HasSteps = false;
    bool CanZoomIn = false;
    bool CanZoomOut = false;
    bool GridOn = false;
    bool LinesOn = false;
    ChangeOver Undo, Redo;
    // A replay runs, one that guesses, and one of a change the check faults.
    bool Replaying = false;
    bool Guessing = false;
    bool Faults = false;
    // The window for the back of a room is full screen.
    bool FullScreen = false;
    // The pointer is over the picture.
    bool PointerOver = false;
};

// What the commands do: one verb a command, each given by the view's commands (see
// PictureCommands.cpp), by its name.
struct CommandVerbs {
    std::function<void()> Undo, Redo, ZoomIn, ZoomOut, RealSize, SwitchGrid, SwitchLines,
        CheckSides, ShowLarge, SwitchFullScreen, LeaveFullScreen, Guess, SaveImage, SaveView,
        SaveSteps, CopyView, CopyPicture, Replay, CopySteps, ShowMenu;
    // While a replay runs.
    std::function<void()> PauseOrGoOn, StepBack, StepForward, ToFirst, ToLast, SideBack, NextSide,
        NextFault, Faster, Slower, EndReplay, AnswerKeeps, AnswerMoves;
};

// Which window's keys a command's keys are: both, the dialog's, or the room's.
enum class KeysOf { Both, Dialog, Room };

struct PictureCommand {
    // The menu item's name, and the command's in the docs.
    const char* Name = "";
    // The menu's text; empty for a command of keys alone.
    QString Text = {};
    // The keys named in the menu (the first), the readout and the docs; then the same keys where
    // a keyboard types them with Shift, or another key for the same, that act unnamed.
    std::vector<QKeyCombination> Keys = {};
    std::vector<QKeyCombination> AlsoKeys = {};
    std::function<void()> CommandVerbs::*Act = nullptr;
    // When it can act: its menu item is enabled, and its keys act.
    bool (*CanAct)(const CommandState&) = [](const CommandState&) { return true; };
    // Its keys taken even where it cannot act, so that they never reach a field: the picture's
    // undo over a field's own, as a person fears to lose the picture, not a field's digit.
    bool KeysAlways = false;
    KeysOf Where = KeysOf::Both;
    // A menu item that is on or off, and what it says it is now.
    bool (*Checked)(const CommandState&) = nullptr;
    // The change the menu's text names, "Desfazer Rectangulo", "Refazer a limpeza".
    ChangeOver (*Over)(const CommandState&) = nullptr;
    // The menu starts a new group at it.
    bool GroupStarts = false;
    // In a replay's readout, what its keys do: "Espaço: pausa"; rows in a row with the same
    // words share them, "← →: um passo".
    QString ReadoutWords = {};
    // For the docs' table of keys: what it does, in their words.
    const char* Does = "";
};

const std::vector<PictureCommand>& PictureCommandTable();

// A key as the readout and the docs name it: "Espaço", "←", "Ctrl+Shift+Z".
QString KeyName(QKeyCombination Key);
// The command's named keys: "Ctrl+Shift+Z ou Ctrl+Y" (Or the word between them).
QString KeyNames(const PictureCommand& Command, const QString& Or);
// The menu's text of a command now: "Desfazer Rectangulo".
QString MenuText(const PictureCommand& Command, const CommandState& Now);
// The replay's keys that act now, in a line: "Espaço: pausa · ← →: um passo · ...".
QString ReplayKeyLine(const CommandState& Now);
// The command a key pressed in Window acts on now: the first whose keys name it (the keypad's
// modifier left out) and that can act, or that takes its keys always; null for none.
const PictureCommand* CommandOfKey(QKeyCombination Key, KeysOf Window, const CommandState& Now);
