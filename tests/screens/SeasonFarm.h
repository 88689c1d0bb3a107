/*
 * Drives the screens through a whole season and reads the data files back after the saves. The
 * steps are protected methods of one fixture, and their order matters: enterFarm builds the lists,
 * parcels and catalogue cards that recordEveryOperation then uses, and corrections or a handheld
 * import need the records those saves left. Steps share the files on disk, the scripted dialogs,
 * the home screen and a few texts kept in members, such as the tractor's name as its box cut it.
 * Answers to questions are queued before the click that raises them, and each step empties the
 * message list for the next.
 */
#pragma once

// A season's farm built from an empty program folder through the screens
// only, as a new user builds it: the first start with the factory data, the
// register, the list items lengthened to the longest their editors take, the
// crop plan with its group, the catalogue cards, one save on every record
// screen. Every value is one the screens offer (the widest item of each list,
// the whole group); every step checks that its save went through without a
// message and with the bytes its fields keep.
#include "FarmByScreens.h"
#include "ProgramScreens.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookScreen.h"
#include "catalogues/ChargeRecord.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/K7_ProposAmendOrg.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/K7_ProposPhytos.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "cropplan/K7_AssolGroupes.h"
#include "cropplan/K7_EnrAssol.h"
#include "exchange/K7_MobileLecture.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/K7_EnrPlan2.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Plan2Form.h"
#include "home/Accueil.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/KeyTyping.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/RichTextBox.h"
#include "platform/TabStrip.h"
#include "platform/TextBox.h"
#include "records/Agenda.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_ConsRecolte.h"
#include "records/K7_EnrDivers.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrObs.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrRecolte.h"
#include "records/K7_EnrSemis.h"
#include "records/ObservationNoteRecord.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "register/K7_ProposExplParc.h"
#include "register/ParcelRecord.h"
#include "reports/K7_ConsJournal.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/DataChangeWatch.h"
#include "support/ProgramFolderTest.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include <functional>
#include <optional>


namespace season {


using farmhand::activate;
using farmhand::control;
using farmhand::pickCrop;
using CP = cropplan::CropPlanParcelRecord;

// The longest text each list editor takes, typed in full: the box keeps what
// its field holds.
inline const QString LongLabel =
    u"Abcdefghij klmnopqrst uvwxyzàéèù ABCDEFGHIJ KLMNOPQRST UVWXYZ 0123456789"_qs;

using Conditions = std::array<QString, 6>;

// Steps are void methods that use fatal assertions, and such an assertion leaves only the method
// it stands in. A test that calls several steps therefore goes on after a broken one, and later
// failures may be mere consequences: the first one reported is the one to read.
class SeasonFarm : public ProgramFolderTest {
protected:
    // The season's many saves are never read back after a power cut: their
    // flushes to disk, each waiting for what every other program wrote,
    // would make the test's time the disk's. The traces and fault scopes of
    // storage still see every flush.
    const storage::SkipDiskFlushScope noFlush;

    SeasonFarm()
    {
        // The program's state and its clock are shared by the whole process, so both are set
        // before any screen opens. The fixed day makes the first start choose campaign 2024, the
        // year the later checks and the handheld's files use, whatever day the test runs.
        app::state() = {};
        app::setClock([] { return QDate(2024, 3, 1); });
        registerProgramScreens();
    }
    ~SeasonFarm() override
    {
        // Runs before the base class lets go of its folder and dialogs, so the screens are gone
        // while what they may use still exists.
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        settle();
        // The clock outlives the fixture; without this line the tests that follow in the same
        // process would stay on 1 March 2024.
        app::setClock([] { return QDate::currentDate(); });
    }

