#pragma once

#include <QStringList>
#include <QStringView>

#include <vector>

class QWidget;

namespace platform {
class ComboBox;
}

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

} // namespace catalogues
