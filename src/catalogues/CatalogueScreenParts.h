#pragma once

#include <QList>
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
} // namespace platform

namespace catalogues {

// What the catalogue screens share: the two message boxes shown after a
// beep, and the refill of their lists.

// The character codes the entry boxes act on.
inline constexpr int EnterKey = 13;
inline constexpr int BackspaceKey = 8;

// A yes/no question with the exclamation icon whose default is No; true on Yes.
bool confirmed(QWidget *screen, QStringView question, QStringView title);
// A refusal or a failure, with the critical icon.
void refused(QWidget *screen, QStringView text, QStringView title);

// Fills the combo with the items and their data, keeping the text shown in
// the box: refilling a list loses no input. A missing combo is left alone.
void refill(platform::ComboBox *combo, const QStringList &items,
            const std::vector<qint16> &data = {});

// A label showing a caption beside a box.
platform::Label *captionLabel(QWidget *parent, const QString &caption);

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
