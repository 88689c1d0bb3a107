// The desktop opens a document only through an application whose desktop
// entry names the document's type: without one, nothing would open and no one
// would be told.
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DesktopEntryTest, ADocumentOpensWhereAnEntryNamesItsTypeOrAnAlias)
{
    const QMimeType pdf = QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf"));
    const struct {
        const char *entry;
        bool opens;
    } cases[] = {
        {"[Desktop Entry]\nName=Lecteur\nMimeType=image/tiff;application/pdf;\n", true},
        {"[Desktop Entry]\nName=Lecteur\nMimeType=application/x-pdf\n", true},
        {"[Desktop Entry]\nName=Bloc-notes\nMimeType=text/plain;\n", false},
        {"[Desktop Entry]\nName=Lecteur\nMimeType=application/pdf;\nHidden=true\n", false},
        {"[Desktop Entry]\nName=Lecteur\n[Desktop Action Imprimer]\nMimeType=application/pdf;\n", false},
    };
    for (const auto &c : cases) {
        QTemporaryDir applications;
        // Desktop entries may sit in a vendor's subfolder.
        ASSERT_TRUE(QDir(applications.path()).mkpath(QStringLiteral("vendeur")));
        QFile entry(applications.filePath(QStringLiteral("vendeur/lecteur.desktop")));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(c.entry);
        entry.close();
        EXPECT_EQ(platform::desktopEntryOpens({applications.path()}, pdf), c.opens) << c.entry;
    }
    EXPECT_FALSE(platform::desktopEntryOpens({QStringLiteral("/nulle/part")}, pdf));
}
