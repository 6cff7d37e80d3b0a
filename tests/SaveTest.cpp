// Saving the picture, the view and the steps to files, through the picture's menu and Ctrl+S, with
// the file dialog answered as a person answers it: each file read back holds what its copy item
// copies, and a save that fails says why in a box and leaves the file it would have replaced as
// it was. The failures are real ones, on small file systems of the test's own (a full one, one
// that only reads, a small one, one without unnamed files, a shared folder) that
// save/own-file-systems.sh mounts for it, which runs it as root and then as a user.
#include "support/Gestures.h"
#include "support/ReportBoxes.h"
#include "support/SaveAnswers.h"
#include "support/SaveReasons.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "platform/SaveTemporary.h"
#include "platform/WriteReplacing.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"
#include "view/SaveFile.h"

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
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The table's first line, as a spreadsheet reads it.
const QByteArray Header =
    "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n";

// The box a save that fails shows.
QString FailureText(const QString& Path, const QString& Reason) {
    return QString("Não foi possível guardar o ficheiro\n%1:\n%2.")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

void Write(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    QVERIFY2(File.open(QIODevice::WriteOnly), qPrintable(Path));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

// Root, whom the system lets write whatever a file's or a folder's permission bits say.
bool AsRoot() {
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0;
#endif
}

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
    void a_disk_with_room_for_part_of_the_file_keeps_what_was_there_data();
    void a_disk_with_room_for_part_of_the_file_keeps_what_was_there();
    void a_file_or_folder_that_only_reads_is_not_written_data();
    void a_file_or_folder_that_only_reads_is_not_written();
    void every_name_the_folder_takes_is_saved_data();
    void every_name_the_folder_takes_is_saved();
    void a_leftover_goes_once_its_program_has_gone();
    void a_link_is_kept_and_names_the_file_written_data();
    void a_link_is_kept_and_names_the_file_written();
    void a_name_of_another_kind_gets_the_kinds_ending_data();
    void a_name_of_another_kind_gets_the_kinds_ending();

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
    ProjectorWindow* Room = ProjectorOf(View);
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

void SaveTest::a_disk_with_room_for_part_of_the_file_keeps_what_was_there_data() {
    QTest::addColumn<QString>("folder");
    const QString Full = qEnvironmentVariable("FIGURAS_FULL_FOLDER");
    const QString Small = qEnvironmentVariable("FIGURAS_SMALL_FOLDER");
    if (Full.isEmpty()) {
        QSKIP("needs file systems of its own: run it through save/own-file-systems.sh");
    }
    // tmpfs writes what fits and says it is full at the next write; ext2 (through the ext4
    // driver) takes the whole write and says it when the data reaches the disk.
    QTest::newRow("tmpfs, full in the middle of a write") << Full;
    if (!Small.isEmpty()) {
        QTest::newRow("ext2 on a loop device, full on flushing") << Small;
    }
}

// A disk with room for half the new file: the system writes what fits, then says the disk is
// full. The box says so, and the folder holds the file saved before, byte for byte; once there is
// room, the file saved is the table, whole.
void SaveTest::a_disk_with_room_for_part_of_the_file_keeps_what_was_there() {
    QFETCH(QString, folder);
    const QString Path = QDir(folder).filePath("figuras-passos.tsv");
    const QString Filling = QDir(folder).filePath("enche");
    Write(Path, "a tabela da aula anterior\n");
    // A large rectangle last: its table, of a line for each of its pixels, is tens of KiB.
    DrawFigure(*Form, 0, {"20", "20", "600", "450", ""});
    Before = Form->Image1->Canvas->Bitmap().copy();
    Choose(View, "Copiar os passos");
    const QByteArray New = QGuiApplication::clipboard()->text().toUtf8();
    QVERIFY2(New.size() > 4 * 4096, qPrintable(QString("a table of only %1 bytes").arg(New.size())));
    {
        QFile Filler(Filling);
        QVERIFY(Filler.open(QIODevice::WriteOnly));
        const QByteArray Block(1024, 'x');
        while (Filler.write(Block) == Block.size() && Filler.flush()) {
        }
        Filler.close();
        // Room for half the new file, no more.
        QVERIFY(Filler.resize(std::max<qint64>(0, Filler.size() - New.size() / 2)));
    }
    const auto Had = Holding(folder);
    {
        Answers Person(Path);
        Choose(View, "Guardar os passos…");
        QCOMPARE(Person.Boxes.size(), 1);
        QCOMPARE(Person.Boxes.constFirst().Text, FailureText(Path, "o disco está cheio"));
    }
    QCOMPARE(Holding(folder), Had);
    QVERIFY(QFile::remove(Filling));
    {
        Answers Person(Path);
        Choose(View, "Guardar os passos…");
        QCOMPARE(Person.Boxes.size(), 0);
    }
    QCOMPARE(Contents(Path), New);
    QVERIFY(QFile::remove(Path));
}

void SaveTest::a_file_or_folder_that_only_reads_is_not_written_data() {
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file that only reads") << false << true << "o ficheiro só permite leitura";
    QTest::newRow("a file that only reads, in a folder that only reads")
        << false << false << "o ficheiro só permite leitura";
    QTest::newRow("a file that may be written, in a folder that only reads")
        << true << false << "não há permissão para escrever nesta pasta";
}

// The permission bits hold for root as for any user: a file that only reads is not replaced,
// though the system would let root write it. A folder's bits stop only a user (as whom
// save/own-file-systems.sh runs this again).
void SaveTest::a_file_or_folder_that_only_reads_is_not_written() {
    QFETCH(bool, fileWritable);
    QFETCH(bool, folderWritable);
    QFETCH(QString, reason);
    if (!folderWritable && AsRoot()) {
        QSKIP("root may write in any folder: this is held in the run as a user");
    }
#ifdef Q_OS_WIN
    if (!folderWritable) {
        QSKIP("a Windows folder has no bit that keeps files from being made in it");
    }
#endif
    const QString Folder = QDir(Work->path()).filePath("aulas");
    QVERIFY(QDir().mkpath(Folder));
    const QString Path = QDir(Folder).filePath("aula.png");
    Write(Path, "a imagem da aula anterior\n");
    const auto Restore = qScopeGuard([&] {
        QFile::setPermissions(Folder, QFile::permissions(Folder) | QFileDevice::WriteOwner);
        QFile::setPermissions(Path, QFile::permissions(Path) | QFileDevice::WriteOwner);
    });
    const QFileDevice::Permissions Reading =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!fileWritable) {
        QVERIFY(QFile::setPermissions(Path, Reading));
    }
    if (!folderWritable) {
        QVERIFY(QFile::setPermissions(Folder, Reading | QFileDevice::ExeOwner |
                                                  QFileDevice::ExeGroup | QFileDevice::ExeOther));
    }
    const auto Had = Holding(Folder);
    const QFileDevice::Permissions Bits = QFile::permissions(Path);
    Answers Person(Path);
    Choose(View, "Guardar imagem…");
    QCOMPARE(Person.Questions.size(), 1);
    QCOMPARE(Person.Boxes.size(), 1);
    QCOMPARE(Person.Boxes.constFirst().Text, FailureText(Path, reason));
    QCOMPARE(Holding(Folder), Had);
    QCOMPARE(QFile::permissions(Path), Bits);
}

void SaveTest::every_name_the_folder_takes_is_saved_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    const QString Letters = QString(250, 'a') + ".png";
    // 254 bytes in UTF-8, two to a letter, so that half a letter would be cut off.
    const QString Accented = QString(125, QChar(0xE3)) + ".png";
    QTest::newRow("250 letters and .png") << QString() << Letters;
    QTest::newRow("125 letters of two bytes and .png") << QString() << Accented;
    const QString NamedOnly = qEnvironmentVariable("FIGURAS_NAMED_ONLY_FOLDER");
    if (!NamedOnly.isEmpty()) {
        QTest::newRow("250 letters and .png, where no file is made unnamed")
            << NamedOnly << Letters;
        QTest::newRow("125 letters of two bytes, where no file is made unnamed")
            << NamedOnly << Accented;
    }
}

