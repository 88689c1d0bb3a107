/*
 * Checks the questions the program asks against a table of the ones it may ask. watch() hooks
 * fault() to the scripted dialogs, so each message they are asked passes through it; fault() finds
 * the message's row by title and text, then compares the asking screen, the buttons, the icon and
 * the default answer. A mismatch becomes a failure of the running test. The table is built once,
 * on first use, partly from the catalogues' own lists of screens.
 */
#include "support/Questions.h"

#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookEditor.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/PickListEditorMembers.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace questions {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// With true, the editors of active substances; with false, all the others. They are apart because
// deleting an active substance is asked under a title of its own, while both kinds share the
// question about a modification.
QStringList pickListEditors(bool activeSubstances)
{
    QStringList screens;
    for (const catalogues::PickListEditorMember &member : catalogues::pickListEditorMembers())
        if ((member.kind == catalogues::EditorKind::ActiveSubstances) == activeSubstances)
            screens << member.screenName.toString();
    return screens;
}

// Read from the catalogue, so the screen of a type added there is covered by the equipment rows
// with no change here.
QStringList equipmentScreens()
{
    QStringList screens;
    for (const catalogues::EquipmentType &type : catalogues::equipmentTypes())
        screens << type.screen.toString();
    return screens;
}

QStringList addressBooks()
{
    QStringList screens;
    // Unlike the equipment, the books are named one by one: another book has to be added here
    // before its deletion question is accepted. The list holds addresses because an initializer
    // list cannot hold references.
    for (const catalogues::AddressBookMember *book :
         {&catalogues::thirdPartyBook(), &catalogues::storagePlaceBook(), &catalogues::laboratoryBook()})
        screens << book->screen.toString();
    return screens;
}

// A yes/no question with the exclamation icon, "Non" by default: how the
// screens ask before they delete or change records.
Question destructive(const QString &title, const QString &text, const QStringList &screens)
{
    // The row's last field keeps its default, as in all rows but those for an excess of a
    // nutrient, which set it to false.
    return {title, text, MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No, screens};
}

