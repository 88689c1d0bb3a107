// The registers a farm keeps on paper, printed to PDF through the program's
// printer: a season recorded through the screens, on a parcel of the longest
// name the register takes, with a product of every plant-protection family
// and every fertiliser and manure kind, and every kind of operation. The
// PDF is sound and reads, page for page, the words the recording printer
// kept of the same print; its text holds every name and family whole and no
// table prints under 7 points.
#include "SeasonFarm.h"
#include "catalogues/K7_ProposAmendOrg.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/K7_ProposPhytos.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/ManureProductRecord.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/RecordingPrinter.h"
#include "platform/TabStrip.h"
#include "platform/TextBox.h"
#include "records/K7_EnrDivers.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrRecolte.h"
#include "records/K7_EnrSemis.h"
#include "register/K7_ProposExplAdmin.h"
#include "reports/K7_ConsCahierEpand.h"
#include "reports/K7_ConsFiches.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "support/PdfChecks.h"
#include "support/PrintChecks.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

using farmhand::control;

const QString LongParcel = u"La Grande Pièce du Moulin de l'Étang Bas"_qs;
const QString Wheat = u"Blé tendre de printemps"_qs;
const QStringList PhytoFamilies{u"Herbicides"_qs, u"Insecticides"_qs, u"Fongicides"_qs, u"Divers"_qs};

// Blanks and line ends of any length as one blank, so that a text wrapped in
// its cell reads as one line.
QString oneLine(const QString &text)
{
    static const QRegularExpression blanks(u"\\s+"_qs);
    return QString(text).replace(blanks, u" "_qs);
}

QString pdfText(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {u"-raw"_qs, u"-enc"_qs, u"UTF-8"_qs, file, u"-"_qs});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils, installed by scripts/setup) did not read " << file.toStdString();
        return {};
    }
    return oneLine(QString::fromUtf8(pdftotext.readAllStandardOutput()));
}

// How many times the PDF's text holds `shown` whole, between blanks.
qsizetype wholeCount(const QString &pdf, const QString &shown)
{
    return (u' ' + pdf + u' ').count(u' ' + oneLine(shown).trimmed() + u' ');
}

// The season's farm and its helpers, in the campaign the registers print.
class PrintedWhole : public season::SeasonFarm {
protected:
    PrintedWhole() { app::setClock([] { return QDate(2026, 3, 1); }); }

    // The register, the crop plan, one product of each family and kind, and
    // one operation of each kind on both parcels.
    void recordSeason()
    {
        farmhand::firstRun();
        // From here on, data change in saves only.
        changes.emplace(m_folder.path());
        auto *identity = farmhand::show<parcels::K7_ProposExplAdmin>();
        identity->Text[0]->setText(u"GAEC de la Grande Pièce du Moulin de l'Étang"_qs);
        identity->Text[2]->setText(u"Lieu-dit La Croix des Trois Chemins"_qs);
        identity->Text[3]->setText(u"Saint-Georges-sur-Loire"_qs);
        identity->TextNb[0]->setText(u"12345678900011"_qs);
        identity->TextNb[1]->setText(u"49170"_qs);
        identity->ImageSuiteOui_Click();
        app::screens().unload(parcels::K7_ProposExplAdmin::Name);
        farmhand::lengthenEveryList();
        farmhand::addParcel(LongParcel, u"125.75"_qs);
        farmhand::addParcel(u"La Noue"_qs, u"6.20"_qs);
        farmhand::planEveryParcel({u"Céréales"_qs, Wheat, u"Céréales"_qs});
        expectNoMessage("registre et assolement");
        enterProducts();
        enterOperations();
    }

    void enterProducts()
    {
        auto *seeds = farmhand::show<catalogues::K7_ProposSem>();
        seeds->TextSem_GotFocus(0);
        farmhand::pickCrop(u"Céréales"_qs, Wheat);
        seeds->TextSem[2]->setText(u"Apache lignée pure certifiée R1 traitée"_qs);
        seeds->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposSem::Name);