// The folder takes names of 255 bytes: a file by any of them is saved, and saved again over
// itself, though the temporary it is written under first has more to its name. (The dialog's
// button takes no longer name.)
void SaveTest::every_name_the_folder_takes_is_saved() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    if (folder.isEmpty()) {
        folder = Work->path();
    }
    const QString Path = QDir(folder).filePath(name);
    for (int Time = 0; Time < 2; ++Time) {
        if (Time == 1) {
            DrawFigure(*Form, 0, {"100", "100", "200", "200", ""});
            Before = Form->Image1->Canvas->Bitmap().copy();
        }
        Answers Person(Path);
        Choose(View, "Guardar imagem…");
        QCOMPARE(Person.Dialogs, 1);
        QCOMPARE(Person.Questions.size(), Time);
        QVERIFY2(Person.Boxes.isEmpty(), qPrintable(Person.Boxes.value(0).Text));
        QCOMPARE(Holding(folder).keys(), QStringList{name});
        QCOMPARE(Contents(Path), PngBytes(Before));
    }
    QVERIFY(QFile::remove(Path));
}

// A program killed in the middle of a save leaves its temporary where the system makes no
// unnamed file (on Windows always): the next save into the folder removes it once no program
// by that process and start runs, and leaves those of a program still running (this one, which
// may be saving in another window), of another machine sharing the folder, and every other
// file, however like a temporary its name.
void SaveTest::a_leftover_goes_once_its_program_has_gone() {
    const TemporaryOwner This = ThisProgram();
    const auto Length = [](const QString& Name) { return QFile::encodeName(Name).size(); };
    QProcess Ended;
    qint64 EndedId = 0;
    connect(&Ended, &QProcess::started, this, [&] { EndedId = Ended.processId(); });
    Ended.start(QCoreApplication::applicationFilePath(), {"-functions"});
    QVERIFY(Ended.waitForFinished(60000));
    QVERIFY(EndedId > 0);
    const QStringList Gone = {
        TemporaryName("aula.png", {This.Machine, This.Process, This.Started + 1}, 1, 255, Length),
        TemporaryName("aula.png", {This.Machine, quint64(EndedId), 7}, 2, 255, Length),
        TemporaryName("outra.png", {This.Machine, quint64(EndedId), 7}, 3, 255, Length),
    };
    const QStringList Kept = {
        TemporaryName("aula.png", This, 4, 255, Length),
        TemporaryName("aula.png", {"zzzzzzzz", quint64(EndedId), 7}, 5, 255, Length),
        ".aula.png.figuras-notas.tmp",
        "aula.png" + TemporaryName("", {This.Machine, quint64(EndedId), 7}, 6, 255, Length),
    };
    for (const QString& Name : Gone + Kept) {
        Write(QDir(Work->path()).filePath(Name), "parte de uma imagem\n");
    }
    const QString Path = QDir(Work->path()).filePath("aula.png");
    Answers Person(Path);
    Choose(View, "Guardar imagem…");
    QCOMPARE(Person.Boxes.size(), 0);
    QStringList Left = Kept;
    Left << "aula.png";
    Left.sort();
    QCOMPARE(Holding(Work->path()).keys(), Left);
    QCOMPARE(Contents(Path), PngBytes(Before));
}

