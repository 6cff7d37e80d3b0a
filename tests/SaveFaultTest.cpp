// What a save does when the disk fails it, where no real file system fails at will: the system's
// write, fsync and close fail, or write less than asked, for the files of one folder
// (save/FailingCalls.cpp, loaded into this program by save/own-file-systems.sh), and a save is
// killed in the middle of its writing. Each time the file saved before is there as it was, and
// nothing else: no part of the new one, on a file system that makes unnamed files and on one
// that does not.
#include "support/Gestures.h"
#include "support/SaveAnswers.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "view/PictureView.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <memory>

namespace {

using SetFaults = void (*)(const char* Folder, const char* Failing, int Error, long long After,
                           long long AtMost, const char* StallMark);

// The faults of save/FailingCalls.cpp, when it is loaded.
SetFaults Faults() {
    return reinterpret_cast<SetFaults>(dlsym(RTLD_DEFAULT, "figuras_set_faults"));
}

void NoFaults() {
    if (SetFaults Set = Faults()) {
        Set("", "", 0, 0, 0, "");
    }
}

// The child killed on the way reads where it saves from here.
const char* const KilledSave = "FIGURAS_KILLED_SAVE";
const char* const KilledMark = "FIGURAS_KILLED_MARK";

const QByteArray Old = "a imagem da aula anterior\n";

} // namespace

class SaveFaultTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void a_call_that_fails_keeps_what_was_there_data();
    void a_call_that_fails_keeps_what_was_there();
    void a_write_of_less_than_asked_is_written_on_data();
    void a_write_of_less_than_asked_is_written_on();
    void a_save_killed_on_the_way_leaves_nothing_data();
    void a_save_killed_on_the_way_leaves_nothing();

private:
    void Choose(const QString& Item);
    // Saves the steps' table to Path through the menu; the boxes it showed.
    QList<ShownBox> Save(const QString& Path);
    // The table, as its copy item copies it.
    QByteArray Table();
    QString FolderOf(const QString& Kind);

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
    std::unique_ptr<QTemporaryDir> Work;
};

void SaveFaultTest::initTestCase() {
    Application->Initialize();
    if (Faults() == nullptr) {
        QSKIP("needs save/FailingCalls.cpp loaded: run it through save/own-file-systems.sh");
    }
}

void SaveFaultTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
    // A large rectangle: its steps' table, of a line for each of its pixels, is tens of KiB, and
    // the system writes it in several blocks.
    DrawFigure(*Form, 0, {"20", "20", "600", "450", ""});
    Work = std::make_unique<QTemporaryDir>();
    QVERIFY(Work->isValid());
}

void SaveFaultTest::cleanup() {
    NoFaults();
    Form.reset();
    Work.reset();
}

void SaveFaultTest::Choose(const QString& Item) {
    QMenu* Menu = RightClickMenu(View, QPoint(View->width() / 2, View->height() / 2));
    QVERIFY(Menu);
    QAction* Action = MenuItem(Menu, Item);
    QVERIFY2(Action, qPrintable(Item));
    QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Action).center());
}

QList<ShownBox> SaveFaultTest::Save(const QString& Path) {
    Answers Person(Path);
    Choose("Guardar os passos…");
    return Person.Boxes;
}

QByteArray SaveFaultTest::Table() {
    Choose("Copiar os passos");
    return QGuiApplication::clipboard()->text().toUtf8();
}

// A folder of the test's own on the file system of that kind, emptied after the test.
QString SaveFaultTest::FolderOf(const QString& Kind) {
    const QString Root = Kind == "work"         ? Work->path()
                         : Kind == "tmpfs"      ? qEnvironmentVariable("FIGURAS_FULL_FOLDER")
                         : Kind == "ext2"       ? qEnvironmentVariable("FIGURAS_SMALL_FOLDER")
                         : Kind == "named only" ? qEnvironmentVariable("FIGURAS_NAMED_ONLY_FOLDER")
                                                : QString();
    if (Root.isEmpty()) {
        return QString();
    }
    const QString Folder = QDir(Root).filePath("falhas");
    QDir().mkpath(Folder);
    return QFileInfo(Folder).canonicalFilePath();
}

