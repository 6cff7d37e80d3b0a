#include "view/CommandTable.h"

#include <QKeySequence>
#include <QStringList>

#include <algorithm>

namespace {

using T = CommandVerbs;
using S = CommandState;

bool Always(const S&) { return true; }
bool WithPicture(const S& Now) { return Now.HasPicture; }
bool WithSteps(const S& Now) { return Now.HasSteps; }
bool WhileReplaying(const S& Now) { return Now.Replaying; }
bool WhileGuessing(const S& Now) { return Now.Replaying && Now.Guessing; }

constexpr QKeyCombination Ctrl(Qt::Key Key) { return Qt::CTRL | Key; }
constexpr QKeyCombination CtrlShift(Qt::Key Key) { return Qt::CTRL | Qt::SHIFT | Key; }
constexpr QKeyCombination Shift(Qt::Key Key) { return Qt::SHIFT | Key; }

std::vector<PictureCommand> MakeTable() {
    // The menu's items in its order, then what only keys do: the room's window's own, and the
    // replay's, in the order its readout names them.
    return {
        {.Name = "desfazer",
         .Text = QStringLiteral("Desfazer"),
         .Keys = {Ctrl(Qt::Key_Z)},
         .Act = &T::Undo,
         .CanAct = [](const S& Now) { return Now.Undo.Any; },
         .KeysAlways = true,
         .Over = [](const S& Now) { return Now.Undo; },
         .Does = "takes the picture back to before its last change, a field's focus included"},
        {.Name = "refazer",
         .Text = QStringLiteral("Refazer"),
         .Keys = {CtrlShift(Qt::Key_Z), Ctrl(Qt::Key_Y)},
         .Act = &T::Redo,
         .CanAct = [](const S& Now) { return Now.Redo.Any; },
         .KeysAlways = true,
         .Over = [](const S& Now) { return Now.Redo; },
         .Does = "takes it forward again over the change last undone"},
        {.Name = "ampliar",
         .Text = QStringLiteral("Ampliar"),
         .Keys = {Ctrl(Qt::Key_Plus), Ctrl(Qt::Key_Equal)},
         .AlsoKeys = {CtrlShift(Qt::Key_Plus), CtrlShift(Qt::Key_Equal)},
         .Act = &T::ZoomIn,
         .CanAct = [](const S& Now) { return Now.CanZoomIn; },
         .KeysAlways = true,
         .GroupStarts = true,
         .Does = "magnifies the picture a factor more, up to 32×"},
        {.Name = "reduzir",
         .Text = QStringLiteral("Reduzir"),
         .Keys = {Ctrl(Qt::Key_Minus)},
         .AlsoKeys = {CtrlShift(Qt::Key_Minus)},
         .Act = &T::ZoomOut,
         .CanAct = [](const S& Now) { return Now.CanZoomOut; },
         .KeysAlways = true,
         .Does = "a factor less"},
        {.Name = "tamanho-real",
         .Text = QStringLiteral("Tamanho real"),
         .Keys = {Ctrl(Qt::Key_0)},
         .AlsoKeys = {CtrlShift(Qt::Key_0)},
         .Act = &T::RealSize,
         .CanAct = [](const S& Now) { return Now.CanZoomOut; },
         .KeysAlways = true,
         .Does = "the real size, the whole picture in sight"},
        {.Name = "grelha",
         .Text = QStringLiteral("Grelha de pixels"),
         .Keys = {},
         .Act = &T::SwitchGrid,
         .CanAct = Always,
         .Checked = [](const S& Now) { return Now.GridOn; },
         .GroupStarts = true},
        {.Name = "linhas",
         .Text = QStringLiteral("Linhas ideais"),
         .Keys = {},
         .Act = &T::SwitchLines,
         .CanAct = Always,
         .Checked = [](const S& Now) { return Now.LinesOn; }},
        {.Name = "conferir",
         .Text = QStringLiteral("Conferir os lados"),
         .Keys = {Qt::Key_F6},
         .Act = &T::CheckSides,
         .CanAct = WithSteps,
         .Does = "checks the last change's sides against their ideal segments"},
        {.Name = "ver-em-grande",
         .Text = QStringLiteral("Ver em grande"),
         .Keys = {Qt::Key_F11},
         .Act = &T::ShowLarge,
         .CanAct = Always,
         .KeysAlways = true,
         .Where = KeysOf::Dialog,
         .Does = "opens the window for the back of a room, or brings it to the front"},
        {.Name = "adivinhar",
         .Text = QStringLiteral("Rever e adivinhar"),
         .Keys = {Shift(Qt::Key_F5)},
         .Act = &T::Guess,
         .CanAct = WithSteps,
         .Does = "replays the last change, asking each decision of the midpoint rule"},
        {.Name = "guardar-imagem",
         .Text = QStringLiteral("Guardar imagem…"),
         .Keys = {Ctrl(Qt::Key_S)},
         .Act = &T::SaveImage,
         .CanAct = WithPicture,
         .GroupStarts = true,
         .Does = "saves the picture as it is, in PNG"},
        {.Name = "guardar-vista",
         .Text = QStringLiteral("Guardar vista…"),
         .Keys = {},
         .Act = &T::SaveView,
         .CanAct = WithPicture},
        {.Name = "guardar-passos",
         .Text = QStringLiteral("Guardar os passos…"),
         .Keys = {},
         .Act = &T::SaveSteps,
         .CanAct = WithSteps},
        {.Name = "copiar-vista",
         .Text = QStringLiteral("Copiar vista"),
         .Keys = {},
         .Act = &T::CopyView,
         .CanAct = WithPicture},
        {.Name = "copiar-imagem",
         .Text = QStringLiteral("Copiar imagem"),
         .Keys = {},
         .Act = &T::CopyPicture,
         .CanAct = WithPicture},
        {.Name = "rever-passos",
         .Text = QStringLiteral("Rever passo a passo"),
         .Keys = {Qt::Key_F5},
         .Act = &T::Replay,
         .CanAct = WithSteps,
         .Does = "replays the last change step by step, from its start"},
        {.Name = "copiar-passos",
         .Text = QStringLiteral("Copiar os passos"),
         .Keys = {},
         .Act = &T::CopySteps,
         .CanAct = WithSteps},

        {.Name = "menu",
         .Keys = {Qt::Key_Menu},
         .AlsoKeys = {Shift(Qt::Key_Menu)},
         .Act = &T::ShowMenu,
         .CanAct = [](const S& Now) { return Now.PointerOver; },
         .Does = "opens the picture's menu, with the pointer over the picture"},
        {.Name = "ecra-inteiro",
         .Keys = {Qt::Key_F11},
         .Act = &T::SwitchFullScreen,
         .CanAct = Always,
         .KeysAlways = true,
         .Where = KeysOf::Room,
         .Does = "in the window for the back of a room: full screen, or back"},
        // Escape leaves the full screen first; only then does it end a replay.
        {.Name = "sai-do-ecra-inteiro",
         .Keys = {Qt::Key_Escape},
         .Act = &T::LeaveFullScreen,
         .CanAct = [](const S& Now) { return Now.FullScreen; },
         .Where = KeysOf::Room,
         .Does = "in the window for the back of a room, full screen: back to a window"},

        {.Name = "pausa",
         .Keys = {Qt::Key_Space},
         .Act = &T::PauseOrGoOn,
         .CanAct = WhileReplaying,
         .ReadoutWords = QStringLiteral("pausa"),
         .Does = "during a replay: pauses it, or goes on; guessing, shows the answer"},
        {.Name = "passo-atras",
         .Keys = {Qt::Key_Left},
         .Act = &T::StepBack,
         .CanAct = WhileReplaying,
         .ReadoutWords = QStringLiteral("um passo"),
         .Does = "during a replay: a step back, paused"},
        {.Name = "passo-em-frente",
         .Keys = {Qt::Key_Right},
         .Act = &T::StepForward,
         .CanAct = WhileReplaying,
         .ReadoutWords = QStringLiteral("um passo"),
         .Does =
             "during a replay: a step forward, paused; guessing, at a question, shows the answer"},
        {.Name = "mais-depressa",
         .Keys = {Qt::Key_Plus},
         .AlsoKeys = {Shift(Qt::Key_Plus), Qt::Key_Equal},
         .Act = &T::Faster,
         .CanAct = WhileReplaying,
         .ReadoutWords = QStringLiteral("ritmo"),
         .Does = "during a replay: the next pace, faster"},
        {.Name = "mais-devagar",
         .Keys = {Qt::Key_Minus},
         .Act = &T::Slower,
         .CanAct = WhileReplaying,
         .ReadoutWords = QStringLiteral("ritmo"),
         .Does = "during a replay: the next pace, slower"},
        {.Name = "falha-seguinte",
         .Keys = {Qt::Key_F},
         .Act = &T::NextFault,
         .CanAct = [](const S& Now) { return Now.Replaying && Now.Faults; },
         .ReadoutWords = QStringLiteral("falha seguinte"),
         .Does = "during a replay of a change the check faults: to the next faulty step, paused"},
        {.Name = "termina",
         .Keys = {Qt::Key_Escape},
         .Act = &T::EndReplay,
         .CanAct = WhileReplaying,
         .ReadoutWords = QStringLiteral("termina"),
         .Does = "during a replay: ends it"},
        {.Name = "primeiro-passo",
         .Keys = {Qt::Key_Home},
         .Act = &T::ToFirst,
         .CanAct = WhileReplaying,
         .Does = "during a replay: to the first step"},
        {.Name = "ultimo-passo",
         .Keys = {Qt::Key_End},
         .Act = &T::ToLast,
         .CanAct = WhileReplaying,
         .Does = "during a replay: to the last step"},
        {.Name = "lado-atras",
         .Keys = {Qt::Key_PageUp},
         .Act = &T::SideBack,
         .CanAct = WhileReplaying,
         .Does = "during a replay: to this side's first step, or the side's before, paused"},
        {.Name = "lado-seguinte",
         .Keys = {Qt::Key_PageDown},
         .Act = &T::NextSide,
         .CanAct = WhileReplaying,
         .Does = "during a replay: to the next side's first step, paused"},
        {.Name = "fica",
         .Keys = {Qt::Key_1},
         .Act = &T::AnswerKeeps,
         .CanAct = WhileGuessing,
         .Does = "guessing: the answer that the next pixel keeps the row (the column)"},
        {.Name = "muda",
         .Keys = {Qt::Key_2},
         .Act = &T::AnswerMoves,
         .CanAct = WhileGuessing,
         .Does = "guessing: the answer that the next pixel moves"},
    };
}

bool Names(const std::vector<QKeyCombination>& Keys, QKeyCombination Key) {
    return std::find(Keys.begin(), Keys.end(), Key) != Keys.end();
}

} // namespace

