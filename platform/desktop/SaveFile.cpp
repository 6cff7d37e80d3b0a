// The desktops: the toolkit's file dialog, which is the system's own where the system has one,
// asks where; the program writes the file itself (platform/ReplaceFile.h) and says in a box why
// it could not.
#include "platform/SaveFile.h"

#include "platform/FixedDialog.h"
#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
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

// The file the person chose, or nothing when they did not.
std::optional<QString> AskWhere(QWidget* Over, const SaveOffer& What) {
    QPointer<QFileDialog> Dialog =
        new QFileDialog(Over ? Over->window() : nullptr, What.Caption, StartingFolder(), What.Kind);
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

} // namespace

void OfferToSave(QWidget* Over, const SaveOffer& What, const QByteArray& Bytes) {
    const std::optional<QString> Path = AskWhere(Over, What);
    if (!Path) {
        return;
    }
    LastFolder = QFileInfo(*Path).absolutePath();
    const std::optional<QString> Why = ReplaceFile(*Path, Bytes);
    if (!Why) {
        return;
    }
    auto Box =
        std::make_unique<QMessageBox>(QMessageBox::Warning, What.Caption,
                                      QStringLiteral("Não foi possível guardar o ficheiro %1: %2.")
                                          .arg(QDir::toNativeSeparators(*Path), *Why),
                                      QMessageBox::Ok, Over ? Over->window() : nullptr);
    Box->setTextFormat(Qt::PlainText);
    KeepAsFixedDialog(Box.get());
    RunModal(std::move(Box));
}