// The rows must repeat titles and texts character for character, line breaks (\r) and double
// blanks included, as matches() forgives nothing but the digits for "%1". No two rows may share
// both title and text: listed() stops at the first, and the second would never be used.
std::vector<Question> makeTable()
{
    const QString modification = u"Confirmation de la modification"_qs;
    const QString deletion = u"CONFIRMATION DE LA SUPPRESSION ?"_qs;
    // Starts with a line break because it is appended to a first sentence naming what is deleted,
    // such as "ATTENTION, cet Engrais va être supprimé".
    const QString catalogueDeletion =
        u"\rVous ne pourrez plus consulter les données le concernant\rCONFIRMEZ-VOUS LA SUPPRESSION ?"_qs;
    const QString purchaseDeletion = u"CONFIRMATION DE LA SUPPRESSION DE LA FACTURE\ret mise à jour du stock ?"_qs;
    const QString lineDeletion = u"ATTENTION, cet enregistrement va être effacé\rCONFIRMEZ-VOUS LA SUPPRESSION ?"_qs;
    const QString recordAgain =
        u"Cette opération vient d'être enregistrée\rFaut-il l'enregistrer une seconde fois ?"_qs;
    // Also an ending, shared by the four questions of the re-initialisations.
    const QString confirmation = u"\rCONFIRMATION DE LA SUPPRESSION ?"_qs;
    // Rows written out field by field are those that differ from destructive() in buttons, icon or
    // default answer. Where a screen list is a sum, its first part is spelled QStringList{...},
    // since a bare braced list cannot be added to.
    std::vector<Question> rows = {
        // The operations and their corrections.
        destructive(u"Enregistrement - Suppression"_qs, u"Confirmation de la Suppression de l'enregistrement"_qs,
                    {u"K7_ConsSemis"_qs, u"K7_ConsPhytos"_qs, u"K7_ConsEngrais"_qs, u"K7_ConsInter"_qs,
                     u"K7_ConsDivers"_qs, u"K7_ConsRecolte"_qs}),
        destructive(u"Enregistrement - Modification"_qs, modification,
                    QStringList{u"K7_ConsEngrais"_qs, u"K7_ConsInter"_qs, u"K7_ConsDivers"_qs,
                                u"K7_ProposExplAdmin"_qs, u"K7_ProposSem"_qs}
                        + pickListEditors(false) + pickListEditors(true)),
        destructive(u"Enregistrement Semis - Plantation"_qs, recordAgain, {u"K7_EnrSemis"_qs}),
        destructive(u"Enregistrement Récolte"_qs, recordAgain, {u"K7_EnrRecolte"_qs}),
        {u"Enregistrement Récolte"_qs, u"Faut-il clôturer la Campagne ?"_qs, MsgButtons::YesNo, MsgIcon::Question,
         MsgAnswer::Yes, {u"K7_EnrRecolte"_qs}},
        destructive(u"Suppression d'une Observation"_qs, u"CONFIRMATION DE LA SUPPRESSION DE L'OBSERVATION ?"_qs,
                    {u"K7_EnrObs"_qs}),
        // A member of a crop group left out of the treatment's preview.
        {u"Suppression d'un élément de la liste"_qs, u"Confirmation de la suppresion"_qs, MsgButtons::OkCancel,
         MsgIcon::Question, MsgAnswer::Ok, {u"K7_EnrPhytos"_qs}},
        // The register and the farm sheet.
        destructive(u"Suppression d'une Parcelle du Registre"_qs, u"CONFIRMATION DE LA SUPPRESSION DE LA PARCELLE ?"_qs,
                    {u"K7_ProposExplParc"_qs}),
        destructive(u"Suppression d'un Ilôt du Registre"_qs, u"CONFIRMATION DE LA SUPPRESSION DE L'ILOT ?"_qs,
                    {u"K7_ProposExplParc"_qs}),
        destructive(u"Suppression d'un élément de la liste"_qs, deletion,
                    QStringList{u"K7_ProposExplAdmin"_qs} + pickListEditors(false) + addressBooks()),
        // The catalogues.
        destructive(u"Suppression d'une matière active"_qs, deletion, pickListEditors(true)),
        destructive(u"Enregistrement d'un Matériel - Modification"_qs, modification, equipmentScreens()),
        destructive(u"Suppression d'un Matériel"_qs, u"ATTENTION, ce Matériel va être retiré de la liste"_qs
                                                         + catalogueDeletion,
                    equipmentScreens()),
        destructive(u"Suppression Semence - Plant"_qs, deletion, {u"K7_ProposSem"_qs}),
        destructive(u"Suppression Achat Semence - Plant"_qs, purchaseDeletion, {u"K7_ProposSem"_qs}),
        destructive(u"Suppression Achat Engrais"_qs, purchaseDeletion, {u"K7_ProposEngraisMineraux"_qs}),
        destructive(u"Suppression Achat Phyto"_qs, purchaseDeletion, {u"K7_ProposPhytos"_qs}),
        destructive(u"Enregistrement d'un Engrais - Modification"_qs, modification,
                    {u"K7_ProposEngraisMineraux"_qs, u"K7_ProposAmendOrg"_qs}),
        destructive(u"Suppression d'un Engrais"_qs, u"ATTENTION, cet Engrais va être supprimé"_qs + catalogueDeletion,
                    {u"K7_ProposEngraisMineraux"_qs}),
        destructive(u"Suppression d'un Amendement"_qs,
                    u"ATTENTION, cet Amendement va être supprimé"_qs + catalogueDeletion, {u"K7_ProposAmendOrg"_qs}),
        destructive(u"Enregistrement d'un Produit phytosanitaire - Modification"_qs, modification,
                    {u"K7_ProposPhytos"_qs}),
        destructive(u"Suppression d'un Produit phytosanitaire"_qs,
                    u"ATTENTION, ce Produit phytosanitaire va être supprimé"_qs + catalogueDeletion,
                    {u"K7_ProposPhytos"_qs}),
        destructive(u"Enregistrement d'un Complément - Modification"_qs, modification, {u"K7_ProposComplRec"_qs}),
        destructive(u"Suppression d'un Complément"_qs,
                    u"ATTENTION, ce Complément va être supprimé\rVous ne pourrez plus consulter les données la "
                    u"concernant\rCONFIRMEZ-VOUS LA SUPPRESSION ?"_qs,
                    {u"K7_ProposComplRec"_qs}),
        destructive(u"Enregistrement d'une Charge - Modification"_qs, modification, {u"K7_ProposChargesDiv"_qs}),
        destructive(u"Suppression d'une Charge"_qs,
                    u"ATTENTION, cette Charge va être retirée de la liste"_qs + catalogueDeletion,
                    {u"K7_ProposChargesDiv"_qs}),
        // The crop plan.
        {u"Suppression d'un Groupe cultural"_qs, u"Confirmation de la suppression"_qs, MsgButtons::OkCancel,
         MsgIcon::Question, MsgAnswer::Ok, {u"K7_AssolGroupes"_qs}},
        {u"Report d'assolement sur la Campagne %1"_qs,
         u"Confirmation du report de la liste des Parcelles en campagne sur l'année  %1"_qs, MsgButtons::YesNo,
         MsgIcon::Question, MsgAnswer::Yes, {u"K7_EnrAssolReport"_qs}},
        // The fertilisation plans.
        destructive(u"Enregistrement d'un Plan prévisionnel - Modification"_qs, u"Confirmation des Modifications"_qs,
                    {u"K7_ConsPlan2"_qs}),
        destructive(u"Suppression d'un Plan prévisionnel"_qs,
                    u"Confirmation de la Suppression du Plan\rATTENTION, Le plan va être effacé de toutes les "
                    u"Parcelles concernées"_qs,
                    {u"K7_ConsPlan2"_qs}),
        // The organic balance's lines.
        destructive(u"Cheptel - Suppression d'un enregistrement"_qs, lineDeletion, {u"K7_EnrAmendOrgPrev00"_qs}),
        destructive(u"Entrées/Sorties de Matières organiques - Suppression d'un enregistrement"_qs, lineDeletion,
                    {u"K7_EnrAmendOrgPrev00"_qs}),
        // The re-initialisations ask twice, "Non" by default, with the critical icon.
        {u"Réinitialisation des Fichiers"_qs,
         u"ATTENTION : TOUTES LES DONNEES VONT ETRE EFFACEES !!!"_qs + confirmation, MsgButtons::YesNo,
         MsgIcon::Critical, MsgAnswer::No, {u"Accueil"_qs}},
        {u"Réinitialisation des Fichiers"_qs,
         u"Vous êtes certain de vouloir effacer toutes données ?"_qs + confirmation, MsgButtons::YesNo,
         MsgIcon::Critical, MsgAnswer::No, {u"Accueil"_qs}},
        {u"Réinitialisation des Enregistrements"_qs,
         u"ATTENTION : TOUS LES ENREGISTREMENTS DE TOUTES LES CAMPAGNES VONT ETRE EFFACES !!!"_qs + confirmation,
         MsgButtons::YesNo, MsgIcon::Critical, MsgAnswer::No, {u"Accueil"_qs}},
        {u"Réinitialisation des Enregistrements"_qs,
         u"Vous êtes certain de vouloir effacer touts els Enregistrements ?"_qs + confirmation, MsgButtons::YesNo,
         MsgIcon::Critical, MsgAnswer::No, {u"Accueil"_qs}},
        // The first run's, as the home screen starts, which make missing folders.
        {u"Verdane - Orvalandrie 3"_qs, u"Initialisation des Propositions ?"_qs, MsgButtons::YesNo,
         MsgIcon::Question, MsgAnswer::Yes, {u"Accueil"_qs}},
        {u"Verdane - Orvalandrie 3"_qs, u"Initialisation des Fichiers ?"_qs, MsgButtons::YesNo, MsgIcon::Question,
         MsgAnswer::Yes, {u"Accueil"_qs}},
        // The handheld exchange, the restore and the previous version's
        // import replace or clear files: "Non" by default as every
        // destructive action.
        destructive(u"Transfert PC vers Mobile"_qs,
                    u"Des opérations du Mobile n'ont pas été récupérées. Les effacer ?"_qs,
                    {u"K7_MobileTransfert"_qs, u"MobileTransfertVista"_qs}),
        destructive(u"Transfert Mobile vers PC"_qs,
                    u"Des opérations n'ont pas été récupérées. Effacer quand même les fichiers du Mobile ?"_qs,
                    {u"K7_MobileLecture"_qs}),
        destructive(u"Récupération des Fichiers"_qs,
                    u"Les fichiers actuels seront remplacés par ceux de la sauvegarde. Continuer ?"_qs,
                    {u"K7_Recup"_qs}),
        destructive(u"Récupération des Fichiers de Orvalandrie version 2"_qs,
                    u"La récupération remplace le registre, les propositions et les enregistrements. Continuer ?"_qs,
                    {u"K7_RecupORVA2"_qs}),
    };
    // A forecast plan's proposal past the need only informs, OK by default.
    for (const QString &nutrient : {u"d'Azote"_qs, u"d'Acide phosphorique"_qs, u"de Potasse"_qs})
        rows.push_back({u"Plan de Fertilisation"_qs, u"ATTENTION, Ces apports entraînent un excès "_qs + nutrient,
                        MsgButtons::OkCancel, MsgIcon::Critical, MsgAnswer::Ok,
                        {u"K7_EnrPlan2"_qs, u"K7_ConsPlan2"_qs}, false});
    return rows;
}

