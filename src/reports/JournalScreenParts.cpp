/*
 * Supplies the pieces that report screens are assembled from: the parcel panel, the scrolled body
 * and named grids. A screen calls journalScreenBody first, then uses the returned layout's parent
 * widget as parent for its controls. The panel reports back through hooks that run the caller's
 * refresh.
 */
#include "reports/JournalScreenParts.h"

#include "app/ScreenHelpers.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"

#include <QVBoxLayout>

namespace reports {

panel::PanelDescription reportPanelDescription()
{
    using E = panel::PanelEvent;
    panel::PanelDescription description;
    description.surfaceBox = false;
    description.fixedCellColour = qRgb(0, 0, 128);
    description.totalsFixedCellColour = qRgb(0, 0, 128);
    description.notifies = {E::Emptied,      E::RetainedByClick, E::RowRemoved,
                            E::AddedByGroup, E::AddedByCrop,     E::AddedByIslet};
    return description;
}

panel::ParcelSelectionPanel *reportPanel(QWidget *parent, std::function<void()> refresh,
                                         ReportPanelRefresh when)
{
    using E = panel::PanelEvent;
    panel::PanelDescription description = reportPanelDescription();
    panel::PanelHooks hooks;
    // Button presses are hooked in one mode only; in the other, the two added events reach refresh
    // through selectionChanged.
    if (when == ReportPanelRefresh::OnLoadAndChanges)
        description.notifies.insert({E::Loaded, E::AvailableListed});
    else
        hooks.buttonClicked = [refresh](int) { refresh(); };
    // The hook drops the event, so refresh cannot tell which change caused it.
    hooks.selectionChanged = [refresh](E) { refresh(); };
    return new panel::ParcelSelectionPanel(description, hooks, parent);
}


QVBoxLayout *journalScreenBody(platform::Form *screen, const QString &name,
                               const QString &helpDocument)
{
    screen->setObjectName(name);
    screen->setKeyPreview(true);
    screen->resize(1300, 720);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    screen->setScrollingContent(content);
    // With an empty name no key handler is connected. The lambda keeps its own copy of the name
    // because it runs long after this call.
    if (!helpDocument.isEmpty())
        QObject::connect(screen, &platform::Form::KeyDown, screen,
                         [screen, helpDocument](int keyCode, int) {
                             app::ShowHelpDocumentOnF1(screen, keyCode, helpDocument);
                         });
    return layout;
}

platform::FlexGrid *namedGrid(const QString &name, QWidget *parent)
{
    auto *grid = new platform::FlexGrid(parent);
    grid->setObjectName(name);
    return grid;
}

} // namespace reports
