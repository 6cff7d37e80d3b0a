/*
 * Looks every 5 ms for a modal window, so that a box which blocks its caller in an event loop of
 * its own is still read and dismissed.
 */
#include "support/ReportBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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
    ShownBox Seen{Box.windowTitle(), Box.text(), Box.textFormat(), Qt::AutoText, {}};
    // Qt's own name for the text label; without such a label, LabelFormat stays AutoText and
    // LabelText empty.
    if (const auto* Label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        Seen.LabelFormat = Label->textFormat();
        Seen.LabelText = Label->text();
    }
    return Seen;
}