// A text of the table, where "%1" stands for four digits.
bool matches(const QString &pattern, const QString &text)
{
    // Only the first "%1" is a placeholder; a pattern without one must equal the text. Take
    // "Campagne %1" against "Campagne 2024": the placeholder is at 9, nothing follows it, 13
    // characters are 11 + 2, the text starts with "Campagne ", and the four characters from 9 are
    // digits, so it matches.
    const qsizetype at = pattern.indexOf(u"%1");
    if (at < 0)
        return text == pattern;
    const QStringView after = QStringView(pattern).mid(at + 2);
    // Four digits in place of two characters make the text longer by exactly two. This length test
    // is what makes the other tests enough: without it "Campagne 20241" would pass, as its start,
    // its empty end and its first four digits all fit. It also ensures that there are four
    // characters to read below.
    if (text.size() != pattern.size() + 2 || !text.startsWith(QStringView(pattern).left(at))
        || !text.endsWith(after))
        return false;
    // Any four digits pass, whatever the year. Title and text are matched separately, so nothing
    // here compares the year in one with the year in the other.
    for (const QChar digit : QStringView(text).mid(at, 4))
        if (!digit.isDigit())
            return false;
    return true;
}

bool isQuestion(const platform::Message &message)
{
    // A message with OK alone leaves nothing to choose, so it needs no row; OK/Annuler already
    // makes it a question.
    return message.buttons != MsgButtons::Ok;
}

