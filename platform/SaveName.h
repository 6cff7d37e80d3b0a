#pragma once

#include <QString>

// The name a file of one kind is saved under. A name typed without an ending gets the kind's; a
// name with another ending (`aula.jpg`) gets the kind's added after it (`aula.jpg.png`), and the
// person is told: the bytes are the kind's whatever the name says, and a picture kept under a
// lossy format's name would be opened, and saved again, as one, changing the pixels a class
// studies. The kind's ending in any case (`aula.PNG`) is kept as it is. Every system's save, the
// browser's download too, is named by this rule.
struct KindsName {
    QString Path;
    // The name had another ending, which is now followed by the kind's.
    bool Renamed = false;
};

KindsName WithTheKindsEnding(const QString& Path, const QString& Suffix);
