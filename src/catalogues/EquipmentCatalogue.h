#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/EquipmentCard.h"
#include "catalogues/EquipmentMessages.h"
#include "catalogues/EquipmentTypes.h"

namespace catalogues {

// One equipment catalogue without its window: the machine list List1 with its
// record numbers, the card on screen and the card opened from the list. The
// screen puts what the user types into card(), passes on the list's
// selection and the buttons, and shows entries() and card() again.
class EquipmentCatalogue {
public:
    EquipmentCatalogue(const EquipmentType &type, SortsBefore sortsBefore);

    const EquipmentType &type() const { return m_type; }

    // Every activation: reads the name list again. An open card keeps its
    // number and name, and its entry is the selected one again.
    void loadList();
    const std::vector<ListedItem> &entries() const { return m_list.items(); }
    int selected() const { return m_list.selected(); }
    void select(int row) { m_list.select(row); }
    qint32 highestNumber() const { return m_highestNumber; }

    EquipmentCard &card() { return m_card; }
    const EquipmentCard &card() const { return m_card; }
    bool isOpen() const { return m_openNumber > 0; }
    qint32 openNumber() const { return m_openNumber; }

    // ResetEquipmentCard and the cancel image: an empty new card.
    void resetCard();
    // List1 DblClick: opens the selected card with its log and pairings.
    void openSelected();
    // ImageSuiteOui. After AskModification, answerModification follows. A
    // refusal writes nothing; the name of another card empties the card, any
    // other refusal keeps it as typed. The save writes the card, its log, its
    // pairings, then the name list, stopping at a failed write; once done the
    // card is empty and the list read again.
    EquipmentSave save(QStringView workingDate);
    EquipmentSave answerModification(bool yes, QStringView workingDate);
    // A key on List1: true when it asks matos::DeletionQuestion, whose answer
    // goes to answerDeletion. False from answerDeletion when the name list
    // could not be written; the entry then stays.
    bool deleteKey(int keyCode);
    bool answerDeletion(bool yes);
    // The type bar's button of this catalogue's own type.
    void chooseOwnType();

private:
    EquipmentSave check() const;
    // check(), the card emptied when it bears another card's name.
    EquipmentSave checkedCard();
    EquipmentSave write(QStringView workingDate);
    // Rewrites the name list in the list's order.
    bool writeList(const EditorList &list) const;

    const EquipmentType &m_type;
    EditorList m_list;
    qint32 m_highestNumber = 0;
    bool m_listStoppedAtZero = false;
    EquipmentCard m_card;
    qint32 m_openNumber = 0;
};

// The tractor box's text after a button of an option group is chosen (by the
// user or by opening a card): "Automoteur" for the type's self-propelled
// button, empty for another button of its group; no value for other groups.
std::optional<QString> tractorBoxAfterChoice(const EquipmentType &type, int group, int button);

} // namespace catalogues