void SaveTest::a_link_is_kept_and_names_the_file_written_data() {
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QStringList>("links"); // each "name>what it names"
    QTest::addColumn<QString>("there");     // the file already there, if any
    QTest::addColumn<QString>("saved");     // the file written, if any
    QTest::addColumn<QString>("reason");
    QTest::newRow("to a file there")
        << false << QStringList{"aula.png>destino.png"} << "destino.png"
        << "destino.png" << QString();
    QTest::newRow("to a file not there yet")
        << false << QStringList{"aula.png>destino.png"} << QString() << "destino.png" << QString();
    QTest::newRow("through another link, to a file not there yet")
        << false << QStringList{"aula.png>meio.png", "meio.png>destino.png"} << QString()
        << "destino.png" << QString();
    QTest::newRow("to a file not there yet, in a folder below")
        << false << QStringList{"aula.png>abaixo/destino.png"} << QString() << "abaixo/destino.png"
        << QString();
    QTest::newRow("to a folder that does not exist")
        << false << QStringList{"aula.png>nada/destino.png"} << QString() << QString()
        << "a pasta não existe";
    QTest::newRow("one's own, in a folder anyone may write to")
        << true << QStringList{"propria.png>propria-destino.png"} << QString()
        << "propria-destino.png" << QString();
    QTest::newRow("another user's, in a folder anyone may write to")
        << true << QStringList{} << QString() << QString()
        << "a ligação pertence a outro utilizador";
}

