#pragma once

#include "platform/Form.h"

#include <QPointer>

#include <array>

namespace platform {
class ImageButton;
class TextBox;
} // namespace platform

namespace fertplans {

class GrasslandHost;

// The grassland ploughing table: what a ploughed grassland leaves to the
// next crop, by season of that crop, grassland type and time since
// ploughing. A double-click on a cell hands it to the plan screen that
// showed the table last; the save image writes the table.
class K7_EnregSolPrairies : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnregSolPrairies";

    K7_EnregSolPrairies();

    // Shows the one table, its host now `screen`.
    static K7_EnregSolPrairies *showFor(QWidget *screen, GrasslandHost *host);

    // half 0 autumn crops, 1 spring crops; type 0-2; time class 1-5.
    void ChooseGrasslandCell(int half, int type, int timeClass);
    void SaveGrasslandTable();

    platform::ImageButton *ImageSuiteOui = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *half(int half);
    // The number each box's text begins with, in slot order.
    std::array<double, 90> shownTable() const;
    platform::TextBox *slotBox(int slot) const { return m_boxes[slot - 1]; }
    std::array<platform::TextBox *, 90> m_boxes{};

    QPointer<QWidget> m_hostScreen;
    GrasslandHost *m_host = nullptr;
};

} // namespace fertplans
