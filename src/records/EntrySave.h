#pragma once

#include <QByteArray>
#include <QStringView>

#include <functional>
#include <optional>

class QWidget;

namespace records::parts {

// Yes/no, exclamation icon, "Non" the default button, titled by the screen's
// save.
inline constexpr QStringView RecordAgainQuestion =
    u"Cette opération vient d'être enregistrée\rFaut-il l'enregistrer une seconde fois ?";

// The save click of a record screen whose entry stays as its save leaves it
// (the boxes showing the last parcel's figures), so that a further click
// would record the same operation again. `check` refuses, with its message,
// an entry that cannot be recorded; `record` records it and says whether it
// did. A click on the entry as the last recording left it, nothing typed,
// picked, ticked or retained since, asks first whether to record it a
// second time; any change makes it a new operation, recorded without the
// question.
class EntrySave {
public:
    EntrySave(QWidget *screen, QStringView title, std::function<bool()> check,
              std::function<bool()> record);

    void click();

private:
    QWidget *m_screen;
    QStringView m_title;
    std::function<bool()> m_check;
    std::function<bool()> m_record;
    // What the screen held once it last recorded.
    std::optional<QByteArray> m_recorded;
};

// Everything a person can change on a screen, its hidden frames included:
// the texts of its boxes and lists, the cells of its grids, its ticks and
// options; equal for two states only when nothing differs.
QByteArray entryState(const QWidget *screen);

} // namespace records::parts