// The buttons in French, for the sentences of fault().
QString buttonsText(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return u"OK"_qs;
    case MsgButtons::OkCancel:
        return u"OK/Annuler"_qs;
    case MsgButtons::AbortRetryIgnore:
        return u"Abandonner/Réessayer/Ignorer"_qs;
    case MsgButtons::YesNoCancel:
        return u"Oui/Non/Annuler"_qs;
    case MsgButtons::YesNo:
        return u"Oui/Non"_qs;
    case MsgButtons::RetryCancel:
        return u"Réessayer/Annuler"_qs;
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when MsgButtons gains a member that has no words here; the two functions below are built the
    // same way.
    return {};
}

// Each phrase brings its own article, or "no", because fault() places it straight after "by
// default and".
QString iconText(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return u"no icon"_qs;
    case MsgIcon::Critical:
        return u"the critical icon"_qs;
    case MsgIcon::Question:
        return u"the question icon"_qs;
    case MsgIcon::Exclamation:
        return u"the exclamation icon"_qs;
    case MsgIcon::Information:
        return u"the information icon"_qs;
    }
    return {};
}

// The same words as in buttonsText(), so that a default can be found among the buttons named
// beside it: Oui/Non, "Non" by default.
QString answerText(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return u"OK"_qs;
    case MsgAnswer::Cancel:
        return u"Annuler"_qs;
    case MsgAnswer::Abort:
        return u"Abandonner"_qs;
    case MsgAnswer::Retry:
        return u"Réessayer"_qs;
    case MsgAnswer::Ignore:
        return u"Ignorer"_qs;
    case MsgAnswer::Yes:
        return u"Oui"_qs;
    case MsgAnswer::No:
        return u"Non"_qs;
    }
    return {};
}

} // namespace