void SaveFaultTest::a_call_that_fails_keeps_what_was_there_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("reason");
    for (const QString Kind : {"work", "named only"}) {
        const QString Where = Kind == "work" ? "" : ", where no file is made unnamed";
        const auto Row = [&](const char* Name) -> QTestData& {
            return QTest::newRow(qPrintable(QString(Name) + Where)) << Kind;
        };
        Row("the disk full after a block")
            << "write" << ENOSPC << qint64(4096) << "o disco está cheio";
        Row("the disk full at once") << "write" << ENOSPC << qint64(0) << "o disco está cheio";
        Row("the quota spent after a block")
            << "write" << EDQUOT << qint64(4096) << "a quota do disco está esgotada";
        Row("a disk error in a write")
            << "write" << EIO << qint64(4096) << "houve um erro do disco";
        Row("a disk error on flushing") << "fsync" << EIO << qint64(0) << "houve um erro do disco";
        Row("the disk full on flushing") << "fsync" << ENOSPC << qint64(0) << "o disco está cheio";
        Row("a disk error on closing") << "close" << EIO << qint64(0) << "houve um erro do disco";
        Row("the quota spent on closing")
            << "close" << EDQUOT << qint64(0) << "a quota do disco está esgotada";
    }
}

// The box says why, in the words the system's error has; the folder holds the file saved before,
// byte for byte, and no part of the new one.
void SaveFaultTest::a_call_that_fails_keeps_what_was_there() {
    QFETCH(QString, kind);
    QFETCH(QString, call);
    QFETCH(int, error);
    QFETCH(qint64, after);
    QFETCH(QString, reason);
    const QString Folder = FolderOf(kind);
    if (Folder.isEmpty()) {
        QSKIP("save/own-file-systems.sh could not make that file system here");
    }
    const auto Empty = qScopeGuard([&] { QDir(Folder).removeRecursively(); });
    const QString Path = QDir(Folder).filePath("aula.tsv");
    {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Old);
    }
    const auto Had = Holding(Folder);
    Faults()(QFile::encodeName(Folder).constData(), call.toLatin1().constData(), error, after, 0,
             "");
    const QList<ShownBox> Boxes = Save(Path);
    NoFaults();
    QCOMPARE(Boxes.size(), 1);
    QCOMPARE(Boxes.constFirst().Text,
             QString("Não foi possível guardar o ficheiro\n%1:\n%2.").arg(Path, reason));
    QCOMPARE(Holding(Folder), Had);
}

void SaveFaultTest::a_write_of_less_than_asked_is_written_on_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("there");
    QTest::addColumn<qint64>("atMost");
    QTest::newRow("a block at a time, a new file") << "work" << false << qint64(4096);
    QTest::newRow("a block at a time, over a file") << "work" << true << qint64(4096);
    QTest::newRow("an odd number of bytes at a time") << "work" << true << qint64(1000);
    QTest::newRow("a block at a time, where no file is made unnamed")
        << "named only" << true << qint64(4096);
}

// A system may write less than it is asked to, and say how much: the rest is written after it,
// and the file saved is the table, whole.
void SaveFaultTest::a_write_of_less_than_asked_is_written_on() {
    QFETCH(QString, kind);
    QFETCH(bool, there);
    QFETCH(qint64, atMost);
    const QString Folder = FolderOf(kind);
    if (Folder.isEmpty()) {
        QSKIP("save/own-file-systems.sh could not make that file system here");
    }
    const auto Empty = qScopeGuard([&] { QDir(Folder).removeRecursively(); });
    const QString Path = QDir(Folder).filePath("aula.tsv");
    if (there) {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Old);
    }
    const QByteArray Bytes = Table();
    QVERIFY(Bytes.size() > 4 * atMost);
    Faults()(QFile::encodeName(Folder).constData(), "", 0, 0, atMost, "");
    const QList<ShownBox> Boxes = Save(Path);
    NoFaults();
    QCOMPARE(Boxes.size(), 0);
    QCOMPARE(Holding(Folder).keys(), QStringList{"aula.tsv"});
    QCOMPARE(Contents(Path), Bytes);
}

