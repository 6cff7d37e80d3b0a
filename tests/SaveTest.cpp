// Saving the picture, the view and the steps to files, through the picture's menu and Ctrl+S, with
// the file dialog answered as a person answers it: each file read back holds what its copy item
// copies, and a save that fails says why in a box and leaves the file it would have replaced as
// it was. The failures are real ones, on small file systems of the test's own (a full one, and
// one that only reads) that save/own-file-systems.sh mounts for it.
#include "support/Gestures.h"
#include "support/ReportBoxes.h"
#include "support/SaveReasons.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "platform/WriteReplacing.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// The table's first line, as a spreadsheet reads it.
const QByteArray Header =
    "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n";

QByteArray Contents(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(cannot be read)");
}

// What a folder holds, each file with its bytes: a save that leaves a part of a file behind, or
// touches one, changes it.
QMap<QString, QByteArray> Holding(const QString& Folder) {
    QMap<QString, QByteArray> Files;
    const QDir Dir(Folder);
    for (const QString& Name :
         Dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        Files.insert(Name, Contents(Dir.filePath(Name)));
    }
    return Files;
}

// How many of two pictures' pixels differ, and the first; empty when none.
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

// Answers what a save brings up, as a person does: in the file dialog, the file's name typed
// where the dialog offers its own, and Enter; the question whether to replace a file, with Yes or
// No (after No, the dialog is cancelled); any other box is read and dismissed.
class Answers : public QObject {
public:
    explicit Answers(QString Path, bool Replace = true)
        : Path_(std::move(Path)), Replace_(Replace) {
        connect(&Poll_, &QTimer::timeout, this, &Answers::Look);
        Poll_.start(5);
    }

    // The dialog as it was first shown.
    int Dialogs = 0;
    QString Caption, Offered, Folder, Button;
    QStringList Kinds;
    QStringList Questions;
    QList<ShownBox> Boxes;

private:
    void Look() {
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
            Accept =
                Accept ? Accept : (Buttons ? Buttons->button(QDialogButtonBox::Open) : nullptr);
            Button = Accept ? Accept->text() : QString();
            // Clicked once this look is over: the question it may bring has a loop of its own, and
            // this look's timer does not fire again until it has returned.
            if (Accept) {
                QTimer::singleShot(0, Accept,
                                   [Accept] { QTest::mouseClick(Accept, Qt::LeftButton); });
            }
            return;
        }
        auto* Box = qobject_cast<QMessageBox*>(Modal);
        if (Box == nullptr) {
            Modal->close();
            return;
        }
        if (qobject_cast<QFileDialog*>(Box->parentWidget())) {
            Questions << Box->text();
            Answered_ = true;
            Box->button(Replace_ ? QMessageBox::Yes : QMessageBox::No)->click();
            return;
        }
        Boxes << ReadBox(*Box);
        QTest::keyClick(Box, Qt::Key_Return);
    }

    QString Path_;
    bool Replace_;
    QFileDialog* Typed_ = nullptr;
    bool Answered_ = false;
    QTimer Poll_;
};

} // namespace

class SaveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void each_item_writes_what_its_copy_copies_data();
    void each_item_writes_what_its_copy_copies();
    void ctrl_s_saves_the_picture_from_anywhere_in_the_window_data();
    void ctrl_s_saves_the_picture_from_anywhere_in_the_window();
    void a_file_there_is_replaced_only_when_the_person_says_so();
    void a_save_that_fails_says_why_and_keeps_what_was_there_data();
    void a_save_that_fails_says_why_and_keeps_what_was_there();
    void a_folder_by_the_name_is_not_replaced();
    void the_name_says_where_not_a_row_chosen_on_its_way_data();
    void the_name_says_where_not_a_row_chosen_on_its_way();
    void the_steps_are_offered_only_when_there_are_steps();

private:
    // Chooses an item of the view's menu with the mouse, as a person does.
    void Choose(PictureView* In, const QString& Item);
    ProjectorWindow* OpenRoom();

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
    QImage Before;
    std::unique_ptr<QTemporaryDir> Work;
};

// As the program starts: the toolkit's own texts (the dialog's question) in Portuguese.
void SaveTest::initTestCase() { Application->Initialize(); }

void SaveTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
    // A parallelogram, whose slanted sides make a table with every column, over a rectangle.
    DrawFigure(*Form, 0, {"50", "30", "500", "400", ""});
    DrawFigure(*Form, 3, {"10", "10", "30", "14", "20"});
    Before = Form->Image1->Canvas->Bitmap().copy();
    Work = std::make_unique<QTemporaryDir>();
    QVERIFY(Work->isValid());
}

void SaveTest::cleanup() {
    // Saving never changes the picture.
    QCOMPARE(Form->Image1->Canvas->Bitmap(), Before);
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
    Work.reset();
}

void SaveTest::Choose(PictureView* In, const QString& Item) {
    QMenu* Menu = RightClickMenu(In, QPoint(In->width() / 2, In->height() / 2));
    QVERIFY(Menu);
    QAction* Action = MenuItem(Menu, Item);
    QVERIFY2(Action, qPrintable(Item));
    QVERIFY2(Action->isEnabled(), qPrintable(Item));
    QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Action).center());
}

ProjectorWindow* SaveTest::OpenRoom() {
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_F11);
    ProjectorWindow* Room = View->Projector();
    return Room && QTest::qWaitForWindowExposed(Room) ? Room : nullptr;
}

void SaveTest::each_item_writes_what_its_copy_copies_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("inTheRoom");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("kind");
    const QString Png = "Imagem PNG (*.png)";
    QTest::newRow("picture") << "Guardar imagem…"
                             << "Copiar imagem" << false << "Guardar imagem"
                             << "figuras.png" << Png;
    QTest::newRow("view") << "Guardar vista…"
                          << "Copiar vista" << false << "Guardar vista"
                          << "figuras-vista.png" << Png;
    QTest::newRow("view of the room's window") << "Guardar vista…"
                                               << "Copiar vista" << true << "Guardar vista"
                                               << "figuras-vista.png" << Png;
    QTest::newRow("steps") << "Guardar os passos…"
                           << "Copiar os passos" << false << "Guardar os passos"
                           << "figuras-passos.tsv"
                           << "Tabela separada por tabulações (*.tsv)";
}

// Magnified, with the grid and the ideal lines, so that the view is not the picture; the file
// read back is what the copy item puts on the clipboard, pixel for pixel or byte for byte, and
// nothing else is left in the folder.
void SaveTest::each_item_writes_what_its_copy_copies() {
    QFETCH(QString, item);
    QFETCH(QString, copy);
    QFETCH(bool, inTheRoom);
    QFETCH(QString, caption);
    QFETCH(QString, offered);
    QFETCH(QString, kind);
    PictureView* In = View;
    if (inTheRoom) {
        ProjectorWindow* Room = OpenRoom();
        QVERIFY(Room);
        In = Room->View();
    }
    Wheel(In, QPoint(In->width() / 2, In->height() / 2), 4);
    In->SetLinesOn(true);
    const QString Path = QDir(Work->path()).filePath("guardado");
    Answers Person(Path);
    Choose(In, item);
    QCOMPARE(Person.Dialogs, 1);
    QCOMPARE(Person.Caption, caption);
    QCOMPARE(Person.Offered, offered);
    QCOMPARE(Person.Kinds, QStringList{kind});
    QCOMPARE(Person.Button, QString("Guardar"));
    QCOMPARE(Person.Boxes.size(), 0);
    // A name without an ending is given the kind's.
    const QString Saved = Path + offered.mid(offered.lastIndexOf('.'));
    QCOMPARE(Holding(Work->path()).keys(), QStringList{QFileInfo(Saved).fileName()});
    const QByteArray Bytes = Contents(Saved);

    Choose(In, copy);
    if (offered.endsWith(".tsv")) {
        const QByteArray Copied = QGuiApplication::clipboard()->text().toUtf8();
        QVERIFY(Copied.startsWith(Header));
        QCOMPARE(Bytes, Copied);
        return;
    }
    const QImage Read = QImage::fromData(Bytes, "PNG");
    QVERIFY2(!Read.isNull(), "the file is no PNG");
    const QImage Copied = QGuiApplication::clipboard()->image();
    const QString Differences = PixelDifferences(Read, Copied);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    if (item == "Guardar imagem…") {
        const QString FromPicture = PixelDifferences(Read, Form->Image1->Canvas->Bitmap());
        QVERIFY2(FromPicture.isEmpty(), qPrintable(FromPicture));
    } else {
        QImage Shown = In->ViewImage();
        Shown.setDevicePixelRatio(1);
        const QString FromView = PixelDifferences(Read, Shown);
        QVERIFY2(FromView.isEmpty(), qPrintable(FromView));
    }
}