const std::vector<PictureCommand>& PictureCommandTable() {
    static const std::vector<PictureCommand> Table = MakeTable();
    return Table;
}

QString KeyName(QKeyCombination Key) {
    QString Held;
    if (Key.keyboardModifiers() & Qt::ControlModifier) {
        Held += QStringLiteral("Ctrl+");
    }
    if (Key.keyboardModifiers() & Qt::ShiftModifier) {
        Held += QStringLiteral("Shift+");
    }
    switch (Key.key()) {
    case Qt::Key_Space:
        return Held + QStringLiteral("Espaço");
    case Qt::Key_Left:
        return Held + QStringLiteral("←");
    case Qt::Key_Right:
        return Held + QStringLiteral("→");
    case Qt::Key_Minus:
        return Held + QStringLiteral("−");
    case Qt::Key_Escape:
        return Held + QStringLiteral("Esc");
    case Qt::Key_Menu:
        return Held + QStringLiteral("Menu");
    default:
        return Held + QKeySequence(Key.key()).toString(QKeySequence::PortableText);
    }
}

QString KeyNames(const PictureCommand& Command, const QString& Or) {
    QStringList Names;
    for (const QKeyCombination Key : Command.Keys) {
        Names << KeyName(Key);
    }
    return Names.join(Or);
}