        auto *fertiliser = farmhand::show<catalogues::K7_ProposEngraisMineraux>();
        m_fertilisers << u"Ammonitrate 33.5 Haute Dose Granulé Yara"_qs;
        fertiliser->TextEngr[0]->setText(m_fertilisers.back());
        fertiliser->TextCompo[0]->setText(u"33.5"_qs);
        fertiliser->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposEngraisMineraux::Name);

        auto *manures = farmhand::show<catalogues::K7_ProposAmendOrg>();
        for (int species = 0; species < int(catalogues::ManureSpeciesGroups.size()); ++species) {
            manures->OptionAmend_Click(species);
            m_fertilisers << (u"Fumier "_qs + catalogues::ManureSpeciesGroups[std::size_t(species)].caption.toString()
                              + u" pailleux composté six mois en bout de champ"_qs)
                                 .left(40);
            manures->TextEngr[0]->setText(m_fertilisers.back());
            manures->TextCompo[0]->setText(u"5.5"_qs);
            manures->ImageSuiteOui_Click();
        }
        app::screens().unload(catalogues::K7_ProposAmendOrg::Name);

        auto *phytos = farmhand::show<catalogues::K7_ProposPhytos>();
        for (int family = 0; family < PhytoFamilies.size(); ++family) {
            phytos->OptionPhyto[family]->setValue(true);
            m_treatments << (PhytoFamilies[family] + u" à large spectre d'action, bidon de 5 L"_qs).left(40);
            phytos->TextPhyto[0]->setText(m_treatments.back());
            farmhand::pickItem(phytos->ComboPhyto[14], Wheat);
            phytos->TextPhytoNb[2]->setText(u"3"_qs);
            phytos->ImageOKCultures_Click();
            phytos->ImageSuiteOui_Click();
        }
        app::screens().unload(catalogues::K7_ProposPhytos::Name);

        auto *charges = farmhand::show<catalogues::K7_ProposChargesDiv>();
        charges->ComboType->setListIndex(0);
        charges->ChargesDivText[0]->setText(u"Fermage de la Grande Pièce du Moulin"_qs);
        charges->TextNb[0]->setText(u"150"_qs);
        charges->TextNb_LostFocus(0);
        charges->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposChargesDiv::Name);
        settle();
        expectNoMessage("catalogues");
    }

    // The first item of the screen's list taken, what `fill` types, a long
    // observation, the date, then the save.
    static void enter(QWidget *screen, const QString &date, const std::function<void()> &fill = {},
                      const QString &list = u"GridInter"_qs)
    {
        auto *items = control<platform::FlexGrid>(screen, list);
        items->setRow(1);
        emit items->DblClick();
        if (fill)
            fill();
        // The longest conditions the lists offer, where the screen has them.
        for (int index = 2; index <= 7; ++index)
            if (auto *conditions = screen->findChild<platform::ComboBox *>(u"ComboEnr(%1)"_qs.arg(index)))
                pickLongest(conditions);
        control<platform::TextBox>(screen, u"TextObs"_qs)
            ->setText(u"Passage en bordure du fossé côté étang, sol ressuyé, vent faible de nord-est"_qs);
        control<platform::MaskEdBox>(screen, u"MaskEdBoxDate"_qs)->setText(date);
        click(screen, u"ImageSuiteOui"_qs);
    }

    static void retainBothParcels(panel::ParcelSelectionPanel *panel)
    {
        panel->CommandParc_Click(1);
        for (int i = 0; i < panel->ListIlots->ListCount(); ++i)
            if (panel->ListIlots->List(i).trimmed() == u"001")
                panel->ListIlots->setListIndex(i);
        panel->ListIlots_DblClick();
    }

    void enterOperations()
    {
        auto *inter = farmhand::show<records::K7_EnrInter>();
        retainBothParcels(inter->Panel);
        inter->OptionMatos[1]->setValue(true);
        enter(inter, u"12/03/2026"_qs);
        app::screens().unload(records::K7_EnrInter::Name);

        auto *sowing = farmhand::show<records::K7_EnrSemis>();
        enter(sowing, u"15/03/2026"_qs, [sowing] {
            sowing->TextNb[4]->setText(u"180"_qs);
            sowing->TextNb_LostFocus(4);
        });
        app::screens().unload(records::K7_EnrSemis::Name);

        auto *applications = farmhand::show<records::K7_EnrEngrais>();
        for (int tab = 1; tab <= 1 + int(catalogues::ManureSpeciesGroups.size()); ++tab) {
            applications->Onglets->setSelectedIndex(tab);
            enter(applications, u"20/03/2026"_qs, [applications] {
                applications->TextNb[4]->setText(u"30"_qs);
                applications->TextNb_LostFocus(4);
            }, u"GridEngrais"_qs);
        }
        app::screens().unload(records::K7_EnrEngrais::Name);

        auto *treatments = farmhand::show<records::K7_EnrPhytos>();
        for (int family = 0; family < PhytoFamilies.size(); ++family) {
            treatments->OptionPhyto[family]->setValue(true);
            enter(treatments, u"02/04/2026"_qs);
        }
        app::screens().unload(records::K7_EnrPhytos::Name);

        auto *charges = farmhand::show<records::K7_EnrDivers>();
        charges->OptionMatos[0]->setValue(true);
        enter(charges, u"05/04/2026"_qs);
        app::screens().unload(records::K7_EnrDivers::Name);

        auto *harvest = farmhand::show<records::K7_EnrRecolte>();
        dialogs->answerMessage(platform::MsgAnswer::Yes); // the campaign closed
        enter(harvest, u"20/07/2026"_qs, [harvest] {
            harvest->TextNbPxUnit[0]->setText(u"185.50"_qs);
            harvest->TextNb[4]->setText(u"95"_qs);
            harvest->TextNb_LostFocus(4);
        });
        app::screens().unload(records::K7_EnrRecolte::Name);
        settle();
        for (const platform::Message &message : dialogs->messages)
            if (message.buttons == platform::MsgButtons::Ok)
                ADD_FAILURE() << message.title.toStdString() << " - " << message.text.toStdString();
        dialogs->messages.clear();
    }

    // The print, to the recording printer, then to a PDF file of that name:
    // the faults of the first, the second read against it, and the text of
    // the second, on one line.
    QString print(const std::function<void()> &command, const QString &pdf)
    {
        dialogs->answerPrinter(true);
        command();
        if (dialogs->printJobs.empty() || !dialogs->printJobs.back()->ended) {
            ADD_FAILURE() << pdf.toStdString() << " was not printed";
            return {};
        }
        const platform::PrintLog &log = *dialogs->printJobs.back();
        EXPECT_EQ(printFaults(log), std::vector<std::string>{}) << pdf.toStdString();
        dialogs->answerPdfPrinter(path(pdf));
        command();
        EXPECT_EQ(pdfFaults(path(pdf), log), std::vector<std::string>{});
        const QString text = pdfText(path(pdf));
        // Every cell of its tables and every text reads whole in the PDF, as
        // many times as they print it: a whole copy hides no cut one.
        std::map<QString, qsizetype> printed;
        for (const platform::PrintLog::Cell &cell : log.cells)
            ++printed[oneLine(cell.shown).trimmed()];
        for (const platform::PrintLog::Text &line : log.texts)
            ++printed[oneLine(line.text).trimmed()];
        printed.erase(QString());
        for (const auto &[shown, times] : printed)
            EXPECT_GE(wholeCount(text, shown), times) << pdf.toStdString() << ": " << shown.toStdString();
        return text;
    }

    QStringList m_fertilisers; // the mineral fertiliser, then a manure of each kind
    QStringList m_treatments;  // a product of each family
};

