/*
 * Drives the active substance editor as a window over a real list file: a test writes the file,
 * opens the screen, types and clicks, then compares the grid, the recorded dialogs and the bytes
 * on disk. Edits stay in the grid until ImageOK writes them all. An answer to a message box has to
 * be queued before the action that raises the box.
 */
#include "PickListScreenFixture.h"
#include "catalogues/K7_PropPhytoMA.h"
#include "storage/SubPaths.h"

using namespace catalogues;
using namespace picklistfixture;
using platform::MsgAnswer;

class SubstanceEditorScreenTest : public PickListScreenTest {
protected:
    // The file and CurrentFamily must be set before the screen opens, because it fills its grid
    // and its default family from them at that moment.
    K7_PropPhytoMA *openSubstances(const QByteArray &file, const QString &family)
    {
        writeBytes(storage::subpath::ActiveSubstanceList, file);
        app::state().CurrentFamily = family;
        return static_cast<K7_PropPhytoMA *>(open(K7_PropPhytoMA::Name));
    }

    // Nothing is trimmed, so a family read from the file ("F ") stays distinct from one just typed
    // ("F"), and an empty row reads "|".
    static QStringList gridRows(const K7_PropPhytoMA *screen)
    {
        QStringList rows;
        for (int row = 0; row < screen->GridMA->Rows(); ++row)
            rows.append(screen->GridMA->TextMatrix(row, 0) + u'|'
                        + screen->GridMA->TextMatrix(row, 1));
        return rows;
    }

    void enterSubstance(K7_PropPhytoMA *screen, const QString &label, const QString &family)
    {
        type(label);
        screen->ComboFamille->setText(family);
        click("ImageOKListe");
    }
};

TEST_F(SubstanceEditorScreenTest, GridOpensSortedAddsAtTheEndAndSavesInGridOrder)
{
    // Three slots give two rows: the one labelled @@@@ counts as deleted and is dropped.
    K7_PropPhytoMA *screen = openSubstances(
        factorySlot(u"Glyphosate"_qs, "H ") + factorySlot(u"@@@@"_qs, "F ")
            + factorySlot(u"Dinocap"_qs, "F "),
        u"Fongicides"_qs);
    EXPECT_EQ(screen->windowTitle(), u"Produits phytosanitaires - Matières actives"_qs);
    EXPECT_EQ(gridRows(screen), QStringList({u"Dinocap|F "_qs, u"Glyphosate|H "_qs}));
    EXPECT_EQ(screen->ComboFamille->Text(), u"F"_qs); // the default family of the next add

    // The family box is left alone here, so the add takes the default F. Cuivre lands last
    // although it sorts before Dinocap, since only opening sorts.
    type(u"Cuivre"_qs);
    click("ImageOKListe");
    EXPECT_EQ(gridRows(screen).last(), u"Cuivre|F"_qs);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(screen->ComboFamille->Text(), QString());

    screen->GridMA->setRow(1); // Glyphosate
    screen->GridMA_DblClick();
    EXPECT_EQ(entry(), u"Glyphosate"_qs);
    dialogs->answerMessage(MsgAnswer::Yes);
    enterSubstance(screen, u"Glyphosate sel"_qs, u"H"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement - Modification"_qs);

    // Slots are numbered by grid position, and the typed "F" and "H" are padded to the two
    // characters of the field.
    click("ImageOK");
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(readBytes(storage::subpath::ActiveSubstanceList),
              savedSlot(u"Dinocap"_qs, 1, "F ") + savedSlot(u"Glyphosate sel"_qs, 2, "H ")
                  + savedSlot(u"Cuivre"_qs, 3, "F "));
}

TEST_F(SubstanceEditorScreenTest, AnEmptyFileShowsOneEmptyRowWhichIsNotSaved)
{
    K7_PropPhytoMA *screen = openSubstances({}, u"Herbicides"_qs);
    EXPECT_EQ(gridRows(screen), QStringList({u"|"_qs}));
    // The add goes below the empty row instead of filling it; the save then skips that row, so
    // Soufre still becomes number 1.
    enterSubstance(screen, u"Soufre"_qs, u"F"_qs);
    EXPECT_EQ(gridRows(screen), QStringList({u"|"_qs, u"Soufre|F"_qs}));
    click("ImageOK");
    EXPECT_EQ(readBytes(storage::subpath::ActiveSubstanceList), savedSlot(u"Soufre"_qs, 1, "F "));
}

TEST_F(SubstanceEditorScreenTest, RefusalsAndDeletionShowTheirMessages)
{
    K7_PropPhytoMA *screen =
        openSubstances(factorySlot(u"Soufre"_qs, "F ") + factorySlot(u"Cuivre"_qs, "F "), {});
    EXPECT_EQ(screen->ComboFamille->Text(), QString()); // no family chosen
    type(u"Zinc"_qs);
    click("ImageOKListe");
    // Outer spaces don't make a label new: " Soufre " is refused as a duplicate of Soufre and the
    // entry is cleared.
    enterSubstance(screen, u" Soufre "_qs, u"F"_qs);
    EXPECT_EQ(entry(), QString());

    QTest::keyClicks(screen->ComboFamille, u"IhD"_qs); // a refused key empties the box
    EXPECT_EQ(screen->ComboFamille->Text(), u"D"_qs);

    screen->GridMA->setRow(0); // Cuivre, the first of two rows: emptied, not removed
    dialogs->answerMessage(MsgAnswer::Yes);
    QTest::keyClick(screen->GridMA, Qt::Key_Delete);
    EXPECT_EQ(gridRows(screen), QStringList({u"|"_qs, u"Soufre|F "_qs}));

    // Messages are indexed in the order of the steps above: missing family, duplicate label,
    // deletion. The refused key raised none.
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[0].text, MissingFamilyText.toString());
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement"_qs);
    EXPECT_EQ(dialogs->messages[1].text, DuplicateLabelText.toString());
    EXPECT_EQ(dialogs->messages[2].text, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
    EXPECT_EQ(dialogs->messages[2].title, u"Suppression d'une matière active"_qs);
    EXPECT_EQ(dialogs->beeps, 3);

    screen->close(); // the close box discards every change
    EXPECT_EQ(readBytes(storage::subpath::ActiveSubstanceList),
              factorySlot(u"Soufre"_qs, "F ") + factorySlot(u"Cuivre"_qs, "F "));
}