void SaveTest::ctrl_s_saves_the_picture_from_anywhere_in_the_window_data() {
    QTest::addColumn<bool>("inTheRoom");
    QTest::addColumn<bool>("replaying");
    QTest::newRow("a field of the dialog") << false << false;
    QTest::newRow("a field, during a replay") << false << true;
    QTest::newRow("the room's window, magnified") << true << false;
}

// With the keyboard in a field, whose text stays as it was; during a replay, which shows the
// picture as it was before the last command, the picture as it is.
void SaveTest::ctrl_s_saves_the_picture_from_anywhere_in_the_window() {
    QFETCH(bool, inTheRoom);
    QFETCH(bool, replaying);
    QWidget* Keys = Form->EdX1->Handle();
    Keys->setFocus();
    QTRY_VERIFY(Keys->hasFocus());
    if (inTheRoom) {
        ProjectorWindow* Room = OpenRoom();
        QVERIFY(Room);
        Wheel(Room->View(), QPoint(Room->View()->width() / 2, Room->View()->height() / 2), 3);
        Keys = Room;
    }
    if (replaying) {
        QTest::keyClick(Keys, Qt::Key_F5);
        QTest::keyClick(Keys, Qt::Key_Space);
        QTest::keyClick(Keys, Qt::Key_Home);
        QVERIFY(View->Replay());
        QVERIFY(View->Replay()->Picture() != Before);
    }
    const QString Path = QDir(Work->path()).filePath("figuras.png");
    Answers Person(Path);
    QTest::keyClick(Keys, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Person.Dialogs, 1);
    QCOMPARE(Person.Caption, QString("Guardar imagem"));
    const QString Differences =
        PixelDifferences(QImage::fromData(Contents(Path), "PNG"), Form->Image1->Canvas->Bitmap());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QCOMPARE(static_cast<QLineEdit*>(Form->EdX1->Handle())->text(), QString("10"));
}

// The dialog asks before it replaces a file: at No, the file stays as it was; at Yes, it holds
// the picture, with the permissions it had. The next save starts in the folder of the last.
void SaveTest::a_file_there_is_replaced_only_when_the_person_says_so() {
    const QString Path = QDir(Work->path()).filePath("aula.png");
    const QByteArray Old = "a imagem da aula anterior\n";
    {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Old);
    }
    const QFileDevice::Permissions Kept =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(Path, Kept));
    const QFileDevice::Permissions Had = QFile::permissions(Path);
    {
        Answers Person(Path, false);
        Choose(View, "Guardar imagem…");
        QCOMPARE(Person.Questions, QStringList{"aula.png já existe.\nDeseja substituir?"});
        QCOMPARE(Person.Boxes.size(), 0);
    }
    QCOMPARE(Contents(Path), Old);
    {
        Answers Person(Path, true);
        Choose(View, "Guardar imagem…");
        QCOMPARE(Person.Questions.size(), 1);
        QCOMPARE(Person.Boxes.size(), 0);
    }
    const QString Differences =
        PixelDifferences(QImage::fromData(Contents(Path), "PNG"), Form->Image1->Canvas->Bitmap());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QCOMPARE(QFile::permissions(Path), Had);
    QCOMPARE(Holding(Work->path()).keys(), QStringList{"aula.png"});
    {
        Answers Person(Path, false);
        QTest::keyClick(Form->EdX1->Handle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QDir(Person.Folder), QDir(Work->path()));
    }
}

