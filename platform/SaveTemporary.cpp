#include "platform/SaveTemporary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString Base36(quint64 Number) { return QString::number(Number, 36); }

// What follows the part of the file's name: `.figuras-MACHINE-PROCESS-STARTED-RANDOM.tmp`.
QString Tail(const TemporaryOwner& Owner, quint32 Random) {
    return QStringLiteral(".figuras-%1-%2-%3-%4.tmp")
        .arg(Owner.Machine, Base36(Owner.Process), Base36(Owner.Started), Base36(Random));
}

} // namespace

QString MachineHash(const QByteArray& Identity) {
    const QByteArray Digest = QCryptographicHash::hash(Identity, QCryptographicHash::Sha1);
    quint64 Number = 0;
    for (int Byte = 0; Byte < 5; ++Byte) {
        Number = Number << 8 | static_cast<quint8>(Digest.at(Byte));
    }
    return Base36(Number);
}

QString TemporaryName(const QString& Name, const TemporaryOwner& Owner, quint32 Random,
                      qsizetype Room, const std::function<qsizetype(const QString&)>& Length) {
    const QString End = Tail(Owner, Random);
    QString Part = Name;
    // Cut a character at a time, never half of one.
    while (!Part.isEmpty() && Length(QLatin1Char('.') + Part + End) > Room) {
        Part.chop(Part.size() >= 2 && Part.back().isLowSurrogate() ? 2 : 1);
    }
    return QLatin1Char('.') + Part + End;
}

std::optional<TemporaryOwner> OwnerOfTemporary(const QString& Name) {
    static const QRegularExpression Temporary(
        QStringLiteral("^\\..*\\.figuras-([0-9a-z]+)-([0-9a-z]+)-([0-9a-z]+)-[0-9a-z]+\\.tmp$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch Found = Temporary.match(Name);
    if (!Found.hasMatch()) {
        return std::nullopt;
    }
    bool ProcessRead = false;
    bool StartedRead = false;
    TemporaryOwner Owner{Found.captured(1), Found.captured(2).toULongLong(&ProcessRead, 36),
                         Found.captured(3).toULongLong(&StartedRead, 36)};
    if (!ProcessRead || !StartedRead) {
        return std::nullopt;
    }
    return Owner;
}

void RemoveLeftovers(const QString& Folder) {
    const QDir Dir(Folder);
    for (const QString& Name :
         Dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<TemporaryOwner> Owner = OwnerOfTemporary(Name);
        const QString Path = Dir.filePath(Name);
        // A link by such a name is no temporary of a save: what it names is left alone.
        if (Owner && !QFileInfo(Path).isSymLink() && !MayStillBeWriting(*Owner)) {
            QFile::remove(Path);
        }
    }
}
