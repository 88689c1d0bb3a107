/*
 * Builds the table of ways to spoil an identity file, with the state the program should then find,
 * and clears what they leave. The link case moves the real file to a name beside it, which the
 * removal derives again.
 */
#include "support/LostIdentities.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString linkTarget(const QString &file)
{
    return file + QStringLiteral(".vrai");
}

} // namespace

const std::vector<LostIdentity> &lostIdentities()
{
    static const std::vector<LostIdentity> cases{
        {"deleted", storage::IdentityFile::Missing, [](const QString &file) { QFile::remove(file); }},
        {"emptied", storage::IdentityFile::Unreadable, [](const QString &file) { QFile(file).resize(0); }},
        {"garbled", storage::IdentityFile::Unreadable,
         [](const QString &file) {
             QFile garbled(file);
             ASSERT_TRUE(garbled.open(QIODevice::ReadWrite));
             // Overwrites two bytes in place, so that a file of five bytes or more keeps its
             // length.
             garbled.seek(3);
             garbled.write("zz");
         }},
        {"a link", storage::IdentityFile::Unreadable,
         [](const QString &file) {
             // QFile::rename does not overwrite, so a target left by an earlier run would make it
             // fail.
             QFile::remove(linkTarget(file));
             ASSERT_TRUE(QFile::rename(file, linkTarget(file)));
             ASSERT_TRUE(QFile::link(linkTarget(file), file));
         }},
        {"a folder", storage::IdentityFile::Unreadable,
         [](const QString &file) {
             QFile::remove(file);
             ASSERT_TRUE(QDir().mkdir(file));
         }},
    };
    return cases;
}

void removeLostIdentity(const QString &file)
{
    // Where the name is a file, QDir finds no folder there and leaves it to the next line.
    QDir(file).removeRecursively();
    QFile::remove(file);
    QFile::remove(linkTarget(file));
}
