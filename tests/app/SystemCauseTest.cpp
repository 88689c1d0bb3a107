// Every error of the system a save, a put-back, a backup or a restore can
// meet on a file is said in the person's words, and a folder missing is
// named where a file is written.
#include "app/SystemCause.h"
#include "storage/FailedCall.h"

#include "support/FileErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The two texts expected for one errno value, the first when a file was being read and the second
// when it was being written.
struct Words {
    int error;
    const char16_t *reading;
    const char16_t *writing;
};

// The two texts differ for four errors only: EACCES, EPERM, ENOENT and ENOTDIR. A read that meets
// ENOENT lacks the file, while a write would have created the file, so what it lacks is the
// folder.
const Words Table[] = {
    {ENOSPC, u"Place insuffisante sur le disque", u"Place insuffisante sur le disque"},
    {EIO, u"Erreur de lecture ou d'écriture sur le support", u"Erreur de lecture ou d'écriture sur le support"},
    {EACCES, u"Accès refusé", u"Droits d'écriture insuffisants"},
    {EPERM, u"Accès refusé", u"Dossier protégé en écriture"},
    {EROFS, u"Le support est protégé en écriture", u"Le support est protégé en écriture"},
    {ENOENT, u"Ce fichier n'existe pas", u"Ce dossier n'existe pas"},
    {ENOTDIR, u"Ce fichier n'existe pas", u"Ce dossier n'existe pas"},
    {ENOTEMPTY, u"Le dossier n'est pas vide", u"Le dossier n'est pas vide"},
    {EEXIST, u"Un fichier ou un dossier de ce nom existe déjà", u"Un fichier ou un dossier de ce nom existe déjà"},
    {EDQUOT, u"Quota de disque dépassé", u"Quota de disque dépassé"},
    {EFBIG, u"Fichier trop gros pour ce support", u"Fichier trop gros pour ce support"},
    {ENAMETOOLONG, u"Nom de fichier trop long", u"Nom de fichier trop long"},
    {ELOOP, u"Lien symbolique refusé", u"Lien symbolique refusé"},
    {EXDEV, u"Déplacement impossible d'un disque à un autre", u"Déplacement impossible d'un disque à un autre"},
    {EBUSY, u"Fichier ou dossier occupé par le système", u"Fichier ou dossier occupé par le système"},
    {ENOTCONN, u"Ce support n'est plus branché", u"Ce support n'est plus branché"},
    {ENODEV, u"Ce support n'est plus branché", u"Ce support n'est plus branché"},
    {ENXIO, u"Ce support n'est plus branché", u"Ce support n'est plus branché"},
};

} // namespace

TEST(SystemCauseTest, EveryFileErrorIsSaidInWordsForAReadAndAWrite)
{
    // The loop goes over the shared list of errors and not over Table, so an error added to that
    // list without a row here fails the test.
    for (const int error : FileErrors) {
        SCOPED_TRACE(std::strerror(error));
        const auto words = std::find_if(std::begin(Table), std::end(Table),
                                        [error](const Words &w) { return w.error == error; });
        // Asserted because the checks below dereference the row found, and the end of the table is
        // not a row.
        ASSERT_NE(words, std::end(Table)) << "an error with no words";
        EXPECT_EQ(app::systemCause(error, app::FileUse::Reading), QString::fromUtf16(words->reading));
        EXPECT_EQ(app::systemCause(error, app::FileUse::Writing), QString::fromUtf16(words->writing));
    }
}

TEST(SystemCauseTest, AFailedCallNamesItsPlaceTheMissingFolderOrTheErrorNumber)
{
    const QString file = u"/ferme/Enreg/K7Inter.fic"_qs;
    // The braces hold the path and the errno value of the failed call.
    EXPECT_EQ(app::failedCallText({file, ENOSPC}), u"Place insuffisante sur le disque : /ferme/Enreg/K7Inter.fic");
    // The path is cut to match the words: the folder is what is missing, so
    // /ferme/Enreg/K7Inter.fic is given as /ferme/Enreg.
    EXPECT_EQ(app::failedCallText({file, ENOENT}), u"Ce dossier n'existe pas : /ferme/Enreg");
    // EMLINK has no row in Table and stands for an error without words, which is given by its
    // number. The number comes from the macro because errno values vary between systems.
    EXPECT_EQ(app::failedCallText({file, EMLINK}), u"Erreur du système n° "_qs + QString::number(EMLINK)
                                                        + u" : /ferme/Enreg/K7Inter.fic"_qs);
}

// A read the system refused names the file read, never its folder, and is
// said as the medium's, not the file's.
TEST(SystemCauseTest, AReadRefusedIsTheMediumsWithTheFileRead)
{
    const QString file = u"/media/paul/CLE/ORVA3-20260309-070504.zip"_qs;
    // The cause in brackets uses the reading words, followed by the full path.
    EXPECT_EQ(app::unreadMediumText({file, ENOTCONN}),
              u"Le support n'a pas pu être lu (Ce support n'est plus branché : "_qs + file + u')');
    // The same ENOENT that makes failedCallText name the folder keeps the whole path here and
    // speaks of a file.
    EXPECT_EQ(app::unreadMediumText({file, ENOENT}),
              u"Le support n'a pas pu être lu (Ce fichier n'existe pas : "_qs + file + u')');
    // failedReadText gives the cause and the path alone, without the sentence about the medium,
    // and falls back on the number in the same way.
    EXPECT_EQ(app::failedReadText({file, EMLINK}),
              u"Erreur du système n° "_qs + QString::number(EMLINK) + u" : "_qs + file);
}