void SaveFaultTest::a_save_killed_on_the_way_leaves_nothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("unnamed");
    if (qEnvironmentVariableIsSet(KilledSave)) {
        QTest::newRow("the save to be killed") << QString() << false;
        return;
    }
    QTest::newRow("the test's folder") << "work" << true;
    QTest::newRow("tmpfs") << "tmpfs" << true;
    QTest::newRow("ext2") << "ext2" << true;
    QTest::newRow("a file system that makes no unnamed file") << "named only" << false;
}

// Another run of this program saves over a file and is killed with SIGKILL in the middle of its
// writing. Where the system makes unnamed files, nothing of it is ever in the folder, not while
// it writes nor once it is killed. Where it does not, its temporary is there: a save of this
// program into the folder leaves it while the other runs, and removes it once it is killed.
void SaveFaultTest::a_save_killed_on_the_way_leaves_nothing() {
    QFETCH(QString, kind);
    QFETCH(bool, unnamed);
    if (qEnvironmentVariableIsSet(KilledSave)) {
        // The run to be killed: it saves, and its first write into the folder never returns.
        const QString Path = qEnvironmentVariable(KilledSave);
        Faults()(QFile::encodeName(QFileInfo(Path).path()).constData(), "", 0, 0, 4096,
                 QFile::encodeName(qEnvironmentVariable(KilledMark)).constData());
        Save(Path);
        QFAIL("the save to be killed came to its end");
    }
    const QString Folder = FolderOf(kind);
    if (Folder.isEmpty()) {
        QSKIP("save/own-file-systems.sh could not make that file system here");
    }
    const auto Empty = qScopeGuard([&] { QDir(Folder).removeRecursively(); });
    const QString Path = QDir(Folder).filePath("aula.tsv");
    {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Old);
    }
    const auto Had = Holding(Folder);
    const QString Mark = QDir(Work->path()).filePath("a-escrever");
    QProcess Killed;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(KilledSave, Path);
    Environment.insert(KilledMark, Mark);
    Killed.setProcessEnvironment(Environment);
    Killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Killed.start(QCoreApplication::applicationFilePath(),
                 {"a_save_killed_on_the_way_leaves_nothing:the save to be killed"});
    QVERIFY(Killed.waitForStarted());
    const auto Kill = qScopeGuard([&] {
        Killed.kill();
        Killed.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Mark), 60000);

    // While it writes: only its temporary, where the file is not unnamed.
    QMap<QString, QByteArray> Holds = Holding(Folder);
    QStringList Others = Holds.keys();
    Others.removeOne("aula.tsv");
    QCOMPARE(Holds.value("aula.tsv"), Old);
    QCOMPARE(Others.size(), unnamed ? 0 : 1);
    const QString Temporary = Others.value(0);
    // A save of this program's, meanwhile, leaves the other's as it is.
    const QString Another = QDir(Folder).filePath("outra.tsv");
    QCOMPARE(Save(Another).size(), 0);
    QCOMPARE(Holding(Folder).keys().contains(Temporary), !unnamed);

    ::kill(static_cast<pid_t>(Killed.processId()), SIGKILL);
    QVERIFY(Killed.waitForFinished(30000));
    QCOMPARE(Killed.exitStatus(), QProcess::CrashExit);
    Holds = Holding(Folder);
    QCOMPARE(Holds.value("aula.tsv"), Old);
    QCOMPARE(Holds.keys().contains(Temporary), !unnamed);

    // The next save into the folder removes what the killed one left.
    QCOMPARE(Save(Another).size(), 0);
    QStringList Left = Had.keys();
    Left << "outra.tsv";
    Left.sort();
    QCOMPARE(Holding(Folder).keys(), Left);
    QCOMPARE(Contents(Path), Old);
}

QTEST_MAIN(SaveFaultTest)
#include "SaveFaultTest.moc"
