#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "catalogues/EditorList.h"
#include "catalogues/FertiliserCard.h"

class QGridLayout;
class QWidget;

namespace platform {
class ComboBox;
class FlexGrid;
class ListBox;
class Form;
class Label;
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
void refillEquipmentPairs(platform::ComboBox *equipment, QStringView equipmentType);

platform::Label *label(const QString &caption, QWidget *parent);
// The product list List1 of a fertiliser or manure catalogue, each item
// with its record number.
void showProductList(platform::ListBox *list, const std::vector<ListedItem> &items);
// The composition grid GridMA: "Elément" and "%", one line per row.
void showComposition(platform::FlexGrid *grid, const CompositionRows &rows);

// The tool images FrameBoutons of a catalogue screen: screen print, PDF
// document, notepad, web page, then the screen's own image `last`; F1
// opens the screen's help document.
QWidget *toolImageStrip(platform::Form *screen, const QString &helpDocument, QWidget *last);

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

// After a beep: a yes/no question with the exclamation icon whose default is
// No; true on Yes.
bool confirmed(QWidget *screen, QStringView question, QStringView title);

// After a beep: a refusal or a failure, with the critical icon.
void refused(QWidget *screen, QStringView text, QStringView title);

} // namespace catalogues
