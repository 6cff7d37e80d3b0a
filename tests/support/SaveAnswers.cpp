#include "support/SaveAnswers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

QByteArray Contents(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(cannot be read)");
}

QMap<QString, QByteArray> Holding(const QString& Folder) {
    QMap<QString, QByteArray> Files;
    const QDir Dir(Folder);
    for (const QString& Name :
         Dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        Files.insert(Name, Contents(Dir.filePath(Name)));
    }
    return Files;
}

QString PixelDifferences(const QImage& Read, const QImage& Expected) {
    if (Read.size() != Expected.size()) {
        return QString("the file is %1 x %2, not %3 x %4")
            .arg(Read.width())
            .arg(Read.height())
            .arg(Expected.width())
            .arg(Expected.height());
    }
    const QImage A = Read.convertToFormat(QImage::Format_RGB32);
    const QImage B = Expected.convertToFormat(QImage::Format_RGB32);
    int Differing = 0;
    QString First;
    for (int Y = 0; Y < A.height(); ++Y) {
        for (int X = 0; X < A.width(); ++X) {
            if ((A.pixel(X, Y) & 0xFFFFFF) != (B.pixel(X, Y) & 0xFFFFFF) && Differing++ == 0) {
                First = QString("(%1, %2) is %3, not %4")
                            .arg(X)
                            .arg(Y)
                            .arg(A.pixel(X, Y) & 0xFFFFFF, 6, 16, QChar('0'))
                            .arg(B.pixel(X, Y) & 0xFFFFFF, 6, 16, QChar('0'));
            }
        }
    }
    return Differing == 0 ? QString()
                          : QString("%1 pixels differ, first %2").arg(Differing).arg(First);
}

Answers::Answers(QString Path, bool Replace) : Path_(std::move(Path)), Replace_(Replace) {
    connect(&Poll_, &QTimer::timeout, this, &Answers::Look);
    Poll_.start(5);
}

void Answers::Look() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr || !Modal->isVisible()) {
        return;
    }
    if (auto* Files = qobject_cast<QFileDialog*>(Modal)) {
        auto* Name = Files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (Files == Typed_ || Name == nullptr || !Name->isVisible()) {
            if (Files == Typed_ && Answered_ && !Replace_) {
                Typed_ = nullptr;
                QTest::keyClick(Files, Qt::Key_Escape);
            }
            return;
        }
        ++Dialogs;
        Caption = Files->windowTitle();
        Offered = Name->text();
        Folder = Files->directory().absolutePath();
        Kinds = Files->nameFilters();
        Typed_ = Files;
        // Keys go to the dialog once it is the active window, as a person's do; the dialog
        // follows what is typed only in a field that has the focus.
        QApplication::setActiveWindow(Files);
        if (!QTest::qWaitForWindowActive(Files)) {
            qWarning("the file dialog never became the active window");
        }
        Name->setFocus();
        QTest::keyClick(Name, Qt::Key_A, Qt::ControlModifier);
        // One key a character; one with no key of its own as the text of a key.
        for (const QChar Character : QDir::toNativeSeparators(Path_)) {
            QTest::sendKeyEvent(QTest::Click, Name, Qt::Key_unknown, QString(Character),
                                Qt::NoModifier);
        }
        // The name typed, the completer's list closes; then the dialog's button, "Guardar".
        if (QWidget* Popup = QApplication::activePopupWidget()) {
            Popup->close();
        }
        auto* Buttons = Files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* Accept = Buttons ? Buttons->button(QDialogButtonBox::Save) : nullptr;
        Accept = Accept ? Accept : (Buttons ? Buttons->button(QDialogButtonBox::Open) : nullptr);
        Button = Accept ? Accept->text() : QString();
        // Clicked once this look is over: the question it may bring has a loop of its own, and
        // this look's timer does not fire again until it has returned.
        if (Accept) {
            QTimer::singleShot(0, Accept, [Accept] { QTest::mouseClick(Accept, Qt::LeftButton); });
        }
        return;
    }
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    if (Box == nullptr) {
        Modal->close();
        return;
    }
    if (qobject_cast<QFileDialog*>(Box->parentWidget()) ||
        Box->button(QMessageBox::Yes) != nullptr) {
        Questions << Box->text();
        Answered_ = true;
        Box->button(Replace_ ? QMessageBox::Yes : QMessageBox::No)->click();
        return;
    }
    Boxes << ReadBox(*Box);
    QTest::keyClick(Box, Qt::Key_Return);
}
