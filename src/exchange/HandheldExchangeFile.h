#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace exchange {

// The handheld's synchronised folder: the ORVAMobile folder the handheld's
// synchronisation carries over, with its Encours, Prop and Histo folders,
// which the PC never creates. The PC only writes text files into it.
namespace handheld {
inline constexpr QStringView Encours = u"Encours";
inline constexpr QStringView Prop = u"Prop";
inline constexpr QStringView Histo = u"Histo";
} // namespace handheld

// A text file for the handheld: a double quote, the lines each ended by CR LF,
// a double quote, CR LF, in Windows-1252 (no line: two quotes and CR LF).
QByteArray exchangeFileBytes(const QStringList &lines);

// A value as a field of an exchange line: the characters that would end the
// quoted text, the field or the line become harmless ones (`"` to `'`, "|" to
// "/", and ";" to "," in the files separated by ";"; CR, LF and NUL to blanks).
QString exchangeField(QStringView value, bool semicolonSeparated = false);

// The fields of an exchange line, each made safe, joined by "|"; with
// `closingBar` a "|" follows the last one too.
QString exchangeLine(const QStringList &values, bool closingBar = false);

// RepMobile.fic in the program folder: the synchronised folder between double
// quotes. Only an absolute folder of this machine counts; a Windows path left
// by the previous version, or a missing or unreadable file, gives no value.
std::optional<QString> readSyncFolder();
bool writeSyncFolder(const QString &folder);

// `name` (e.g. "Encours") inside `folder`, matched without regard to case as
// the handheld names them; no value when it is missing, or is a link (the
// run writes into real folders only).
std::optional<QString> subfolder(const QString &folder, QStringView name);

// The file `name` of the synchronised folder's subfolder, an existing one of
// another case being the same file for the handheld; no value when the
// subfolder is missing or a link.
std::optional<QString> handheldFilePath(const QString &syncFolder, QStringView subfolderName, QStringView name);

// Writes the file `name` of the synchronised folder's subfolder, replacing
// it whole; a missing subfolder, a link in its place or a failed write gives
// false.
bool writeHandheldFile(const QString &syncFolder, QStringView subfolderName, QStringView name,
                       const QByteArray &bytes);

} // namespace exchange
