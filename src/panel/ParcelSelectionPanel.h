#pragma once

#include "panel/PanelModel.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <memory>

namespace panel {

// The parcel selection panel as a host screen carries it: the frame Frame4
// "Liste des Parcelles concernées" with the retained parcels, the totals
// and the buttons, the pop-up frames of the buttons, and the map images
// that the host puts in its own button bar (ImagePhoto(0), ImagePhoto(1),
// ImagePhoto2). Every control has its documented objectName. The window
// only shows what its PanelModel holds and turns the controls' events into
// the model's operations.
//
// A host creates it with its description and hooks, gives it its surface
// box, calls LoadSelection when it opens and after a campaign change, and
// closeWithHost when it closes.
class ParcelSelectionPanel : public QWidget {
    Q_OBJECT

public:
    ParcelSelectionPanel(PanelDescription description, PanelHooks hooks, QWidget *parent);
    ~ParcelSelectionPanel() override;

    PanelModel &model() { return *m_model; }
    const PanelModel &model() const { return *m_model; }

    // The host's TextNb(3), which the panel fills; none on report hosts.
    void setSurfaceBox(platform::TextBox *box);

    void LoadSelection();
    void reloadRows();
    // The host closes: the journal index closes first (it writes its own
    // selection), then the panel's closing write replaces it.
    void closeWithHost();

    // Handlers of the panel's controls.
    void CommandParc_Click(int index);
    void GridAssol_MouseDown(int button, int shift, int x, int y);
    void GridParcCamp_KeyDown(int keyCode, int shift);
    void LabelGridParcCamp_Click();
    void Frame4_DblClick();
    void TextSupTot_DblClick(int index);
    void GridSup_Click(int index);
    void GridSup_DblClick(int index);
    // The row of GridSup(index) a click fell on, on its label or its total,
    // made the grid's current row with the total as current cell; -1 when
    // the click fell on no row.
    int takeClickedTotalRow(int index);
    // Spreading category `row` (0 to 8) of GridSup(0) chosen for a product:
    // its total the current cell, its row scrolled to the top, and its area
    // column each parcel's surface.
    void takeSpreadingCategory(int row);
    void ImageParcNon_Click();
    void ImageGroupeNon_Click();
    void ImageCultNon_Click();
    void ImageIlotNon_Click();
    void ImageGroupesOui_Click();
    void ListGroupes_Preview();
    void ListCult_DblClick();
    void ListIlots_DblClick();
    void ImagePhoto_Click(int index);
    void ImagePhoto2_Click();

    platform::Frame *Frame4 = nullptr;
    platform::FlexGrid *GridParcCamp = nullptr;
    platform::Label *LabelGridParcCamp = nullptr;
    platform::ControlArray<platform::TextBox> TextSupTot{QStringLiteral("TextSupTot")};
    platform::ControlArray<platform::FlexGrid> GridSup{QStringLiteral("GridSup")};
    platform::Frame *FrameBoutonsParc = nullptr;
    platform::ControlArray<platform::CommandButton> CommandParc{QStringLiteral("CommandParc")};

    platform::Frame *FrameIlots = nullptr; // "FrameIlôts"
    platform::ListBox *ListIlots = nullptr; // "ListIlôts"
    platform::ImageButton *ImageIlotNon = nullptr;
    platform::Frame *FrameAssol = nullptr;
    platform::FlexGrid *GridAssol = nullptr;
    platform::ImageButton *ImageParcNon = nullptr;
    platform::Frame *FrameGroupes = nullptr;
    platform::ListBox *ListGroupes = nullptr;
    platform::ListBox *ListParcGroupes = nullptr;
    platform::ImageButton *ImageGroupesOui = nullptr;
    platform::ImageButton *ImageGroupeNon = nullptr;
    platform::Frame *FrameCultures = nullptr;
    platform::ListBox *ListCult = nullptr;
    platform::ImageButton *ImageCultNon = nullptr;

    // The map images, for the host's button bar: it takes MapImages into its
    // own layout (they stand above Frame4 until it does).
    QWidget *MapImages = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePhoto{QStringLiteral("ImagePhoto")};
    platform::ImageButton *ImagePhoto2 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class TextBoxSurface;

    QWidget *retainedPart();
    QWidget *buttonPart();
    QWidget *totalsPart();
    void buildPopUpFrames();
    QWidget *mapImagesPart();
    void connectHandlers();
    void placePopUpFrames();

    QColor fixedColour() const;
    static QColor windowBackground();
    // What the model holds, onto the controls.
    void showRetained();
    void showTotals();
    void showAvailable();
    void showMapMode();
    void showColumnMode();
    void showList(platform::ListBox *list, const QStringList &items);
    // After an adder: the new rows, the totals, the last row current.
    void showAdded();

    std::unique_ptr<PanelModel> m_model;
    std::unique_ptr<TextBoxSurface> m_surface;
};

} // namespace panel