QString MenuText(const PictureCommand& Command, const CommandState& Now) {
    if (!Command.Over) {
        return Command.Text;
    }
    const ChangeOver What = Command.Over(Now);
    if (What.Clears) {
        return Command.Text + QStringLiteral(" a limpeza");
    }
    if (What.Any && !What.Figure.isEmpty()) {
        return Command.Text + QLatin1Char(' ') + What.Figure;
    }
    return Command.Text;
}

QString ReplayKeyLine(const CommandState& Now) {
    QStringList Parts;
    QString Keys;
    const PictureCommand* Last = nullptr;
    const auto Close = [&] {
        if (Last) {
            Parts << Keys + QStringLiteral(": ") + Last->ReadoutWords;
        }
    };
    for (const PictureCommand& Command : PictureCommandTable()) {
        if (Command.ReadoutWords.isEmpty() || !Command.CanAct(Now)) {
            continue;
        }
        if (Last && Last->ReadoutWords == Command.ReadoutWords) {
            Keys += QLatin1Char(' ') + KeyNames(Command, QStringLiteral(" "));
        } else {
            Close();
            Keys = KeyNames(Command, QStringLiteral(" "));
        }
        Last = &Command;
    }
    Close();
    return Parts.join(QStringLiteral(" · "));
}

const PictureCommand* CommandOfKey(QKeyCombination Key, KeysOf Window, const CommandState& Now) {
    const QKeyCombination Pressed(Key.keyboardModifiers() & ~Qt::KeypadModifier, Key.key());
    for (const PictureCommand& Command : PictureCommandTable()) {
        if ((Command.Where != KeysOf::Both && Command.Where != Window) ||
            !(Names(Command.Keys, Pressed) || Names(Command.AlsoKeys, Pressed))) {
            continue;
        }
        if (Command.KeysAlways || Command.CanAct(Now)) {
            return &Command;
        }
    }
    return nullptr;
}
