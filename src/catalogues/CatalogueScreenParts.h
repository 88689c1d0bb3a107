#pragma once

#include "catalogues/EditorList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace platform {
class ComboBox;
class GridModel;
class Label;
class ListBox;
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

platform::Label *label(const QString &caption, QWidget *parent);

// Shows items in the list's own order with their record numbers, and the
// selection (-1 for none).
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