// A link stays a link: the file it names, through other links too, is written, whether it was
// there or not. Another user's link in a folder anyone may write to (as /tmp) is not followed,
// as the system refuses to (fs.protected_symlinks): it may be a trap laid for this user's file.
void SaveTest::a_link_is_kept_and_names_the_file_written() {
    QFETCH(bool, shared);
    QFETCH(QStringList, links);
    QFETCH(QString, there);
    QFETCH(QString, saved);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    QSKIP("the links a person makes on Windows are shortcuts, which the dialog follows");
#endif
    QString Folder = Work->path();
    QString Name = links.isEmpty() ? QString() : links.constFirst().section('>', 0, 0);
    if (shared) {
        Folder = qEnvironmentVariable("FIGURAS_SHARED_FOLDER");
        if (Folder.isEmpty()) {
            QSKIP("needs file systems of its own: run it through save/own-file-systems.sh");
        }
        if (Name.isEmpty()) {
            Name = "alheia.png"; // another user's, made by save/own-file-systems.sh
        }
    }
    QVERIFY(QDir().mkpath(QDir(Folder).filePath("abaixo")));
    QStringList Made = {"abaixo"};
    const auto Remove = qScopeGuard([&] {
        for (const QString& File : Made) {
            QFile::remove(QDir(Folder).filePath(File));
        }
        QDir(Folder).rmdir("abaixo");
    });
    for (const QString& Link : links) {
        const QString LinkName = Link.section('>', 0, 0);
        QVERIFY(QFile::link(Link.section('>', 1), QDir(Folder).filePath(LinkName)));
        Made << LinkName;
    }
    if (!there.isEmpty()) {
        Write(QDir(Folder).filePath(there), "a imagem da aula anterior\n");
    }
    Made << saved;
    const auto Had = Holding(Folder);
    const QString Path = QDir(Folder).filePath(Name);
    Answers Person(Path);
    Choose(View, "Guardar imagem…");
    if (!reason.isEmpty()) {
        QCOMPARE(Person.Boxes.size(), 1);
        QCOMPARE(Person.Boxes.constFirst().Text, FailureText(Path, reason));
        QCOMPARE(Holding(Folder), Had);
    } else {
        QCOMPARE(Person.Boxes.size(), 0);
        QCOMPARE(Contents(QDir(Folder).filePath(saved)), PngBytes(Before));
    }
    for (const QString& Link : links) {
        const QFileInfo Kept(QDir(Folder).filePath(Link.section('>', 0, 0)));
        QVERIFY2(Kept.isSymLink(), qPrintable(Kept.fileName()));
        QCOMPARE(QFile(Kept.filePath()).symLinkTarget(),
                 QDir::cleanPath(QDir(Folder).filePath(Link.section('>', 1))));
    }
    QStringList Names = Holding(Folder).keys();
    QStringList Expected = Had.keys();
    if (!saved.isEmpty() && !saved.contains('/') && !Expected.contains(saved)) {
        Expected << saved;
    }
    Expected.sort();
    QCOMPARE(Names, Expected);
}

void SaveTest::a_name_of_another_kind_gets_the_kinds_ending_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("there");
    QTest::addColumn<bool>("replace");
    const QString Png = "Guardada como %1: só se guarda em PNG.";
    QTest::newRow("the picture as .jpg") << "Guardar imagem…"
                                         << "aula.jpg"
                                         << "aula.jpg.png" << Png << false << true;
    QTest::newRow("the view as .jpg") << "Guardar vista…"
                                      << "aula.jpg"
                                      << "aula.jpg.png" << Png << false << true;
    QTest::newRow("the steps as .txt")
        << "Guardar os passos…"
        << "aula.txt"
        << "aula.txt.tsv"
        << "Guardados como %1: só se guardam em TSV." << false << true;
    QTest::newRow("the picture as .PNG") << "Guardar imagem…"
                                         << "aula.PNG"
                                         << "aula.PNG" << QString() << false << true;
    QTest::newRow("the picture as .jpg, over a file there, replaced")
        << "Guardar imagem…"
        << "aula.jpg"
        << "aula.jpg.png" << Png << true << true;
    QTest::newRow("the picture as .jpg, over a file there, kept")
        << "Guardar imagem…"
        << "aula.jpg"
        << "aula.jpg.png" << QString() << true << false;
}

// A picture is only ever a PNG file, a table a TSV one: a name with another ending gets the
// kind's after it, and a box says so in the save's own words once it is saved. The file by that
// name, when there is one, is asked about as the dialog asks, and kept at No.
void SaveTest::a_name_of_another_kind_gets_the_kinds_ending() {
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, told);
    QFETCH(bool, there);
    QFETCH(bool, replace);
    const QString Path = QDir(Work->path()).filePath(saved);
    const QByteArray Old = "a imagem da aula anterior\n";
    if (there) {
        Write(Path, Old);
    }
    Answers Person(QDir(Work->path()).filePath(typed), replace);
    Choose(View, item);
    QCOMPARE(Person.Dialogs, 1);
    QCOMPARE(Person.Questions,
             there ? QStringList{saved + " já existe.\nDeseja substituir?"} : QStringList());
    QCOMPARE(Holding(Work->path()).keys(), QStringList{saved});
    if (!replace) {
        QCOMPARE(Person.Boxes.size(), 0);
        QCOMPARE(Contents(Path), Old);
        return;
    }
    if (told.isEmpty()) {
        QCOMPARE(Person.Boxes.size(), 0);
    } else {
        QCOMPARE(Person.Boxes.size(), 1);
        QCOMPARE(Person.Boxes.constFirst().Title, item.chopped(1));
        QCOMPARE(Person.Boxes.constFirst().Text, told.arg(saved));
        QCOMPARE(Person.Boxes.constFirst().Format, Qt::PlainText);
    }
    const QByteArray Bytes = Contents(Path);
    if (item == "Guardar os passos…") {
        QVERIFY(Bytes.startsWith(Header));
    } else if (item == "Guardar imagem…") {
        QCOMPARE(Bytes, PngBytes(Before));
    } else {
        QVERIFY2(!QImage::fromData(Bytes, "PNG").isNull(), "the file is no PNG");
    }
}

QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
