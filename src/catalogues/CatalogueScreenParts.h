#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class QWidget;

namespace platform {
class ComboBox;
class Label;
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

// After a beep: a yes/no question with the exclamation icon whose default is
// No; true on Yes.
bool confirmed(QWidget *screen, QStringView question, QStringView title);

// After a beep: a refusal or a failure, with the critical icon.
void refused(QWidget *screen, QStringView text, QStringView title);

} // namespace catalogues
