#include "support/ReportBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

ReportBoxes::ReportBoxes() {
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, this, &ReportBoxes::Look);
    Poll.start();
}

void ReportBoxes::Look() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr || !Modal->isVisible()) {
        return;
    }
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    if (Box == nullptr) {
        ++Others;
        Modal->close();
        return;
    }
    // Read first, because the key press dismisses the box.
    Boxes << ReadBox(*Box);
    QTest::keyClick(Box, Qt::Key_Return);
}

ShownBox ReadBox(const QMessageBox& Box) {
    ShownBox Seen;
    Seen.Title = Box.windowTitle();
    Seen.Text = Box.text();
    Seen.Format = Box.textFormat();
    if (const auto* Label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        Seen.LabelFormat = Label->textFormat();
        Seen.LabelText = Label->text();
    }
    Seen.Frame = Box.frameGeometry();
    if (const QList<QAbstractButton*> Buttons = Box.buttons(); !Buttons.isEmpty()) {
        Seen.Button = QRect(Buttons.front()->mapToGlobal(QPoint(0, 0)), Buttons.front()->size());
    }
    if (const QScreen* Screen = Box.screen()) {
        Seen.Screen = Screen->availableGeometry();
    }
    return Seen;
}