void SaveTest::a_save_that_fails_says_why_and_keeps_what_was_there_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("reason");
    const QString Full = qEnvironmentVariable("FIGURAS_FULL_FOLDER");
    const QString ReadOnly = qEnvironmentVariable("FIGURAS_READ_ONLY_FOLDER");
    if (Full.isEmpty() || ReadOnly.isEmpty()) {
        QSKIP("needs file systems of its own: run it through save/own-file-systems.sh");
    }
    QTest::newRow("a full disk, over a file saved before")
        << Full << "figuras.png" << true << "o disco está cheio";
    QTest::newRow("a file system that only reads, over a file there")
        << ReadOnly << "figuras.png" << false << ReadOnlyFileSystemReason();
    QTest::newRow("a file system that only reads, a new file")
        << ReadOnly << "nova.png" << false << ReadOnlyFileSystemReason();
    QTest::newRow("a folder that does not exist")
        << QString() << "não-existe/figuras.png" << false << "a pasta não existe";
}

// Each time the box, over the window, names the file and says why in the program's words, as plain
// text; the folder holds what it held, byte for byte, and no part of a new file.
void SaveTest::a_save_that_fails_says_why_and_keeps_what_was_there() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, fill);
    QFETCH(QString, reason);
    if (folder.isEmpty()) {
        folder = Work->path();
    }
    const QString Path = QDir(folder).filePath(name);
    if (fill) {
        // A picture saved before, then the disk filled to its last byte.
        {
            Answers Person(Path);
            Choose(View, "Guardar imagem…");
            QCOMPARE(Person.Boxes.size(), 0);
        }
        QFile Filler(QDir(folder).filePath("enche"));
        QVERIFY(Filler.open(QIODevice::WriteOnly));
        const QByteArray Block(4096, 'x');
        while (Filler.write(Block) == Block.size() && Filler.flush()) {
        }
        Filler.close();
        // Another figure: the file saved before is not the picture now.
        DrawFigure(*Form, 0, {"100", "100", "200", "200", ""});
        Before = Form->Image1->Canvas->Bitmap().copy();
    }
    const auto Had = Holding(folder);
    Answers Person(Path);
    Choose(View, "Guardar imagem…");
    QCOMPARE(Person.Dialogs, 1);
    QCOMPARE(Person.Boxes.size(), 1);
    const ShownBox& Box = Person.Boxes.constFirst();
    QCOMPARE(Box.Title, QString("Guardar imagem"));
    QCOMPARE(Box.Text, QString("Não foi possível guardar o ficheiro\n%1:\n%2.")
                           .arg(QDir::toNativeSeparators(Path), reason));
    QCOMPARE(Box.Format, Qt::PlainText);
    QCOMPARE(Holding(folder), Had);
    if (fill) {
        QFile::remove(QDir(folder).filePath("enche"));
        QFile::remove(Path);
    }
}

// A name that is a folder's: the file dialog goes into it, so this is the writing's own answer.
void SaveTest::a_folder_by_the_name_is_not_replaced() {
    const QString Folder = QDir(Work->path()).filePath("figuras.png");
    QVERIFY(QDir().mkpath(Folder));
    {
        QFile Inside(QDir(Folder).filePath("dentro.txt"));
        QVERIFY(Inside.open(QIODevice::WriteOnly));
        Inside.write("dentro\n");
    }
    const auto Had = Holding(Work->path());
    QCOMPARE(WriteReplacing(Folder, "imagem"), std::optional<QString>("é uma pasta"));
    QCOMPARE(Holding(Work->path()), Had);
    QCOMPARE(Holding(Folder).value("dentro.txt"), QByteArray("dentro\n"));
}

void SaveTest::the_name_says_where_not_a_row_chosen_on_its_way_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a folder on the path typed, the keyboard away a moment") << "way" << true;
    QTest::newRow("the file offered, left chosen") << "offered" << true;
    QTest::newRow("a folder the person chose in the list") << "list" << false;
}