TEST_F(PrintedWhole, TheRegistersPrintEveryNameAndFamilyWhole)
{
    recordSeason();
    const auto expectWhole = [](const QString &text, const QStringList &words, const char *print) {
        for (const QString &word : words)
            EXPECT_GE(wholeCount(text, word), 1) << print << ": " << word.toStdString();
    };
    const QStringList kinds{u"Inter"_qs, u"Semis"_qs, u"Fertil"_qs, u"Récolte"_qs, u"Divers"_qs};

    auto *spreading = farmhand::show<reports::K7_ConsCahierEpand>();
    const QString spreadingRegister =
        print([&] { emit control<platform::ImageButton>(spreading, u"ImageImpr"_qs)->Click(); }, u"cahier-epandage.pdf"_qs);
    expectWhole(spreadingRegister, QStringList{LongParcel} + m_fertilisers, "cahier d'épandage");

    auto *journal = farmhand::show<reports::K7_ConsJournalGeneral>();
    const QString generalJournal =
        print([&] { emit control<platform::ImageButton>(journal, u"ImageImpr"_qs)->Click(); }, u"journal-general.pdf"_qs);
    expectWhole(generalJournal, QStringList{LongParcel} + m_fertilisers + m_treatments + PhytoFamilies + kinds,
                "journal général");

    auto *sheets = farmhand::show<reports::K7_ConsFiches>();
    const QString sheet = print([&] { sheets->CommandImpr_Click(1); }, u"fiches.pdf"_qs);
    expectWhole(sheet, QStringList{LongParcel} + m_fertilisers + m_treatments, "fiches");
}

} // namespace