    // Lets the screens that closed themselves go.
    static void settle()
    {
        // Called outside a running event loop, processEvents leaves deferred deletions pending.
        // The second call delivers them, so that a screen which closed itself with a deferred
        // delete is really gone when this returns. Checks that a screen is closed depend on it.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every save of a step went through: no message was shown, and no data
    // file changed outside a save.
    void expectNoMessage(const char *step)
    {
        // The failures added here do not stop the step, so several messages are all reported
        // together with the step's name.
        for (const platform::Message &message : dialogs->messages)
            ADD_FAILURE() << step << ": " << message.title.toStdString() << " - " << message.text.toStdString();
        // Emptied so that the next step starts from nothing: a message is reported once, under the
        // step that caused it, and steps that read messages by index can count from 0.
        dialogs->messages.clear();
        expectEveryChangeInASave(step);
    }
    void expectEveryChangeInASave(const char *step)
    {
        // The watch is empty until the first start is over. Before that there is nothing to
        // compare, and this check passes without looking at the files.
        if (changes)
            for (const QString &file : changes->changesOutsideSaves())
                ADD_FAILURE() << step << ": " << file.toStdString() << " changed outside a save";
    }

    static void click(QWidget *screen, const QString &image)
    {
        // Emits the picture's signal itself instead of sending a mouse press, so its place on the
        // screen and what covers it play no part.
        emit control<platform::ImageButton>(screen, image)->Click();
    }

    // Typed key by key, so that the box keeps what its field takes.
    static void typeInto(QWidget *box, const QString &text)
    {
        // The box may be a line edit itself or a control that holds one; both are accepted.
        QLineEdit *edit = qobject_cast<QLineEdit *>(box);
        if (!edit)
            edit = box->findChild<QLineEdit *>();
        // Leaves this helper only, not the step that called it: the caller goes on with the box
        // untouched.
        ASSERT_NE(edit, nullptr);
        // Typing adds to what the box already holds, so the old text goes first.
        edit->clear();
        typeText(edit, text);
    }

    // Picks the longest item a list offers; the item, whole.
    static QString pickLongest(platform::ComboBox *combo)
    {
        // Lengths are compared without surrounding blanks, and only a strictly longer item
        // replaces the one held, so the first of equals wins: for "Sol ", "Semis", "Herbe" the
        // lengths are 3, 5, 5 and index 1 is picked. An empty list leaves -1, which is reported as
        // a failure without stopping the step.
        int longest = -1;
        for (int i = 0; i < combo->ListCount(); ++i)
            if (longest < 0 || combo->List(i).trimmed().size() > combo->List(longest).trimmed().size())
                longest = i;
        EXPECT_GE(longest, 0) << combo->window()->objectName().toStdString() << " "
                              << combo->objectName().toStdString();
        combo->setListIndex(longest);
        // Returned with its blanks, as the list holds it; callers trim it where they compare it
        // with a trimmed field.
        return combo->List(longest);
    }

    static storage::Record slot(QStringView file, int length, int number)
    {
        // Opens the file anew at each call, so that a check sees what the save wrote rather than
        // what a screen still holds. The length must be the slot length of that file's own record
        // type, or the fields would be read at the wrong places.
        return storage::RecordFile(file, length).read(number);
    }

    // Looked up at each use and not kept, so no step holds on to a home screen that has since been
    // replaced.
    home::Accueil *home() { return app::screens().find<home::Accueil>(); }

    // The screen a home entry shows, active as the desktop makes a window
    // just shown.
    template <typename Screen>
    Screen *showFromHome(const platform::ControlArray<platform::TextBox> &entries, int entry)
    {
        // Opening goes through the home screen's own entry, as a user does it. A missing screen is
        // reported here without stopping and returned as null, which is why callers follow with a
        // fatal check before they touch the pointer.
        emit entries[entry]->Click();
        auto *screen = app::screens().find<Screen>();
        EXPECT_NE(screen, nullptr) << Screen::Name.toString().toStdString();
        if (screen)
            activate(screen);
        return screen;
    }
    static catalogues::EquipmentScreen *showEquipment(QStringView word)
    {
        // Shown by name, without the home screen. The word must be one that equipmentTypeOf knows,
        // since its result is used at once, and the cast relies on the type's screen being an
        // EquipmentScreen.
        return static_cast<catalogues::EquipmentScreen *>(
            app::screens().show(catalogues::equipmentTypeOf(word)->screen));
    }

    // A correction may ask for confirmation (answered Yes); it refuses nothing.
    void expectOnlyQuestions(const char *step)
    {
        // A message with a lone Ok button leaves the person no choice and counts as a refusal; one
        // with other buttons is taken for a question and passes.
        for (const platform::Message &message : dialogs->messages)
            if (message.buttons == platform::MsgButtons::Ok)
                ADD_FAILURE() << step << ": " << message.title.toStdString() << " - " << message.text.toStdString();
        dialogs->messages.clear();
        expectEveryChangeInASave(step);
    }

    // The six conditions of a screen: the longest item of each list.
    static Conditions pickConditions(QWidget *screen)
    {
        Conditions picked;
        // The lists are numbered from 2 and the results from 0: ComboEnr(2), the crop stage, goes
        // to picked[0] and ComboEnr(7), the wind, to picked[5]. expectConditions names its fields
        // in that same order, so the two must change together.
        for (int index = 2; index <= 7; ++index)
            picked[std::size_t(index - 2)] =
                pickLongest(control<platform::ComboBox>(screen, u"ComboEnr(%1)"_qs.arg(index))).trimmed();
        return picked;
    }
    // What a field keeps of a text: its first characters, padded with blanks.
    static QString kept(const QString &text, storage::TextField field)
    {
        // With a field 2 wide, "Céréales" gives "Cé"; with one 40 wide, "La Combe" gives its 8
        // characters and 32 blanks. The result is compared with the untrimmed field, so a wrong
        // padding shows as well as a wrong cut.
        return text.left(field.width).leftJustified(field.width);
    }
    static void expectConditions(const storage::Record &record, const records::WorkBlock &work,
                                 const Conditions &picked)
    {
        // Same order as the lists in pickConditions: crop stage, soil, weather, temperature,
        // hygrometry, wind.
        const storage::TextField fields[] = {work.CropStage,   work.SoilState,  work.Weather,
                                             work.Temperature, work.Hygrometry, work.Wind};
        for (std::size_t i = 0; i < picked.size(); ++i) {
            // A zero width means that this kind of record has no room for the condition, so there
            // is nothing to compare.
            if (fields[i].width > 0) {
                EXPECT_EQ(record.get(fields[i]), kept(picked[i], fields[i])) << "condition " << i;
            }
        }
    }
    static storage::Record entry(int number)
    {
        // Operation records hold this number in their Link field, which is how the steps go from a
        // saved record to its journal line.
        return slot(storage::subpath::Journal, records::JournalEntry::SlotLength, number);
    }
    // A record screen's entry: the first item of its list picked, what the
    // step fills, the longest conditions where the screen has them, the date,
    // then the save. The conditions picked.
    struct Entry {
        // Typed into the date box as it stands, day/month/year.
        QString date;
        // Runs after the list's item is picked and before the conditions and the date; left empty,
        // it is skipped.
        std::function<void()> fill = {};
        // The grid the entry is picked from; the fertiliser screen's has another name.
        QString list = u"GridInter"_qs;
        // False for a screen without the six lists, where looking for them would fail.
        bool conditions = true;
    };
    // Leaves the messages alone: the caller checks them afterwards, because the harvest's save
    // raises a question that is expected while the other saves must raise none.
    Conditions enter(QWidget *screen, const Entry &entry)
    {
        auto *list = control<platform::FlexGrid>(screen, entry.list);
        // Row 1 is the first line below the heading. The row is set first, since the double click
        // is emitted without one and its handler can only go by the grid's current row.
        list->setRow(1);
        emit list->DblClick();
        if (entry.fill)
            entry.fill();
        // Without conditions the result is six empty texts, which callers of such screens ignore.
        const Conditions picked = entry.conditions ? pickConditions(screen) : Conditions{};
        control<platform::MaskEdBox>(screen, u"MaskEdBoxDate"_qs)->setText(entry.date);
        // Comes last: what is filled after this click would not be in the saved record.
        click(screen, u"ImageSuiteOui"_qs);
        return picked;
    }

    // One item as long as the editor's box takes, added through the editor.
    QString lengthen(QStringView editor)
    {
        QWidget *window = app::screens().show(editor);
        EXPECT_NE(window, nullptr) << editor.toString().toStdString();
        if (!window)
            return {};
        auto *entry = control<platform::TextBox>(window, u"Text1"_qs);
        typeInto(entry, LongLabel);
        // Read back from the box and not assumed: the box may cut the 72 characters of LongLabel.
        // A declaration code keeps 40, ending in "ABCDEFG". It is read before the clicks, while
        // the window is sure to exist.
        const QString label = entry->Text();
        click(window, u"ImageOKListe"_qs);
        click(window, u"ImageOK"_qs);
        // Lets the editor go before the next screen opens, and lets pending events run before
        // messages are checked.
        settle();
        expectNoMessage(editor.toString().toUtf8().constData());
        return label;
    }


    // The first start: both initialisations asked and answered Yes.
    void startOnAnEmptyFolder()
    {
        // Queued before the screen is shown, because both questions come up while it opens and the
        // script must already hold their answers.
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        app::screens().show<home::Accueil>();
        // Fatal, since the lines below read both messages by index. Their order is part of the
        // check: the proposals first, then the files.
        ASSERT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(dialogs->messages[0].text, u"Initialisation des Propositions ?");
        EXPECT_EQ(dialogs->messages[1].text, u"Initialisation des Fichiers ?");
        dialogs->messages.clear();
        // Taken from the fixture's fixed clock, 1 March 2024.
        EXPECT_EQ(app::state().CurrentCampaign, 2024);
        // From here on, data change in saves only; the first start made its
        // catalogue folder whole on its own.
        changes.emplace(m_folder.path());
    }

    // Two parcels on a new islet, the first with the longest name its box takes.
    void enterParcels()
    {
        auto *screen = showFromHome<parcels::K7_ProposExplParc>(home()->TextPropos, 0);
        ASSERT_NE(screen, nullptr);
        // The first name has 51 characters and its box keeps 40, so the stored name ends at "de
        // S". The second is short and shows that a name under the limit is kept whole.
        const struct {
            QString name;
            QString gross;
        } parcels[] = {{u"Les Grands Champs du bas de la côte de Sainte-Marie"_qs, u"8"_qs},
                       {u"La Combe"_qs, u"5.5"_qs}};
        for (const auto &parcel : parcels) {
            screen->ComboIlot->setText(u"1"_qs);
            // Setting a text from code moves no focus, so the handler that reacts to leaving the
            // box is called by hand. The same holds for the other LostFocus calls of this class.
            screen->ComboIlot_LostFocus();
            // The frame is filled only when the screen asks for it, so the loop body serves both
            // parcels though they share islet 1. Visibility is asked relative to the screen, which
            // holds whether or not the window itself is shown.
            if (screen->FrameIlot->isVisibleTo(screen)) {
                screen->TextNbIlot[0]->setText(u"20"_qs);
                screen->ImageIlotOui_Click();
            }
            typeInto(screen->Text[parcels::cardtext::Commune], u"SAINT-GEORGES-SUR-LOIRE"_qs);
            typeInto(screen->Text[parcels::cardtext::Insee], u"49 283"_qs);
            typeInto(screen->Text[parcels::cardtext::Name], parcel.name);
            // The whole parcel takes every spreading.
            for (int box : {parcels::areabox::Gross, parcels::areabox::Spe, parcels::areabox::FirstSpreading,
                            parcels::areabox::FirstSpreading + 1}) {
                // The same figure goes into each area box, 8 for the first parcel and 5.5 for the
                // second, each followed by its own handler.
                screen->TextNb[box]->setText(parcel.gross);
                screen->TextNb_LostFocus(box);
            }
            screen->ImageSuiteOui_Click();
        }
        expectNoMessage("registre");
        using P = parcels::ParcelRecord;
        // The parcels land in slots 1 and 2 in the order entered. The crop plan's rows and the
        // records' parcel order count on this.
        EXPECT_EQ(slot(storage::subpath::Parcels, P::SlotLength, 1).get(P::ParcelName),
                  u"Les Grands Champs du bas de la côte de S"_qs);
        EXPECT_EQ(slot(storage::subpath::Parcels, P::SlotLength, 2).trimmed(P::ParcelName), u"La Combe"_qs);
        app::screens().unload(parcels::K7_ProposExplParc::Name);
    }

    // Both parcels enter the campaign in soft wheat, in the group "Céréales"
    // created and picked in the groups screen, with the longest declaration
    // codes their lists offer.
    void enterCropPlan(const std::array<QString, 4> &codes)
    {
        // Needs the parcels and the four lengthened declaration lists; the codes are passed in the
        // order of the screen's ComboDeclar, 0 to 3.
        auto *plan = showFromHome<cropplan::K7_EnrAssol>(home()->TextEnr, 0);
        ASSERT_NE(plan, nullptr);
        // The selection runs from row 1 to row 2, so that a single action takes both parcels into
        // the plan.
        plan->GridParc->setRow(1);
        plan->GridParc->setRowSel(2);
        plan->GridParc_MouseDown(2);
        plan->ImageParcOui_Click();
        pickCrop(u"Céréales"_qs, Wheat);
        // Fatal, because group, codes and records below all hang on the crop having reached the
        // plan.
        ASSERT_EQ(plan->TextEnr[1]->Text(), Wheat);

        plan->CommandGroupe_Click();
        auto *groups = app::screens().find<cropplan::K7_AssolGroupes>();
        ASSERT_NE(groups, nullptr);
        typeInto(groups->TextGroupe, u"Céréales"_qs);
        groups->ImageGroupesOui_Click();
        // The new group must be the grid's current row, for the next call picks whichever row is
        // current.
        ASSERT_EQ(groups->GridGroupes->TextMatrix(groups->GridGroupes->Row(), 1), u"Céréales");
        groups->GridGroupes_MouseDown(2);
        // The groups screen hands its choice back to the plan; pending events and deletions run
        // before the plan is read.
        settle();
        ASSERT_EQ(plan->TextEnr[5]->Text(), u"Céréales");

        // Holds only if the lengthened item is the longest in its list and is offered whole, 40
        // characters for the first, not cut to the ten the record will keep.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pickLongest(plan->ComboDeclar[k]), codes[std::size_t(k)]);
        plan->ImageSuiteOui_Click();
        expectNoMessage("assolement");

        // One record per parcel; fatal, as the loop reads records 1 and 2 by number.
        ASSERT_EQ(cropplan::readCropPlanCounter(), 2);
        for (int number : {1, 2}) {
            const storage::Record record = cropplan::readCropPlanRecord(number);
            EXPECT_EQ(record.trimmed(CP::CropName), Wheat);
            EXPECT_EQ(record.trimmed(CP::CropGroup), u"Céréales");
            // The records keep ten characters of each code, "Abcdefghij" from the lengthened
            // items, though the lists show them longer.
            EXPECT_EQ(record.get(CP::AfgnCode), codes[0].left(10));
            EXPECT_EQ(record.get(CP::PhaeCode), codes[1].left(10));
            EXPECT_EQ(record.get(CP::CadCode), codes[2].left(10));
            EXPECT_EQ(record.get(CP::BioCode), codes[3].left(10));
        }
        app::screens().unload(cropplan::K7_EnrAssol::Name);
        settle();
    }

    // The tractor, with the longest name its box takes, then a seed drill
    // and a combine paired with it, and a harrow paired with the tractor and
    // the drill: a pairing longer than the records' equipment fields.
    void enterEquipment()
    {
        catalogues::EquipmentScreen *tractors = showEquipment(u"Tracteurs");
        typeInto(tractors->MatosText[0], u"Fendt 724 Vario Gen6 ProfiPlus RTK Setting2 avec chargeur"_qs);
        // Kept as the box cut it, 40 of the 57 characters typed, because later pairings and
        // records are built from this text. The cut falls on a letter, so trimming does not
        // shorten it.
        Tractor = tractors->MatosText[0]->Text();
        tractors->ImageSuiteOui_Click();
        expectNoMessage("tracteur");
        EXPECT_EQ(Tractor.size(), 40);

        // The order fixes where the pairings are stored: one each, so the harrow's is in slot 3,
        // which is read below. The drill names the harrow before the harrow has its own card,
        // which works because the name is typed and not picked.
        const struct {
            QStringView word;
            QString name;
            QString associated; // typed beside the tractor
        } implements[] = {{u"Semis", u"Semoir à céréales"_qs, u"Herse rotative"_qs},
                          {u"Récolte", u"Moissonneuse-batteuse"_qs, {}},
                          {u"Sol", u"Herse rotative"_qs, u"Semoir à céréales"_qs}};
        for (const auto &implement : implements) {
            catalogues::EquipmentScreen *screen = showEquipment(implement.word);
            ASSERT_NE(screen, nullptr);
            // Each part of the pairing is typed into its box and confirmed on its own, the tractor
            // first; the combine has no second part.
            screen->ComboTract[0]->setText(Tractor);
            screen->ImageOKTract_Click(0);
            if (!implement.associated.isEmpty()) {
                screen->ComboTract[1]->setText(implement.associated);
                screen->ImageOKTract_Click(1);
            }
            screen->TextNbTract[0]->setText(u"45"_qs);
            screen->TextNbTract[1]->setText(u"0"_qs);
            screen->TextNbTract[2]->setText(u"30"_qs);
            screen->TextNbTract_LostFocus(2);
            // The pairing is added before the implement is named and saved, so that the card's
            // save finds it.
            screen->ImageOKTractPlus_Click();
            typeInto(screen->MatosText[0], implement.name);
            screen->ImageSuiteOui_Click();
            expectNoMessage("matériel");
        }
        using P = catalogues::TractorPairRecord;
        const storage::Record harrow = slot(storage::subpath::TractorPairs, P::SlotLength, 3);
        // The pairing is stored whole here: 40 characters of tractor, 2 for " +" and 17 for the
        // drill make 59. Operation records cut the same text to their own field, which the
        // intervention's check relies on.
        EXPECT_EQ(harrow.trimmed(P::MatAssosTract), Tractor + u" +Semoir à céréales"_qs);
        // Goes through all types and not just those used above, so a screen opened for any of them
        // is closed.
        for (const catalogues::EquipmentType &type : catalogues::equipmentTypes())
            app::screens().unload(type.screen);
        settle();
    }

    // The seed of the crop, its breeder the longest the list offers, bought.
    void enterSeed()
    {
        // Comes after the equipment, whose drill pairing the card takes when it is opened a second
        // time.
        auto *screen = showFromHome<catalogues::K7_ProposSem>(home()->TextPropos, 1);
        ASSERT_NE(screen, nullptr);
        // The focus handler is run by hand before the crop is picked, as it would be when the
        // person enters the box; the crop then shows in box 1.
        screen->TextSem_GotFocus(0);
        pickCrop(u"Céréales"_qs, Wheat);
        ASSERT_EQ(screen->TextSem[1]->Text(), Wheat);
        typeInto(screen->TextSem[2], u"Apache"_qs);
        const QString breeder = pickLongest(screen->ComboSem[0]);
        screen->TextSemNb[1]->setText(u"180"_qs);
        screen->MaskEdBoxDate->setText(u"01/03/2024"_qs);
        // The purchase is confirmed with ImageOKAchat before the card is saved. Its 500 and 4 are
        // what the stock is checked against below: 500 x 4 = 2000.00.
        screen->TextSemNb[8]->setText(u"0.85"_qs);
        screen->TextSemNb[10]->setText(u"500"_qs);
        screen->TextSemNb[11]->setText(u"4"_qs);
        screen->ImageOKAchat_Click();
        screen->ImageSuiteOui_Click();
        expectNoMessage("semence");
        // The drills are offered once the catalogue holds a seed: the card
        // opened again takes the longest pairing.
        screen->GridSem->setRow(1);
        screen->GridSem_DblClick();
        // The offered text is the implement, a blank, then its pairing: 17 + 1 + 40 + 2 + 14 = 74
        // characters, which makes it the longest item whatever else the list holds from this farm.
        const QString drill = u"Semoir à céréales "_qs + Tractor + u" +Herse rotative"_qs;
        EXPECT_EQ(pickLongest(screen->ComboSem[6]).trimmed(), drill);
        // The card exists already, so this second save is a correction and may ask before it
        // overwrites; the answer is queued first, and only messages with a lone Ok count as
        // faults.
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        screen->ImageSuiteOui_Click();
        expectOnlyQuestions("semence modifiée");
        using S = catalogues::SeedRecord;
        const storage::Record seed = slot(storage::subpath::Seeds, S::SlotLength, 1);
        EXPECT_EQ(seed.trimmed(S::Crop), Wheat);
        EXPECT_EQ(seed.trimmed(S::Breeder), breeder.trimmed());
        EXPECT_EQ(seed.trimmed(S::Stock), u"2000.00");
        EXPECT_EQ(seed.trimmed(S::Equipment), drill);
        app::screens().unload(catalogues::K7_ProposSem::Name);
    }

    // A mineral fertiliser with the longest period type and formulation
    // its lists offer, bought.
    void enterFertiliser()
    {
        // Plan 2 and the mineral application use this card later, and so does the handheld's file,
        // which gives the product by its name.
        auto *screen = showFromHome<catalogues::K7_ProposEngraisMineraux>(home()->TextPropos, 3);
        ASSERT_NE(screen, nullptr);
        typeInto(screen->TextEngr[0], u"Ammonitrate 33.5"_qs);
        screen->TextCompo[0]->setText(u"33.5"_qs);
        const QString periodType = pickLongest(screen->ComboEngr[3]);
        const QString formulation = pickLongest(screen->ComboEngr[1]);
        // A storage place made through "+", its name, type and place as long
        // as their boxes take, then picked.
        emit screen->ImagePlus[12]->Click();
        // Made by the screen's own "+" and therefore looked up, not shown. ImagePlus[12] goes with
        // ComboEngr[12], the list the new place must then appear in.
        auto *places = static_cast<catalogues::AddressBookScreen *>(app::screens().find(u"K7_PropExplBatPhytos"));
        ASSERT_NE(places, nullptr);
        for (int box : {0, 2, 3})
            typeInto(places->Text[box], LongLabel);
        const QString place = places->Text[0]->Text();
        click(places, u"ImageOK"_qs);
        settle();
        // The address book was the active window; the card is made active again before its list is
        // read and picked from.
        activate(screen);
        const QString picked = pickLongest(screen->ComboEngr[12]);
        // The list's click handler is run by hand after the pick; the checks below want the
        // place's type copied to the card as well as its name.
        screen->ComboEngr_Click(12);
        expectNoMessage("lieu de stockage");
        EXPECT_EQ(picked.trimmed(), place.trimmed());
        screen->TextEngrNb[8]->setText(u"0.40"_qs);
        screen->TextEngrNb[10]->setText(u"500"_qs);
        screen->TextEngrNb[11]->setText(u"10"_qs);
        emit control<platform::ImageButton>(screen, u"ImageOKAchat"_qs)->Click();
        screen->ImageSuiteOui_Click();
        expectNoMessage("engrais");
        using F = catalogues::FertiliserProductRecord;
        const storage::Record card = slot(storage::subpath::FertiliserProducts, F::SlotLength, 1);
        // The exact text is checked so that a change in the offered list shows here. It has 54
        // characters, and the card keeps the first 40, up to "uréiqu".
        EXPECT_EQ(periodType, u"Type 3 Engrais azotés minéraux et uréiques de synthèse");
        EXPECT_EQ(card.get(F::PeriodType), periodType.left(40));
        EXPECT_EQ(card.trimmed(F::Formulation), formulation.trimmed());
        EXPECT_EQ(card.get(F::StoragePlace), kept(place, F::StoragePlace));
        // The type was typed in the address book and not on this card, so finding it here shows
        // that picking the place brought its type along.
        EXPECT_EQ(card.get(F::StorageType), kept(LongLabel, F::StorageType));
        app::screens().unload(catalogues::K7_ProposEngraisMineraux::Name);
    }

    // A cattle manure with the longest period type its list offers.
    void enterManure()
    {
        auto *screen = showFromHome<catalogues::K7_ProposAmendOrg>(home()->TextPropos, 2);
        ASSERT_NE(screen, nullptr);
        // This choice of family decides which file the card goes to; the check below reads the
        // cattle manures.
        screen->OptionAmend_Click(0);
        typeInto(screen->TextEngr[0], u"Fumier de bovins pailleux"_qs);
        screen->TextCompo[0]->setText(u"5.5"_qs);
        screen->TextCompo[1]->setText(u"3"_qs);
        screen->TextCompo[2]->setText(u"8"_qs);
        const QString periodType = pickLongest(screen->ComboEngr[3]);
        pickLongest(screen->ComboEngr[1]);
        pickLongest(screen->ComboEngr[8]); // the unit
        screen->TextEngrNb[13]->setText(u"300"_qs);
        screen->ImageSuiteOui_Click();
        expectNoMessage("amendement organique");
        using M = catalogues::ManureProductRecord;
        const storage::Record card = slot(storage::subpath::CattleManures, M::SlotLength, 1);
        // The text has 45 characters; the 40 kept end at "C/", in the middle of the ratio.
        EXPECT_EQ(periodType, u"Type 1B Boues de stations d'épuration C/N > 8");
        EXPECT_EQ(card.get(M::PeriodType), periodType.left(40));
        EXPECT_EQ(card.trimmed(M::Unit), u"100 Kg");
        // The short unit takes four characters, so "100 Kg" leaves "100 " with its blank. The
        // untrimmed read makes that blank part of the check.
        EXPECT_EQ(card.get(M::UnitShort), u"100 ");
        app::screens().unload(catalogues::K7_ProposAmendOrg::Name);
    }

    // A herbicide with the longest toxicity and risk its lists offer, used
    // on the crop, bought.
    void enterHerbicide()
    {
        auto *screen = showFromHome<catalogues::K7_ProposPhytos>(home()->TextPropos, 5);
        ASSERT_NE(screen, nullptr);
        // The option picks the family of products and with it the file, here the herbicides;
        // saveTreatment selects the same one to find this card in its list.
        screen->OptionPhyto[0]->setValue(true);
        typeInto(screen->TextPhyto[0], u"Glyphosate 360"_qs);
        const QString toxicity = pickLongest(screen->ComboPhyto[2]);
        const QString risk = pickLongest(screen->ComboPhyto[4]);
        // Picking a risk only selects it; this click takes it onto the card, as ImageOKCultures
        // does for the crop and its dose.
        screen->ImageOKRisk_Click();
        // Chosen by name and not by length, because the treatment needs the season's own crop.
        // Items are trimmed before comparing, and without a match the list keeps its selection.
        for (int i = 0; i < screen->ComboPhyto[14]->ListCount(); ++i)
            if (screen->ComboPhyto[14]->List(i).trimmed() == Wheat)
                screen->ComboPhyto[14]->setListIndex(i);
        screen->TextPhytoNb[2]->setText(u"3"_qs);
        screen->ImageOKCultures_Click();
        screen->TextPhytoNb[catalogues::PhytoDoseBox]->setText(u"3"_qs);
        screen->TextPhytoNb[catalogues::PhytoUnitPriceBox]->setText(u"4.5"_qs);
        // A content of 20 and a count of 5 give the stock checked below, 20 x 5 = 100.000, with
        // three decimals where the seed's stock has two.
        screen->TextPhytoNb[catalogues::PhytoContentBox]->setText(u"20"_qs);
        screen->TextPhytoNb[catalogues::PhytoCountBox]->setText(u"5"_qs);
        screen->ImageOKAchat_Click();
        screen->ImageSuiteOui_Click();
        expectNoMessage("produit phytosanitaire");
        using P = catalogues::PhytoProductRecord;
        const storage::Record card = slot(storage::subpath::Herbicides, P::SlotLength, 1);
        EXPECT_EQ(card.get(P::Toxicity), toxicity.left(10));
        EXPECT_EQ(card.get(P::RiskPhrases[0]), risk.left(10));
        EXPECT_EQ(card.trimmed(P::Stock), u"100.000");
        app::screens().unload(catalogues::K7_ProposPhytos::Name);
    }

    // A rent of the longest charge type.
    void enterCharge()
    {
        auto *screen = showFromHome<catalogues::K7_ProposChargesDiv>(home()->TextPropos, 6);
        ASSERT_NE(screen, nullptr);
        // Kept whole in the member: saveCharge compares it with the families by plain equality to
        // find the option to select.
        ChargeType = pickLongest(screen->ComboType);
        typeInto(screen->ChargesDivText[0], u"Fermage des Grands Champs"_qs);
        screen->TextNb[0]->setText(u"150"_qs);
        screen->TextNb_LostFocus(0);
        screen->ImageSuiteOui_Click();
        expectNoMessage("charge");
        app::screens().unload(catalogues::K7_ProposChargesDiv::Name);
    }

    // Plan 1 with the longest soil, previous crop and manure its lists
    // offer, handed over to plan 2, which takes the fertiliser for a yield
    // target of 70 and saves.
    void savePlans()
    {
        // Comes before the other records because the group retained here stays retained: the
        // record screens open with both parcels already in their panel and check for two rows.
        auto *plan1 = showFromHome<fertplans::K7_EnrPlan1>(home()->TextEnr, 2);
        ASSERT_NE(plan1, nullptr);
        farmhand::retainGroup(plan1->Panel, u"Céréales"_qs);
        fertplans::Plan1Form *form1 = plan1->Plan;
        pickLongest(form1->ComboSol);
        pickLongest(form1->ComboPrec);
        pickLongest(form1->ComboMo);
        // Box 22 takes 120, box 23 takes 40 and box 24 takes 60.
        for (auto [box, total] : {std::pair{22, u"120"_qs}, std::pair{23, u"40"_qs}, std::pair{24, u"60"_qs}})
            form1->TextNb[box]->setText(total);
        // One click does two things the next lines depend on: it saves plan 1, so that its counter
        // reads 1, and it opens plan 2.
        emit form1->ImageSuiteOui[1]->Click();
        expectNoMessage("plan 1");
        EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), 1);

