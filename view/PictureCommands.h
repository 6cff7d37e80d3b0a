#pragma once

#include "view/CommandTable.h"
#include "view/PictureMenu.h"

#include <QObject>

class PictureView;
class PictureWindow;
class QKeyEvent;

// The commands of a picture view in its window: its menu, and the keys of the table of commands
// from anywhere in the window, ahead of a field that has the keyboard. While a replay is on the
// screen, what would write into a field is kept from it.
class PictureCommands : public QObject, public CommandTarget {
public:
    PictureCommands(PictureView& View, PictureWindow& Window);

    // What the commands can act on now.
    CommandState Now() const;

    void Undo() override;
    void Redo() override;
    void ZoomIn() override;
    void ZoomOut() override;
    void RealSize() override;
    void SwitchGrid() override;
    void SwitchLines() override;
    void CheckSides() override;
    void ShowLarge() override;
    void SwitchFullScreen() override;
    void LeaveFullScreen() override;
    void Guess() override;
    void SaveImage() override;
    void SaveView() override;
    void SaveSteps() override;
    void CopyView() override;
    void CopyPicture() override;
    void Replay() override;
    void CopySteps() override;
    void ShowMenu() override;
    void PauseOrGoOn() override;
    void StepBack() override;
    void StepForward() override;
    void ToFirst() override;
    void ToLast() override;
    void SideBack() override;
    void NextSide() override;
    void NextFault() override;
    void Faster() override;
    void Slower() override;
    void EndReplay() override;
    void AnswerKeeps() override;
    void AnswerMoves() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowMenuAt(QPoint GlobalPosition);
    // A key of the table's, or one kept from a field; true when it was taken.
    bool TakeKey(const QKeyEvent& Key);

    PictureView& View_;
    PictureWindow& Window_;
    PictureMenu Menu_;
};