const std::vector<Question> &table()
{
    // Built at the first call and kept until the program ends, so the pointers listed() gives out
    // stay valid. The rows are const: a test cannot alter them for the tests after it.
    static const std::vector<Question> rows = makeTable();
    return rows;
}

// The row for a message, or null when there is none. Neither title nor text is enough alone:
// "Réinitialisation des Fichiers" heads two different questions, and "CONFIRMATION DE LA
// SUPPRESSION ?" is asked under several titles. The row belongs to the table.
const Question *listed(const platform::Message &message)
{
    for (const Question &question : table())
        if (matches(question.title, message.title) && matches(question.text, message.text))
            return &question;
    return nullptr;
}

// What is wrong with a question, or an empty text when nothing is. The checks run from the
// coarsest to the finest and stop at the first that fails: no row at all, a row for other screens,
// then another way of asking.
QString fault(const QWidget *asker, const platform::Message &message)
{
    if (!isQuestion(message))
        return {};
    // The name is taken from the top-level window, so a question raised by a widget deep inside a
    // screen still counts as that screen's. Without an asker the name stays empty.
    const QString screen = asker ? asker->window()->objectName() : QString();
    const QString shown = u"\""_qs + message.title + u"\": \""_qs + message.text + u"\""_qs;
    const Question *question = listed(message);
    // Has to come before the checks below, which read the row. A null asker and a window without a
    // name are both reported as a window of no screen.
    if (!question)
        return (screen.isEmpty() ? u"A window of no screen"_qs : screen) + u" asks "_qs + shown
               + u", which the table of questions leaves out"_qs;
    // The screen is held against the row only when its name is registered. A plain window made by
    // a test, or a null asker, may therefore raise any question of the table, though its buttons,
    // icon and default are still checked below.
    if (!screen.isEmpty() && app::screens().has(screen) && !question->screens.contains(screen))
        return screen + u" asks "_qs + shown + u", which the table of questions lists for "_qs
               + question->screens.join(u", ") + u" only"_qs;
    // One difference is enough, but the sentence gives all three values of both sides. A deletion
    // asked with "Oui" by default reads: is asked with Oui/Non, "Oui" by default and the
    // exclamation icon, where the table says Oui/Non, "Non" by default and the exclamation icon.
    if (message.buttons != question->buttons || message.icon != question->icon
        || message.defaultAnswer() != question->byDefault)
        return shown + u" is asked with "_qs + buttonsText(message.buttons) + u", \""_qs
               + answerText(message.defaultAnswer()) + u"\" by default and "_qs + iconText(message.icon)
               + u", where the table says "_qs + buttonsText(question->buttons) + u", \""_qs
               + answerText(question->byDefault) + u"\" by default and "_qs + iconText(question->icon);
    return {};
}

// Covers this one object only: other scripted dialogs need a call of their own. ProgramFolderTest
// makes the call in its constructor, so the tests derived from it are covered from their start.
void watch(platform::ScriptedDialogs &dialogs)
{
    // Assigning replaces whatever handler was set before. The lambda captures nothing, so it
    // depends on no object's lifetime.
    dialogs.asked = [](QWidget *asker, const platform::Message &message) {
        // ADD_FAILURE() records the fault and lets the test run on, so one test can report several
        // wrong questions.
        if (const QString found = fault(asker, message); !found.isEmpty())
            ADD_FAILURE() << found.toStdString();
    };
}

} // namespace questions
