#pragma once

#include "support/ReportBoxes.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QFileDialog;

// What the saves' tests read back and answer, the file dialog as a person answers it.

// A file's bytes, or "(cannot be read)".
QByteArray Contents(const QString& Path);
// What a folder holds, each file with its bytes: a save that leaves a part of a file behind, or
// touches one, changes it.
QMap<QString, QByteArray> Holding(const QString& Folder);
// How many of two pictures' pixels differ, and the first; empty when none.
QString PixelDifferences(const QImage& Read, const QImage& Expected);

// Answers what a save brings up, as a person does: in the file dialog, the file's name typed
// where the dialog offers its own, and Enter; the question whether to replace a file (the
// dialog's, or the save's own about a name it gave an ending), with Yes or No (after No in the
// dialog, the dialog is cancelled); any other box is read and dismissed.
class Answers : public QObject {
public:
    explicit Answers(QString Path, bool Replace = true);

    // The dialog as it was first shown.
    int Dialogs = 0;
    QString Caption, Offered, Folder, Button;
    QStringList Kinds;
    QStringList Questions;
    QList<ShownBox> Boxes;

private:
    void Look();

    QString Path_;
    bool Replace_;
    QFileDialog* Typed_ = nullptr;
    bool Answered_ = false;
    QTimer Poll_;
};
