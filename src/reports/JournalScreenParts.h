#pragma once

#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace panel {
class ParcelSelectionPanel;
struct PanelDescription;
}
namespace platform {
class FlexGrid;
class Form;
} // namespace platform

namespace reports {

// When a journal screen hears of its retained parcels.
enum class ReportPanelRefresh {
    OnChangesAndButtons, // every change and every button press, the load excepted
    // The end of every load and every change, and "Parcelles" once it has
    // listed the parcels not retained: the journal is built again from the
    // files, so that what another screen deleted since is gone.
    OnLoadAndChanges,
};

// The panel of a report screen: navy headers, no surface box, the host told
// of every change of the retained parcels (the load excepted).
panel::PanelDescription reportPanelDescription();

// The parcel selection panel of the journal screens: navy headers, no
// surface box, `refresh` run at the moments `when` names.
panel::ParcelSelectionPanel *reportPanel(QWidget *parent, std::function<void()> refresh,
                                         ReportPanelRefresh when);

// The body of a report screen named `name`: a scrolled column whose layout
// is returned, F1 opening `helpDocument` when it has one.
QVBoxLayout *journalScreenBody(platform::Form *screen, const QString &name,
                               const QString &helpDocument);

// A grid of a report screen, known by its name.
platform::FlexGrid *namedGrid(const QString &name, QWidget *parent);

} // namespace reports
