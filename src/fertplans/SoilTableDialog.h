#pragma once

#include "fertplans/SoilDialogParts.h"
#include "platform/Form.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {
class CommandButton;
class TextBox;
} // namespace platform

namespace fertplans {

// A soil parameter table kept in one line of values: a grid of one-box cells
// under column headings and beside row labels, saved by "Enregistrer".
struct SoilTableDescription {
    struct Heading {
        QString name;
        QString caption;
        std::optional<QColor> background; // a green heading when none
    };
    struct Cell {
        QString frameName;
        QString boxName;
        QColor colour;
    };

    QStringView screenName;
    QString caption;
    QString frameCaption;
    std::optional<Heading> corner; // above the row labels
    QList<Heading> columns;
    QList<Heading> rows;
    QString noteCaption; // `Label8` under the grid, when any
    std::function<Cell(int row, int column)> cell;
    // The position of a cell's value in the file line.
    std::function<int(int row, int column)> position;
    int maxLength = 3;
    TableKeys keys = TableKeys::Digits;
    // A box whose value this refuses is emptied and keeps the focus.
    std::function<bool(const QString &)> accepted;
    QStringList designValues;
    std::function<std::optional<QStringList>()> read;
    std::function<bool(const QStringList &)> write;
};

const SoilTableDescription &humusTableDescription();
const SoilTableDescription &nitrogenCoefficientDescription();

// `K7_EnregSolHumus` and `K7_EnregSolCoeffN`: the boxes open with the file's
// values, or the design values when the file cannot give them all.
class SoilTableDialog : public platform::Form {
    Q_OBJECT

public:
    explicit SoilTableDialog(const SoilTableDescription &description);

    void Command1_Click();
    void Command2_Click();

    platform::CommandButton *Command1 = nullptr;
    platform::CommandButton *Command2 = nullptr;

    // The box texts in file order.
    QStringList values() const;

protected:
    void Form_Load() override;

private:
    QWidget *grid();
    void Box_LostFocus(platform::TextBox *box);

    const SoilTableDescription &m_description;
    QList<platform::TextBox *> m_boxes; // in file order
};

} // namespace fertplans