// Typing a path, the dialog chooses in its list each file or folder the path names on its way, and
// lets go of it at the next key only while the name has the keyboard. One left chosen so, by a
// moment the keyboard was elsewhere, makes "Guardar" neither open a folder nor ask to replace a
// file the name does not name: the file is saved where the name says, and the one chosen stays as
// it was. A folder the person chooses in the list is opened at "Guardar", and nothing is saved.
void SaveTest::the_name_says_where_not_a_row_chosen_on_its_way() {
    QFETCH(QString, chosen);
    QFETCH(bool, saved);
    const QString Folder = QDir(Work->path()).filePath("guardados");
    QVERIFY(QDir().mkpath(Folder));
    const QString Path = QDir(Folder).filePath("figuras.png");
    const QString Offered = QDir(Work->path()).filePath("figuras.png");
    const QByteArray Old = "a imagem da aula anterior\n";
    {
        QFile File(Offered);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Old);
    }
    bool Answered = false;
    bool RowChosen = false;
    QStringList Questions;
    QString Left; // where the dialog was left open, if it was
    QTimer Poll;
    connect(&Poll, &QTimer::timeout, this, [&] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Questions << Box->text();
            QAbstractButton* No = Box->button(QMessageBox::No);
            if (No != nullptr) {
                No->click();
            } else {
                Box->close();
            }
            return;
        }
        auto* Files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (Answered || Files == nullptr || !Files->isVisible()) {
            return;
        }
        Answered = true;
        auto* Name = Files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* Rows = Files->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* Model = Rows ? qobject_cast<QFileSystemModel*>(Rows->model()) : nullptr;
        auto* Buttons = Files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* Save = Buttons ? Buttons->button(QDialogButtonBox::Save) : nullptr;
        if (Name == nullptr || Model == nullptr || Save == nullptr) {
            Files->reject();
            return;
        }
        QApplication::setActiveWindow(Files);
        if (!QTest::qWaitForWindowActive(Files)) {
            qWarning("the file dialog never became the active window");
        }
        Files->setDirectory(Work->path());
        Name->setFocus();
        QTest::keyClick(Name, Qt::Key_A, Qt::ControlModifier);
        const auto IsChosen = [&](const QString& Which) {
            const QModelIndex Row = Model->index(Which);
            return Rows->selectionModel()->isRowSelected(Row.row(), Row.parent());
        };
        if (chosen == "way") {
            QTest::keyClicks(Name, Folder);
            RowChosen = IsChosen(Folder);
            Name->clearFocus();
            QTest::keyClicks(Name, "/figuras.png");
        } else if (chosen == "offered") {
            // The path typed, and the file offered still chosen, as a key that came while the
            // keyboard was away leaves it.
            QTest::keyClicks(Name, Path);
            Rows->selectionModel()->select(Model->index(Offered),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            RowChosen = IsChosen(Offered);
        } else {
            QTest::keyClicks(Name, "figuras.png");
            Rows->selectionModel()->select(Model->index(Folder),
                                           QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
            RowChosen = IsChosen(Folder);
        }
        if (QWidget* Popup = QApplication::activePopupWidget()) {
            Popup->close();
        }
        // Clicked once this look is over: a question it brings has a loop of its own, and this
        // look's timer does not fire again until it has returned.
        QTimer::singleShot(0, Files, [Files, Save, &Left] {
            Save->click();
            if (Files->isVisible()) {
                Left = Files->directory().absolutePath();
                Files->reject();
            }
        });
    });
    Poll.start(5);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Answered);
    QVERIFY2(RowChosen, "the row was not chosen in the list");
    QCOMPARE(Contents(Offered), Old);
    if (saved) {
        QCOMPARE(Questions, QStringList());
        QCOMPARE(Left, QString());
        const QString Differences = PixelDifferences(QImage::fromData(Contents(Path), "PNG"),
                                                     Form->Image1->Canvas->Bitmap());
        QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    } else {
        QCOMPARE(QDir(Left), QDir(Folder));
        QVERIFY(!QFile::exists(Path));
    }
}

// Before any command there are no steps: the item is greyed, and the picture still saves.
void SaveTest::the_steps_are_offered_only_when_there_are_steps() {
    Form.reset();
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
    Before = Form->Image1->Canvas->Bitmap().copy();
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QVERIFY(!MenuItem(Menu, "Guardar os passos…")->isEnabled());
    QVERIFY(MenuItem(Menu, "Guardar imagem…")->isEnabled());
    Menu->close();
    const QString Path = QDir(Work->path()).filePath("figuras.png");
    Answers Person(Path);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_S, Qt::ControlModifier);
    const QString Differences =
        PixelDifferences(QImage::fromData(Contents(Path), "PNG"), Form->Image1->Canvas->Bitmap());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