        // Looked up and not opened from home, since the hand-over from plan 1 is what is being
        // tested. It must then be made active by hand, as showFromHome does for the screens it
        // opens.
        auto *plan2 = app::screens().find<fertplans::K7_EnrPlan2>();
        ASSERT_NE(plan2, nullptr);
        activate(plan2);
        fertplans::Plan2Form *form2 = plan2->Plan;
        farmhand::typePlan2Line(form2, u"70"_qs, u"150"_qs);
        const QString stage = pickLongest(form2->ComboStade).trimmed();
        emit form2->ImageSuiteOui[0]->Click();
        emit form2->ImageSuiteOui[1]->Click();
        expectNoMessage("plan 2");
        EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan2Counter), 1);
        // The untrimmed read shows the whole field: three characters, so a target of 70 is kept as
        // "70." with its point. The target goes to both parcels' crop-plan records.
        for (int number : {1, 2})
            EXPECT_EQ(cropplan::readCropPlanRecord(number).get(CP::YieldTarget), u"70.");
        using L = cropplan::ForecastPlanLine;
        const std::vector<cropplan::PlanLineSlot> lines = cropplan::planLines(1, 2024);
        // One line serves the group of two parcels; fatal, as its first element is read next.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].record.trimmed(L::Stage), stage);
        EXPECT_EQ(lines[0].record.trimmed(L::Crop), Wheat);
        for (QStringView name : {fertplans::K7_EnrPlan1::Name, fertplans::K7_EnrPlan2::Name})
            app::screens().unload(name);
        settle();
    }

    void saveIntervention()
    {
        auto *screen = showFromHome<records::K7_EnrInter>(home()->TextEnr, 4);
        ASSERT_NE(screen, nullptr);
        // No parcel is picked in this step: the two rows come from the group retained by the
        // plans. They are also why one save makes two records.
        ASSERT_EQ(screen->Panel->model().rows().size(), 2u);
        screen->OptionMatos[1]->setValue(true); // "Sol"
        const Conditions conditions = enter(screen, {u"12/03/2024"_qs});
        expectNoMessage("intervention");
        using R = records::InterventionRecord;
        using J = records::JournalEntry;
        const storage::Record record = slot(storage::subpath::Interventions, R::SlotLength, 1);
        EXPECT_EQ(record.get(R::CropGroup), u"Cé");
        // The pairing's 59 characters are cut to the field, and the journal's second title cuts
        // the same text to its own width.
        EXPECT_EQ(record.get(R::Equipment), kept(Tractor + u" +Semoir à céréales"_qs, R::Equipment));
        expectConditions(record, R::Work, conditions);
        // From the saved record to its journal entry by number; the title and group must be found
        // on both sides.
        const storage::Record journal = entry(record.get(R::Head.Link));
        EXPECT_EQ(journal.get(J::CropGroup), u"Cé");
        EXPECT_EQ(journal.get(J::SecondTitle), kept(Tractor + u" +Semoir à céréales"_qs, J::SecondTitle));
        // One record per retained parcel; the slot read above is the first parcel's.
        EXPECT_EQ(storage::readCount(storage::subpath::InterventionCounter), 2);
        app::screens().unload(records::K7_EnrInter::Name);
    }

    void saveSowing()
    {
        auto *screen = showFromHome<records::K7_EnrSemis>(home()->TextEnr, 5);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->Panel->model().rows().size(), 2u);
        const Conditions conditions = enter(screen, {u"15/03/2024"_qs, [screen] {
                                                        // The quantity is typed like a person's correction
                                                        // of the proposed figure; its LostFocus handler must
                                                        // run before the save.
                                                        screen->TextNb[4]->setText(u"182.35"_qs);
                                                        screen->TextNb_LostFocus(4);
                                                    }});
        expectNoMessage("semis");
        using R = records::SowingRecord;
        const storage::Record record = slot(storage::subpath::Sowings, R::SlotLength, 1);
        EXPECT_EQ(record.get(R::CropGroup), u"Cé");
        EXPECT_EQ(record.trimmed(R::Crop), Wheat);
        // The drill, a blank and the tractor make 58 characters. The expected text leaves out the
        // harrow that follows in the pairing, because the field is cut before it.
        EXPECT_EQ(record.get(R::Equipment), kept(u"Semoir à céréales "_qs + Tractor, R::Equipment));
        // For a sowing the journal's type holds the crop.
        EXPECT_EQ(entry(record.get(R::Head.Link)).get(records::JournalEntry::Type),
                  kept(Wheat, records::JournalEntry::Type));
        expectConditions(record, R::Work, conditions);
        EXPECT_EQ(storage::readCount(storage::subpath::SowingCounter), 2);
        app::screens().unload(records::K7_EnrSemis::Name);
    }

    // A mineral fertiliser, then a cattle manure.
    void saveApplications()
    {
        auto *screen = showFromHome<records::K7_EnrEngrais>(home()->TextEnr, 6);
        ASSERT_NE(screen, nullptr);
        // Overwritten on each turn, so after the loop it holds the manure's conditions, which go
        // with the slot checked below.
        Conditions conditions;
        // Tab 0 is the mineral fertiliser and tab 2 the organic one; tab 1 has no card on this
        // farm.
        for (int tab : {0, 2}) {
            screen->Onglets->setSelectedIndex(tab);
            const QString dose = tab == 0 ? u"212.45"_qs : u"31.55"_qs;
            conditions = enter(screen, {u"20/03/2024"_qs,
                                        [screen, dose] {
                                            screen->TextNb[4]->setText(dose);
                                            screen->TextNb_LostFocus(4);
                                        },
                                        u"GridEngrais"_qs});
            expectNoMessage(tab == 0 ? "engrais minéral" : "amendement organique");
        }
        using R = records::FertilisationRecord;
        // Two saves on two parcels make four records: slots 1 and 2 for the mineral fertiliser, 3
        // and 4 for the manure. Slot 3 is the first parcel's manure, which the corrections also
        // use.
        const storage::Record manure = slot(storage::subpath::Fertilisations, R::SlotLength, 3);
        EXPECT_EQ(manure.get(R::CropGroup), u"Cé");
        EXPECT_EQ(manure.trimmed(R::ProductFamily), u"Bov");
        expectConditions(manure, R::Work, conditions);
        EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 4);
        app::screens().unload(records::K7_EnrEngrais::Name);
    }

    void saveTreatment()
    {
        auto *screen = showFromHome<records::K7_EnrPhytos>(home()->TextEnr, 7);
        ASSERT_NE(screen, nullptr);
        // The list shows one family at a time; without the herbicides selected, row 1 would not be
        // the card entered earlier.
        screen->OptionPhyto[0]->setValue(true);
        const Conditions conditions = enter(screen, {u"02/04/2024"_qs, [screen] {
                                                        screen->TextNb[4]->setText(u"0.125"_qs);
                                                        screen->TextNb_LostFocus(4);
                                                    }});
        expectNoMessage("traitement");
        using R = records::PhytoRecord;
        const storage::Record record = slot(storage::subpath::Treatments, R::SlotLength, 1);
        EXPECT_EQ(record.get(R::CropGroup), u"Cé");
        EXPECT_EQ(record.trimmed(R::ProductName), u"Glyphosate 360");
        expectConditions(record, R::Work, conditions);
        EXPECT_EQ(storage::readCount(storage::subpath::TreatmentCounter), 2);
        app::screens().unload(records::K7_EnrPhytos::Name);
    }

    void saveCharge()
    {
        auto *screen = showFromHome<records::K7_EnrDivers>(home()->TextEnr, 8);
        ASSERT_NE(screen, nullptr);
        // The charge screen has an option per family where the catalogue had a list, so the type
        // kept by enterCharge is turned back into its position. If nothing matches, the selection
        // stays as it was and the family check below fails.
        for (int index = 0; index < int(catalogues::ChargeFamily.size()); ++index)
            if (catalogues::ChargeFamily[std::size_t(index)] == ChargeType)
                screen->OptionMatos[index]->setValue(true);
        // No figure to fill and no conditions on this screen; the grid must be named only because
        // the flag after it is given.
        enter(screen, {u"05/04/2024"_qs, {}, u"GridInter"_qs, false});
        expectNoMessage("charge");
        using R = records::InterventionRecord;
        const storage::Record record = slot(storage::subpath::Charges, R::SlotLength, 1);
        EXPECT_EQ(record.get(R::CropGroup), u"Cé");
        EXPECT_EQ(record.get(R::Family), kept(ChargeType, R::Family));
        app::screens().unload(records::K7_EnrDivers::Name);
    }

    void saveNote()
    {
        // Does not go through enter(): a note is typed and not picked from a list, and no date is
        // set.
        auto *screen = showFromHome<records::K7_EnrObs>(home()->TextEnr, 10);
        ASSERT_NE(screen, nullptr);
        screen->OptionFamille[1]->setValue(true);
        typeInto(screen->Titre, LongLabel);
        screen->Texto->setText(u"Levée régulière sur toute la parcelle"_qs);
        const Conditions conditions = pickConditions(screen);
        emit screen->ImageSuiteOui->Click();
        expectNoMessage("observation");
        using N = records::ObservationNoteRecord;
        const storage::Record note = slot(storage::subpath::ObservationNotes, N::SlotLength, 1);
        EXPECT_EQ(note.get(N::CropGroup), u"Cé");
        // The first and the last condition are checked, which is enough to show a shift in the
        // order of the lists.
        EXPECT_EQ(note.get(N::CropStage), kept(conditions[0], N::CropStage));
        EXPECT_EQ(note.get(N::Wind), kept(conditions[5], N::Wind));

        // The note opened again from the screen's agenda, its title changed.
        const int notes = storage::readCount(storage::subpath::ObservationNoteCounter);
        screen->GridAgenda->setRow(1);
        // Read from the agenda before the double click and not assumed to be 1, for the first line
        // shown need not be the first record.
        const int noteNo = screen->GridAgenda->TextMatrix(1, records::AgendaRecordNoColumn).toInt();
        emit screen->GridAgenda->DblClick();
        // Shows that the double click opened the note just saved, and stops the step before it
        // could change another.
        ASSERT_EQ(screen->Titre->Text(), note.trimmed(N::Title));
        // Much shorter than the old title, so the check on "Levée" also shows that nothing of the
        // long one is left behind in the field.
        typeInto(screen->Titre, u"Levée"_qs);
        pickConditions(screen);
        emit screen->ImageSuiteOui->Click();
        expectNoMessage("observation modifiée");
        EXPECT_EQ(storage::readCount(storage::subpath::ObservationNoteCounter), notes);
        const storage::Record changed = slot(storage::subpath::ObservationNotes, N::SlotLength, noteNo);
        EXPECT_EQ(changed.trimmed(N::Title), u"Levée");
        EXPECT_EQ(changed.get(N::CropGroup), u"Cé");
        app::screens().unload(records::K7_EnrObs::Name);
    }

    // The harvest, with every quality at 100 and the longest marks, closes
    // the campaign of both parcels.
    void saveHarvest()
    {
        auto *screen = showFromHome<records::K7_EnrRecolte>(home()->TextEnr, 9);
        ASSERT_NE(screen, nullptr);
        QString harvestType;
        std::array<QString, 2> marks;
        // Queued before the entry, whose save asks whether to close the campaign; the question
        // itself is checked and removed further down.
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        const Conditions conditions = enter(screen, {u"20/07/2024"_qs, [&] {
                                                        screen->TextNbPxUnit[0]->setText(u"180"_qs);
                                                        // Box 4 takes 72.35 and the five quality boxes take
                                                        // 100. Each handler runs at once, before the next
                                                        // box is filled.
                                                        for (int index : {4, 8, 9, 10, 11, 12}) {
                                                            screen->TextNb[index]->setText(index == 4 ? u"72.35"_qs
                                                                                                      : u"100"_qs);
                                                            screen->TextNb_LostFocus(index);
                                                        }
                                                        // Picked inside the fill, which enter() runs before
                                                        // it saves, and captured by reference so that the
                                                        // checks after the save can use them.
                                                        harvestType = pickLongest(screen->ComboEnr[1]).trimmed();
                                                        marks = {pickLongest(screen->ComboEnr[8]).trimmed(),
                                                                 pickLongest(screen->ComboEnr[9]).trimmed()};
                                                    }});
        ASSERT_FALSE(dialogs->messages.empty());
        EXPECT_EQ(dialogs->messages[0].text, u"Faut-il clôturer la Campagne ?");
        // The expected question is taken out, so that the check below reports whatever else was
        // shown.
        dialogs->messages.erase(dialogs->messages.begin());
        expectNoMessage("récolte");
        using R = records::HarvestRecord;
        const storage::Record record = slot(storage::subpath::Harvests, R::SlotLength, 1);
        EXPECT_EQ(record.get(R::CropGroup), u"Cé");
        EXPECT_EQ(record.trimmed(R::HarvestType), harvestType);
        EXPECT_EQ(record.get(R::QualityNote1), kept(marks[0], R::QualityNote1));
        EXPECT_EQ(record.get(R::QualityNote2), kept(marks[1], R::QualityNote2));
        for (const storage::TextField quality :
             {R::DryMatter, R::Moisture, R::SpecificWeight, R::Impurities, R::ProteinValue})
            EXPECT_EQ(record.get(quality), u"100.0");
        expectConditions(record, R::Work, conditions);
        // The Yes given above closes the campaign: both crop-plan records take the harvest's date
        // as their end.
        for (int number : {1, 2})
            EXPECT_EQ(cropplan::readCropPlanRecord(number).get(CP::EndDate), u"20/07/2024");
        app::screens().unload(records::K7_EnrRecolte::Name);
    }

    // One correction: the operation of a record opened from "Historique
    // rapide" in its correction screen, a per-hectare figure changed and the
    // longest conditions picked again, then saved.
    struct Correction {
        // The name the correction screen is found by once the journal line is opened, and looked
        // up by again to see that it closed.
        QStringView screen;
        QStringView file;
        int slotLength;
        // Tells where this kind of record keeps its journal entry's number, by which the line to
        // open is found.
        records::OperationHead head;
        // The slot in `file`, counted from 1.
        int recordNo;
        int box; // TextNb(box) takes `value`
        QString value;
    };
    // The correction screen of the operation of journal entry `journalNo`,
    // opened by a double click on its line of "Historique rapide".
    QWidget *openCorrection(QStringView screenName, int journalNo)
    {
        // The journal screen stays open from one correction to the next, so it is looked up first
        // and opened from home only once.
        auto *index = app::screens().find<reports::K7_ConsJournal>();
        if (!index)
            index = showFromHome<reports::K7_ConsJournal>(home()->TextCons, 0);
        if (!index)
            return nullptr;
        // Column 8 holds the entry's number, and the row is matched as text against it; row 0 is
        // the heading.
        for (int row = 1; row < index->GridJournal->Rows(); ++row)
            if (index->GridJournal->TextMatrix(row, 8) == QString::number(journalNo))
                index->GridJournal->setRow(row);
        index->GridJournal_DblClick();
        QWidget *screen = app::screens().find(screenName);
        EXPECT_NE(screen, nullptr) << screenName.toString().toStdString();
        return screen;
    }
    void correct(const Correction &correction)
    {
        const std::string name = correction.screen.toString().toStdString();
        // The journal number is read from the saved record, so the caller gives only the slot and
        // the test does not depend on the order of earlier saves.
        QWidget *screen = openCorrection(
            correction.screen,
            slot(correction.file, correction.slotLength, correction.recordNo).get(correction.head.Link));
        ASSERT_NE(screen, nullptr) << name;
        auto *box = control<platform::TextBox>(screen, u"TextNb(%1)"_qs.arg(correction.box));
        box->setText(correction.value);
        // Moves no real focus, so the signal is emitted by hand for the screen to take the new
        // figure before the save.
        emit box->LostFocus();
        pickConditions(screen);
        // A correction may ask for confirmation; the answer has to be there before the click.
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        click(screen, u"ImageSuiteOui"_qs);
        // A screen that closes itself goes only when its deferred deletion is delivered; without
        // this the check that it is closed could fail on a good save.
        settle();
        expectOnlyQuestions(name.c_str());
        EXPECT_EQ(app::screens().find(correction.screen), nullptr) << name << " stays open";
    }

    // One correction of each kind, on the parcels of the season.
    void correctEachKind()
    {
        using I = records::InterventionRecord;
        using S = records::SowingRecord;
        using J = records::JournalEntry;
        // Record 1 is the first parcel's in each file; the fertilisations take record 3, as 1 and
        // 2 are the mineral ones. The figure to change is in box 3 for interventions and charges
        // and in box 4 for the others.
        const Correction corrections[] = {
            {u"K7_ConsInter", storage::subpath::Interventions, I::SlotLength, I::Head, 1, 3, u"6"_qs},
            {u"K7_ConsDivers", storage::subpath::Charges, I::SlotLength, I::Head, 1, 3, u"6"_qs},
            {u"K7_ConsSemis", storage::subpath::Sowings, S::SlotLength, S::Head, 1, 4, u"150"_qs},
            {u"K7_ConsPhytos", storage::subpath::Treatments, records::PhytoRecord::SlotLength, records::PhytoRecord::Head, 1,
             4, u"2.5"_qs},
            // The first manure application.
            {u"K7_ConsEngrais", storage::subpath::Fertilisations, records::FertilisationRecord::SlotLength,
             records::FertilisationRecord::Head, 3, 4, u"25"_qs},
            {records::K7_ConsRecolte::Name, storage::subpath::Harvests, records::HarvestRecord::SlotLength,
             records::HarvestRecord::Head, 1, 4, u"80"_qs},
        };
        for (const Correction &correction : corrections)
            correct(correction);
        // Read after all corrections are done, so a later one that spoiled an earlier one would
        // show. The figure is stored with two decimals, 150 as "150.00".
        const storage::Record sowing = slot(storage::subpath::Sowings, S::SlotLength, 1);
        EXPECT_EQ(sowing.trimmed(S::QuantityPerHa), u"150.00");
        EXPECT_EQ(sowing.get(S::CropGroup), u"Cé");
        EXPECT_EQ(entry(sowing.get(S::Head.Link)).get(J::Type), kept(Wheat, J::Type));
        using F = records::FertilisationRecord;
        EXPECT_EQ(slot(storage::subpath::Fertilisations, F::SlotLength, 3).trimmed(F::QtyPerHa), u"25.00");
        app::screens().unload(reports::K7_ConsJournal::Name);
        settle();
    }

    // The handheld returns an intervention with an equipment name of 60
    // characters on a parcel named longer than 40, a sowing whose family,
    // crop and variety are longer than 40, an application and a treatment
    // whose surface is 4 / 3.
    void importFromHandheld()
    {
        // The folder the import expects below the place it is given, filled here as the handheld
        // would leave it.
        const QString encours = path(u"Mobile/Users/ferme/ORVAMobile/EnCours");
        QDir().mkpath(encours);
        // The file is closed when the lambda returns, so its content is on disk before the import
        // reads it. A failure to open ends the lambda only.
        const auto put = [&](const char *name, const QString &text) {
            QFile file(QDir(encours).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        const QString crop = Wheat;
        put("Campagne.txt", u"2024\r\n"_qs);
        put("Journal2.txt",
            u"x|12/05/2024|001_001 Les Grands Champs du bas de la côte de Sainte-Marie|Inter|"_qs + crop + u"|1|2024|\r\n"_qs
            + u"x|12/05/2024|001_002 La Combe|Semis|"_qs + crop + u"|2|2024|\r\n"_qs
            + u"x|13/05/2024|001_001 Les Grands Champs|Engrais|"_qs + crop + u"|3|2024|\r\n"_qs
            + u"x|14/05/2024|001_002 La Combe|Herbicides|"_qs + crop + u"|4|2024|\r\n"_qs);
        put("Inter.txt", u"1|12/05/2024||P|Herse rotative Kuhn HR 4004 avec rouleau packer et semoir 4m|0|30|8|"
                         u"passage croisé\r\n"_qs);
        put("Semis.txt", u"2|12/05/2024||P|Céréales à paille d'hiver et de printemps en mélange|"
                         u"Blé tendre d'hiver améliorant panifiable de force|"
                         u"Apache lignée pure certifiée R1 traitée fongicide et insecticide|5.5|180|||||\r\n"_qs);
        put("Engrais.txt", u"3|13/05/2024||P|Ammonitrate 33.5|200|1600|67|0|0|\r\n"_qs);
        // A dose of 3 and a quantity of 4 with no surface given: the import has to work it out as
        // 4 / 3, which does not end.
        put("Herbicides.txt", u"4|14/05/2024||P|Glyphosate 360|3|4|\r\n"_qs);

        // Counted before the import, so the imported records are found in the next slot whatever
        // the season saved earlier.
        const int interventions = storage::readCount(storage::subpath::InterventionCounter);
        const int sowings = storage::readCount(storage::subpath::SowingCounter);
        const int treatments = storage::readCount(storage::subpath::TreatmentCounter);
        home()->MenuFlotOutils->findChild<QAction *>(u"MenuTransMobileVersPC"_qs)->trigger();
        auto *screen = app::screens().find<exchange::K7_MobileLecture>();
        ASSERT_NE(screen, nullptr);
        // Only the test's folder is offered, so the drives of the machine play no part.
        screen->DriveList->setPlaces({path(u"Mobile")});
        screen->Command1_Click();
        expectNoMessage("transfert mobile");
        // Keeps the two reads below within the list, which are counted from its end: the third
        // from last gives the operations taken, the last one those refused.
        ASSERT_GT(screen->List2->ListCount(), 3);
        EXPECT_EQ(screen->List2->List(screen->List2->ListCount() - 3), u"Opérations récupérées : 4");
        EXPECT_EQ(screen->List2->List(screen->List2->ListCount() - 1), u"Refusées : 0");

        using I = records::InterventionRecord;
        const storage::Record inter = slot(storage::subpath::Interventions, I::SlotLength, interventions + 1);
        // The handheld sends the 51-character name; the record keeps 40, the same cut as the
        // register's.
        EXPECT_EQ(inter.get(I::Head.ParcelName), u"Les Grands Champs du bas de la côte de S");
        EXPECT_EQ(inter.get(I::Title), u"Herse rotative Kuhn HR 4004 avec rouleau");
        using S = records::SowingRecord;
        const storage::Record sowing = slot(storage::subpath::Sowings, S::SlotLength, sowings + 1);
        EXPECT_EQ(sowing.get(S::Family), u"Céréales à paille d'hiver et de printemp");
        // Compared untrimmed: the fortieth character is the blank after "traitée", so the cut is
        // checked to the character.
        EXPECT_EQ(sowing.get(S::Variety), u"Apache lignée pure certifiée R1 traitée ");
        using T = records::PhytoRecord;
        const storage::Record treatment = slot(storage::subpath::Treatments, T::SlotLength, treatments + 1);
        // 4 / 3 fills the eleven characters with nine decimals, in the record and in its journal
        // entry alike.
        EXPECT_EQ(treatment.get(T::Work.Surface), u"1.333333333");
        EXPECT_EQ(entry(treatment.get(T::Head.Link)).get(records::JournalEntry::Surface), u"1.333333333");
        app::screens().unload(exchange::K7_MobileLecture::Name);
    }

    // Every live journal entry and its operation record name each other,
    // and those the screens wrote carry the crop group's two characters
    // (the handheld's have none).
    void expectJournalLinked(int screenEntries)
    {
        using J = records::JournalEntry;
        // Goes from the kind written in a journal entry to the file, slot length and head of its
        // record. Interventions and charges share a record type but not a file.
        const struct {
            QStringView kind;
            QStringView file;
            int length;
            records::OperationHead head;
        } files[] = {
            {records::kind::Intervention, storage::subpath::Interventions, records::InterventionRecord::SlotLength,
             records::InterventionRecord::Head},
            {records::kind::Charge, storage::subpath::Charges, records::InterventionRecord::SlotLength,
             records::InterventionRecord::Head},
            {records::kind::Sowing, storage::subpath::Sowings, records::SowingRecord::SlotLength, records::SowingRecord::Head},
            {records::kind::Fertilisation, storage::subpath::Fertilisations, records::FertilisationRecord::SlotLength,
             records::FertilisationRecord::Head},
            {records::kind::Phyto, storage::subpath::Treatments, records::PhytoRecord::SlotLength, records::PhytoRecord::Head},
            {records::kind::Harvest, storage::subpath::Harvests, records::HarvestRecord::SlotLength,
             records::HarvestRecord::Head},
        };
        const int count = storage::readCount(storage::subpath::JournalCounter);
        for (int number = 1; number <= count; ++number) {
            const storage::Record e = entry(number);
            const auto file = std::find_if(std::begin(files), std::end(files),
                                           [&](const auto &f) { return f.kind == e.trimmed(J::Kind); });
            // Fatal before the row is used: an entry of a kind not in the table has no file to
            // look in.
            ASSERT_NE(file, std::end(files)) << number;
            const storage::Record record = slot(file->file, file->length, e.get(J::Link));
            // The entry's Link gave the slot, and that slot must point back: if entry 5 names
            // record 2, record 2 must name entry 5.
            EXPECT_EQ(record.get(file->head.Link), number);
            EXPECT_EQ(record.get(file->head.ParcelKey).left(7), e.get(J::ParcelKey));
            // Entries up to `screenEntries` come from the screens and those after it from the
            // handheld, so the count is to be taken after the last screen save and before the
            // import.
            EXPECT_EQ(e.get(J::CropGroup), number <= screenEntries ? u"Cé" : u"  ") << number;
        }
    }

    // From the first start to the catalogue cards, every list the record
    // screens offer lengthened.
    void enterFarm()
    {
        startOnAnEmptyFolder();
        enterParcels();
        std::array<QString, 4> codes;
        // Same order as the crop plan's four lists, since codes[k] is compared with the item
        // picked in ComboDeclar[k].
        const QStringView declarationEditors[] = {u"K7_PropDeclarAFGN", u"K7_PropDeclarPHAE", u"K7_PropDeclarCAD",
                                                  u"K7_PropDeclarBIO"};
        // Done before the crop plan is entered, whose lists must already offer the long codes.
        for (std::size_t k = 0; k < codes.size(); ++k)
            codes[k] = lengthen(declarationEditors[k]);
        EXPECT_EQ(codes[0].size(), 40);
        enterCropPlan(codes);
        // The breeders, formulations, toxicities and risks are lengthened before the seed,
        // fertiliser and herbicide cards that pick from them.
        for (QStringView editor : {u"K7_PropSemObt", u"K7_PropEngrFormulation", u"K7_PropPhytoTox",
                                   u"K7_PropPhytoRisk"})
            lengthen(editor);
        // The equipment comes before the seed, which takes the drill's pairing.
        enterEquipment();
        enterSeed();
        enterFertiliser();
        enterManure();
        enterHerbicide();
        enterCharge();
        // The lists of the record screens: the six conditions, then the harvest type and its two
        // marks. They must be long before the first operation is saved.
        for (QStringView editor : {u"K7_PropPhytoStade", u"K7_PropEnrSol", u"K7_PropEnrTemps", u"K7_PropEnrTemp",
                                   u"K7_PropEnrHygro", u"K7_PropEnrVent", u"K7_PropRecoltes",
                                   u"K7_PropRecoltesNote1", u"K7_PropRecoltesNote2"})
            lengthen(editor);
    }

    // The plans, which retain both parcels, then one save on every record
    // screen.
    void recordEveryOperation()
    {
        // First, because it retains the parcels that the record screens work on.
        savePlans();
        saveIntervention();
        saveSowing();
        saveApplications();
        saveTreatment();
        saveCharge();
        saveNote();
        // Last, because it closes the campaign on both parcels.
        saveHarvest();
    }

    // Set at the end of the first start, which writes outside a save; until then the steps' file
    // check has nothing to report.
    std::optional<DataChangeWatch> changes;
    // The season's crop, picked by this exact name under "Céréales" and compared with what the
    // records keep.
    const QString Wheat = u"Blé tendre de printemps"_qs;
    // Set by enterEquipment to the 40 characters its box kept; empty before, so the steps that
    // build pairings must come after it.
    QString Tractor;
    // Set by enterCharge and needed by saveCharge.
    QString ChargeType;
};


} // namespace season
