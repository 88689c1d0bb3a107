// What the farmer recorded stays as recorded through a correction: an
// operation of each kind (an irrigation among the interventions), recorded
// through its entry screen, opened from the journal index, every box passed
// through with Tab, then saved, writes the very bytes its entry screen wrote
// in its record, its journal entry and its product's card, and saved again
// with the date changed, those bytes but the date. A treatment keeps the
// three decimals its entry screen stores, in a dose typed and in the total a
// new surface gives. A total of minutes refused and emptied takes its rule
// when left again, as on the entry screen.
#include "SeasonFarm.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>

namespace {

using farmhand::control;
using J = records::JournalEntry;

// A recorded operation, and the product card whose stock it moved.
struct RecordedOperation {
    const char *kind;
    QStringView screen;
    QStringView file;
    int slotLength;
    records::OperationHead head;
    int recordNo; // on the parcel of 5.5 ha
    QStringView card = {};
    // An application's modify that changes something leaves 214 and 216
    // in its entry's reserved texts, where the entry screen leaves blanks.
    bool marksEntry = false;
};

const RecordedOperation Recorded[] = {
    {"intervention", u"K7_ConsInter", storage::subpath::Interventions, records::InterventionRecord::SlotLength,
     records::InterventionRecord::Head, 2},
    // Its time boxes hold the quantities.
    {"irrigation", u"K7_ConsInter", storage::subpath::Interventions, records::InterventionRecord::SlotLength,
     records::InterventionRecord::Head, 4},
    {"charge", u"K7_ConsDivers", storage::subpath::Charges, records::InterventionRecord::SlotLength,
     records::InterventionRecord::Head, 2},
    {"semis", u"K7_ConsSemis", storage::subpath::Sowings, records::SowingRecord::SlotLength, records::SowingRecord::Head, 2,
     storage::subpath::Seeds},
    {"engrais minéral", u"K7_ConsEngrais", storage::subpath::Fertilisations, records::FertilisationRecord::SlotLength,
     records::FertilisationRecord::Head, 2, storage::subpath::FertiliserProducts, true},
    {"amendement organique", u"K7_ConsEngrais", storage::subpath::Fertilisations, records::FertilisationRecord::SlotLength,
     records::FertilisationRecord::Head, 4, storage::subpath::CattleManures, true},
    {"traitement", u"K7_ConsPhytos", storage::subpath::Treatments, records::PhytoRecord::SlotLength,
     records::PhytoRecord::Head, 2, storage::subpath::Herbicides},
    {"récolte", records::K7_ConsRecolte::Name, storage::subpath::Harvests, records::HarvestRecord::SlotLength,
     records::HarvestRecord::Head, 2},
};

// Where two byte runs first differ, with the bytes from there; empty when
// they are the same.
QString firstDifference(const QByteArray &was, const QByteArray &is)
{
    if (was == is)
        return {};
    qsizetype at = 0;
    while (at < was.size() && at < is.size() && was[at] == is[at])
        ++at;
    return u"byte %1: \"%2\" became \"%3\""_qs.arg(at).arg(QString::fromLatin1(was.mid(at, 16)),
                                                         QString::fromLatin1(is.mid(at, 16)));
}

class CorrectionPassThrough : public season::SeasonFarm {
protected:
    // The season's operations, and an irrigation of 27 m3 a hectare at 0.12
    // a m3 (148 on 5.5 ha, the work block's whole number).
    void recordTheSeason()
    {
        enterFarm();
        recordEveryOperation();
        catalogues::EquipmentScreen *card = showEquipment(u"Irrigation");
        ASSERT_NE(card, nullptr);
        typeInto(card->MatosText[0], u"Enrouleur"_qs);
        for (const auto &[box, figure] : {std::pair{0, u"0.12"_qs}, std::pair{1, u"300"_qs}}) {
            card->TextNb[box]->setText(figure);
            card->TextNb_LostFocus(box);
        }
        card->ImageSuiteOui_Click();
        app::screens().unload(card->objectName());
        auto *screen = showFromHome<records::K7_EnrInter>(home()->TextEnr, 4);
        ASSERT_NE(screen, nullptr);
        screen->OptionMatos[5]->setValue(true); // "Irrigation"
        enter(screen, {u"13/03/2024"_qs, [screen] {
                           screen->TextNb[4]->setText(u"27"_qs);
                           screen->TextNb_LostFocus(4);
                       }});
        expectNoMessage("irrigation");
        app::screens().unload(records::K7_EnrInter::Name);
        settle();
    }

    // The boxes of figures a person can type into.
    static QStringList figureBoxesMissed(QWidget *screen, const QSet<QWidget *> &passed)
    {
        QStringList missed;
        for (platform::TextBox *box : screen->findChildren<platform::TextBox *>())
            if (box->objectName().startsWith(u"TextNb") && box->isVisibleTo(screen) && box->isEnabled()
                && !box->isReadOnly() && (box->focusPolicy() & Qt::TabFocus) && !passed.contains(box))
                missed << box->objectName();
        return missed;
    }

    void saveCorrection(QWidget *screen, const char *kind)
    {
        dialogs->answerMessage(platform::MsgAnswer::Yes); // where the screen asks first
        click(screen, u"ImageSuiteOui"_qs);
        settle();
        expectOnlyQuestions(kind);
    }
};

} // namespace

