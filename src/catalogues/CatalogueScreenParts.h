#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/FertiliserCard.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

class QGridLayout;
class QWidget;

namespace platform {
class ComboBox;
class FlexGrid;
class GridModel;
class Label;
class ListBox;
class TextBox;
} // namespace platform

namespace catalogues {

// What the catalogue screens do alike with their combos, labels and messages.

// The character codes the entry boxes act on.
inline constexpr int EnterKey = 13;
inline constexpr int BackspaceKey = 8;

// Refills the combo's list, each item with its number where given, keeping
// the text shown in the box: refilling a list loses no input.
void refill(platform::ComboBox *combo, const QStringList &items,
            const std::vector<qint16> &data = {});

// The storage places combo of a product card, read again from its file.
void refillStoragePlaces(platform::ComboBox *places);
// The place chosen in the combo: its type and its location in the two boxes.
void showStoragePlace(const platform::ComboBox *places, platform::TextBox *type,
                      platform::TextBox *location);
// The implements of a type with their paired machine, when the pairing file
// exists; otherwise the combo keeps its list.
void refillEquipmentPairs(platform::ComboBox *equipment, QStringView equipmentType,
                          QStringView otherType = {});
// %1: the characters the card keeps of its equipment; %2: the pairings, one
// a line.
inline constexpr QStringView AlikePairingsText =
    u"La fiche ne garde que les %1 premiers caractères du Matériel, et ils sont les mêmes "
    u"pour les associations :\r%2\r"
    u"Leurs temps et coûts sont différents : aucune ne sera reprise dans les enregistrements faits avec ce "
    u"produit. Raccourcissez le nom d'un de ces matériels pour que la fiche puisse les distinguer.";
// The equipment combo of a product card, whose text the reader of `rule`
// looks up: an item picked, or a text typed as the combo is left, that
// finds none of several pairings the card's field cuts alike (findPairing)
// is said after a beep, with the exclamation icon and `title`, naming them;
// the card still saves.
void watchEquipmentPairs(platform::ComboBox *equipment, const PairingRule &rule, QStringView title);

platform::Label *label(const QString &caption, QWidget *parent);
// The composition grid GridMA: "Elément" and "%", one line per row.
void showComposition(platform::FlexGrid *grid, const CompositionRows &rows);

// A caption and the control it names, in a grid of such pairs.
void addPair(QGridLayout *layout, const QString &caption, QWidget *control, int row, int col,
             int span = 1);
// A control with its image beside it.
QWidget *withImage(QWidget *control, QWidget *image, QWidget *parent);
// The frame "Lieu de Stockage": the places combo with its "+" image, then
// the place's type and location boxes.
QWidget *storagePlaceFrame(QWidget *parent, platform::ComboBox *places, QWidget *plusImage,
                           platform::TextBox *type, platform::TextBox *location,
                           const QString &locationCaption = QStringLiteral(" Emplacement"));

// Shows items in the list's own order with their record numbers, and the
// selection (-1 for none).
// The editor a "+" image shows, the third-party category it is shown for,
// and the tag it leaves for the opener's next activation.
struct ListEditor {
    int image;
    QStringView screen;
    QStringView category;
    QStringView tag;
};
const ListEditor *editorOf(std::span<const ListEditor> editors, int image);
// The editor is shown first and tagged afterwards, since showing it
// activates it: the tag tells the opener what to read again on its return.
void showListEditor(const ListEditor &editor);

void showItems(platform::ListBox *list, const std::vector<ListedItem> &items, int selected);

// After a beep: a yes/no question with the exclamation icon whose default is
// No; true on Yes.
bool confirmed(QWidget *screen, QStringView question, QStringView title);

// After a beep: a refusal or a failure, with the critical icon.
void refused(QWidget *screen, QStringView text, QStringView title);

// The image strip of a catalogue screen: the screen print, the print of its
// list ImageImpr running `print`, the PDF documents, the notepad, the web
// page and its help document.
QWidget *catalogueImages(QWidget *screen, const QString &helpDocument,
                         const std::function<void()> &print);

// The save image ImageSuiteOui and the cancel image ImageSuiteNon, side by
// side or one above the other, running `save` and `cancel`.
QWidget *saveAndCancelImages(QWidget *screen, Qt::Orientation orientation,
                             const std::function<void()> &save,
                             const std::function<void()> &cancel);

// The grid a catalogue's printed list is composed in: the first row a white
// on green header, the columns of the widths given in twips.
void fillListingGrid(platform::GridModel &grid, const QList<QStringList> &rows,
                     std::span<const int> widths);

} // namespace catalogues
