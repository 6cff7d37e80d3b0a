#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

// A message box as a person saw it.
struct ShownBox {
    QString Title;
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    // How the box's label, which draws the text, reads it.
    Qt::TextFormat LabelFormat = Qt::AutoText;
    QString LabelText;
    // Where the box, and its first button, lay on the screen, and the screen's room for windows.
    QRect Frame;
    QRect Button;
    QRect Screen;
};

// While it lives, every modal message box that appears (the application's error report) is
// read and then dismissed with Enter, as a person would, so the program goes on.
class QMessageBox;

// How a person reads a message box: its title, its text and how its label draws it.
ShownBox ReadBox(const QMessageBox& Box);

class ReportBoxes : public QObject {
public:
    ReportBoxes();

    QList<ShownBox> Boxes;
    // Modal windows that were not message boxes; they are closed.
    int Others = 0;

private:
    void Look();
    QTimer Poll;
};
