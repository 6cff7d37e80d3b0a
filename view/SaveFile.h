#pragma once

#include <QByteArray>

class QImage;
class QString;
class QWidget;

// What the picture's menu saves, each as its copy item copies it, offered under a name to start
// from in the system's file dialog (see platform/SaveFile.h), over Over's window: the picture as
// it is, the view as the screen shows it, and the last change's steps as a table.
void SavePictureFile(QWidget* Over, const QImage& Picture);
void SaveViewFile(QWidget* Over, const QImage& View);
void SaveStepsFile(QWidget* Over, const QString& Table);

// An image as a PNG file's bytes: every pixel as it is.
QByteArray PngBytes(const QImage& Image);