TEST_F(CorrectionPassThrough, EveryKindKeepsWhatTheFarmerDidNotChange)
{
    recordTheSeason();
    // As recorded, then on another date: the second save shows that the
    // correction writes what the first found unchanged.
    const QString dates[] = {QString(), u"21/04/2024"_qs};
    for (const RecordedOperation &operation : Recorded)
        for (const QString &date : dates) {
            SCOPED_TRACE(std::string(operation.kind) + (date.isNull() ? " unchanged" : " on a new date"));
            const storage::Record record = slot(operation.file, operation.slotLength, operation.recordNo);
            const int journalNo = record.get(operation.head.Link);
            const storage::Record journal = entry(journalNo);
            const QByteArray card = operation.card.isEmpty() ? QByteArray() : readBytes(operation.card);

            QWidget *screen = openCorrection(operation.screen, journalNo);
            ASSERT_NE(screen, nullptr);
            const QSet<QWidget *> passed = farmhand::passThroughWithTab(screen);
            EXPECT_EQ(figureBoxesMissed(screen, passed), QStringList());
            if (!date.isNull())
                control<platform::MaskEdBox>(screen, u"MaskEdBoxDate"_qs)->setText(date);
            saveCorrection(screen, operation.kind);

            storage::Record expected = record;
            storage::Record expectedEntry = journal;
            if (!date.isNull()) {
                expected.set(operation.head.Date, date);
                expectedEntry.set(J::Date, date);
                if (operation.marksEntry) {
                    expectedEntry.set(J::Reserved.Text1, u"214");
                    expectedEntry.set(J::Reserved.Text3, u"216");
                }
            }
            EXPECT_EQ(firstDifference(expected.bytes(),
                                      slot(operation.file, operation.slotLength, operation.recordNo).bytes()),
                      QString());
            EXPECT_EQ(firstDifference(expectedEntry.bytes(), entry(journalNo).bytes()), QString());
            if (!operation.card.isEmpty()) {
                EXPECT_EQ(firstDifference(card, readBytes(operation.card)), QString());
            }
        }
}

TEST_F(CorrectionPassThrough, RefusedMinutesAreWrittenAgainWhenTheBoxIsLeftAgain)
{
    recordTheSeason();
    for (const RecordedOperation &operation : Recorded) {
        SCOPED_TRACE(operation.kind);
        const int journalNo = slot(operation.file, operation.slotLength, operation.recordNo).get(operation.head.Link);
        QWidget *screen = openCorrection(operation.screen, journalNo);
        ASSERT_NE(screen, nullptr);
        auto *minutes = control<platform::TextBox>(screen, u"TextNbEnrTps(3)"_qs);
        if (!minutes->isVisibleTo(screen))
            continue;
        QApplication::setActiveWindow(screen);
        minutes->setFocus(Qt::TabFocusReason);
        const auto typeAndTab = [&](const QString &text) {
            if (!text.isNull())
                typeInto(minutes, text);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(minutes, &tab);
        };
        typeAndTab(u"75"_qs);
        EXPECT_EQ(minutes->Text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), minutes);
        typeAndTab(QString());
        EXPECT_EQ(minutes->Text(), u"00");
        app::screens().unload(screen->objectName());
    }
}

TEST_F(CorrectionPassThrough, ATreatmentsDoseAndTotalKeepTheirThreeDecimals)
{
    using R = records::PhytoRecord;
    using P = catalogues::PhytoProductRecord;
    recordTheSeason();
    const storage::Record recorded = slot(storage::subpath::Treatments, R::SlotLength, 2);
    ASSERT_EQ(recorded.trimmed(R::QtyPerHa), u"0.125");
    const double stock = basic::parseNumber(slot(storage::subpath::Herbicides, P::SlotLength, 1).get(P::Stock));

    QWidget *screen = openCorrection(u"K7_ConsPhytos", recorded.get(R::Head.Link));
    ASSERT_NE(screen, nullptr);
    QApplication::setActiveWindow(screen);
    const auto typeAndTab = [&](int index, const QString &text) {
        auto *box = control<platform::TextBox>(screen, u"TextNb(%1)"_qs.arg(index));
        box->setFocus(Qt::TabFocusReason);
        typeInto(box, text);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(box, &tab);
        return control<platform::TextBox>(screen, u"TextNb(5)"_qs)->Text();
    };
    EXPECT_EQ(typeAndTab(4, u"0.008"_qs), u"0.044"); // on 5.5 ha
    EXPECT_EQ(typeAndTab(3, u"4.2"_qs), u"0.034");   // 0.0336
    saveCorrection(screen, "traitement");

    const storage::Record corrected = slot(storage::subpath::Treatments, R::SlotLength, 2);
    EXPECT_EQ(corrected.trimmed(R::QtyPerHa), u"0.008");
    EXPECT_EQ(corrected.trimmed(R::Qty), u"0.034");
    EXPECT_EQ(corrected.trimmed(R::Work.Surface), u"4.20");
    const QString left = basic::formatNumber(stock + basic::parseNumber(recorded.get(R::Qty)) - 0.034, u"0.000");
    EXPECT_EQ(slot(storage::subpath::Herbicides, P::SlotLength, 1).trimmed(P::Stock), left);
    EXPECT_EQ(corrected.trimmed(R::StockAfter), left);
}
