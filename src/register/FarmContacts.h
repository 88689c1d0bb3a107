#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace parcels {

// A row of the partner grid GridAssos.
struct Partner {
    QString name;      // "Nom de l'associé"
    QString birthDate; // "Naissance", "__/__/____" when none was typed
    QString spouse;    // "Nom du conjoint"
};

// The contact list List1 of the farm sheet with its name box Text1 and the
// sheet's two flags.
class ContactList {
public:
    enum class Outcome { Done, EmptyName, DuplicateName, AskModification };

    explicit ContactList(QStringList names = {}) : m_names(std::move(names)) {}

    const QStringList &names() const { return m_names; }
    std::optional<int> selected() const { return m_selected; }
    bool contactPicked() const { return m_picked; }
    bool contactEditMode() const { return m_editMode; }

    // A mouse button down on the list, over an entry or not.
    void press(std::optional<int> entry);
    // A double-click on an entry: the name to show in Text1, trimmed.
    std::optional<QString> doubleClick(std::optional<int> entry);
    // A deletion key: true when the question is to be asked.
    bool deletionKey() const;
    void answerDeletion(bool yes);
    // The validation image with the text of Text1: AskModification in edit
    // mode, then answerModification.
    Outcome validate(const QString &text);
    void answerModification(bool yes, const QString &text);

private:
    QStringList m_names;
    std::optional<int> m_selected;
    bool m_picked = false;
    bool m_editMode = false;
};

// The partner entry line validated: the first data row when it is empty,
// else a new row at the end. Nothing when the name is blank.
void addPartner(std::vector<Partner> &rows, const Partner &partner);
// A deletion key on a data row: the row goes, but the grid keeps one data
// row, emptied when it was the only one.
void deletePartner(std::vector<Partner> &rows, int row);

// The contact names of the first `count` slots of the contacts file, trimmed;
// never more than the file holds.
QStringList readContacts(int count);
// The partners of the first `count` slots of the partners file, trimmed;
// never more than the file holds.
std::vector<Partner> readPartners(int count);

// Writes the contacts file anew, one slot per name, so that it holds these
// names only (an empty list leaves an empty file): the record screens read it
// to its end. True on success.
bool writeContacts(const QStringList &names);
// Writes slots 1 to n of the partners file; the slots after them stay.
bool writePartners(const std::vector<Partner> &rows);
// The partners a save writes: none when the first row's name is empty.
bool hasPartners(const std::vector<Partner> &rows);

} // namespace parcels
