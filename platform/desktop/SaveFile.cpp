// The desktops: the toolkit's file dialog, which is the system's own where the system has one,
// asks where; the program writes the file itself (platform/WriteReplacing.h) and says in a box why
// it could not.
#include "platform/SaveFile.h"

#include "platform/FixedDialog.h"
#include "platform/SaveName.h"
#include "platform/WriteReplacing.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTreeView>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// Where the last file was saved, while the program runs: the next is offered there.
QString LastFolder;

QString StartingFolder() {
    if (!LastFolder.isEmpty() && QFileInfo(LastFolder).isDir()) {
        return LastFolder;
    }
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !Documents.isEmpty() && QFileInfo(Documents).isDir() ? Documents : QDir::homePath();
}

// The toolkit's own dialog, where the system has none, sizes its list's columns for English words
// and dates: the Portuguese ones would be cut. Each is made as wide as what it shows, the name's
// taking the rest, in a dialog wide enough for all.
void FitTheColumns(QFileDialog& Dialog) {
    auto* Files = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (Files == nullptr) {
        return;
    }
    QHeaderView* Header = Files->header();
    Header->setStretchLastSection(false);
    for (int Column = 1; Column < Header->count(); ++Column) {
        Header->setSectionResizeMode(Column, QHeaderView::ResizeToContents);
    }
    Header->setSectionResizeMode(0, QHeaderView::Stretch);
    Dialog.resize(Dialog.sizeHint().expandedTo(QSize(Header->fontMetrics().averageCharWidth() * 110,
                                                     Header->fontMetrics().height() * 28)));
}

// The toolkit's own dialog saves to the row chosen in its list before the name typed. While a path
// is typed it chooses each file or folder the path names on the way, and lets go of the last at the
// next key only if the name has the keyboard then: after a busy moment one can stay chosen, and
// "Guardar" would open a folder on the way, or ask to replace a file the name does not name. The
// name says where. A folder the person chose in the list, off the name's way, is still opened, as
// the dialog does.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        LetGoOfWhatTheNameDoesNotName();
        QFileDialog::accept();
    }

private:
    void LetGoOfWhatTheNameDoesNotName() {
        auto* Name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* List = findChild<QListView*>(QStringLiteral("listView"));
        QItemSelectionModel* Chosen = List ? List->selectionModel() : nullptr;
        if (Name == nullptr || Chosen == nullptr || Name->text().isEmpty()) {
            return; // the system's dialog, or nothing typed
        }
        const QString Named = QDir::cleanPath(directory().absoluteFilePath(Name->text()));
        for (const QModelIndex& Row : Chosen->selectedRows()) {
            const QString Path =
                QDir::cleanPath(Row.data(QFileSystemModel::FilePathRole).toString());
            const QString Within = Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/');
            if (Path == Named || (QFileInfo(Path).isDir() && !Named.startsWith(Within))) {
                continue;
            }
            // The dialog may then write the names of the files left chosen into a name that has not
            // the keyboard: the one file left, if any, is the one named.
            Chosen->select(Row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
};

// The file the person chose, or nothing when they did not.
std::optional<QString> AskWhere(QWidget* Over, const SaveOffer& What) {
    QPointer<QFileDialog> Dialog =
        new SaveDialog(Over ? Over->window() : nullptr, What.Caption, StartingFolder(), What.Kind);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    Dialog->setFileMode(QFileDialog::AnyFile);
    Dialog->setDefaultSuffix(What.Suffix);
    Dialog->selectFile(What.Name);
    // The program's own words where the toolkit's catalogue has Brazilian ones.
    Dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Pasta:"));
    Dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
    Dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de ficheiro:"));
    Dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    Dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    FitTheColumns(*Dialog);
    const bool Chosen = Dialog->exec() == QDialog::Accepted;
    if (!Dialog) {
        return std::nullopt; // its window went while it asked
    }
    const QStringList Files = Dialog->selectedFiles();
    delete Dialog;
    if (!Chosen || Files.isEmpty()) {
        return std::nullopt;
    }
    return Files.constFirst();
}

// A box over Over's window, with the text as plain text, until it is dismissed; whether Yes was
// the answer.
bool Tell(QWidget* Over, QMessageBox::Icon Kind, const QString& Caption, const QString& Text,
          QMessageBox::StandardButtons Buttons = QMessageBox::Ok) {
    auto Box = std::make_unique<QMessageBox>(Kind, Caption, Text, Buttons,
                                             Over ? Over->window() : nullptr);
    Box->setTextFormat(Qt::PlainText);
    // A box as narrow as a short text has its caption cut in the title bar: room for it, and for
    // the title bar's icon and buttons.
    if (auto* Grid = qobject_cast<QGridLayout*>(Box->layout())) {
        const QFontMetrics Metrics(Box->font());
        const int Room = Metrics.horizontalAdvance(Caption) * 3 / 2 + 8 * Metrics.height();
        Grid->addItem(new QSpacerItem(Room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      Grid->rowCount(), 0, 1, Grid->columnCount());
    }
    bool Yes = false;
    if (QAbstractButton* YesButton = Box->button(QMessageBox::Yes)) {
        Box->setDefaultButton(QMessageBox::No);
        QObject::connect(
            Box.get(), &QMessageBox::buttonClicked, Box.get(),
            [&Yes, YesButton](QAbstractButton* Clicked) { Yes = Clicked == YesButton; });
    }
    KeepAsFixedDialog(Box.get());
    RunModal(std::move(Box));
    return Yes;
}

} // namespace

void OfferToSave(QWidget* Over, const SaveOffer& What, const QByteArray& Bytes) {
    const std::optional<QString> Chosen = AskWhere(Over, What);
    if (!Chosen) {
        return;
    }
    const KindsName Saved = WithTheKindsEnding(*Chosen, What.Suffix);
    const QFileInfo Info(Saved.Path);
    LastFolder = Info.absolutePath();
    // The dialog asked about the name chosen, not about the one with the ending added: asked
    // again in the dialog's own words.
    if (Saved.Renamed && (Info.exists() || Info.isSymLink()) &&
        !Tell(Over, QMessageBox::Warning, What.Caption,
              QCoreApplication::translate("QFileDialog",
                                          "%1 already exists.\nDo you want to replace it?")
                  .arg(Info.fileName()),
              QMessageBox::Yes | QMessageBox::No)) {
        return;
    }
    const std::optional<QString> Why = WriteReplacing(Saved.Path, Bytes);
    if (!Why) {
        if (Saved.Renamed) {
            Tell(Over, QMessageBox::Information, What.Caption, What.Renamed.arg(Info.fileName()));
        }
        return;
    }
    // The path on a line of its own: a box breaks a long one anywhere.
    Tell(Over, QMessageBox::Warning, What.Caption,
         QStringLiteral("Não foi possível guardar o ficheiro\n%1:\n%2.")
             .arg(QDir::toNativeSeparators(Saved.Path), *Why));
}
