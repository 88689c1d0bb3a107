#pragma once

#include "app/DateBox.h"
#include "catalogues/CardBoxes.h"
#include "catalogues/FertiliserCard.h"
#include "catalogues/PeriodGridScreen.h"
#include "catalogues/ProductCatalogue.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"

namespace app {
class CalendarFrame;
}

namespace platform {
class FlexGrid;
class ListBox;
class MaskEdBox;
} // namespace platform

namespace catalogues {

// What the mineral fertiliser and organic manure screens share: the product
// list List1, the card's boxes by the same names, the composition grid, and
// the save, load and delete of a card. Each screen keeps its catalogue and
// its card.
class ProductScreen : public platform::Form, public PeriodRowsReceiver {
    Q_OBJECT

public:
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ComboEngr_Click(int index);
    void ImageOKMA_Click();
    void GridMA_KeyDown(int keyCode, int shift);

    platform::ListBox *List1 = nullptr;
    platform::ControlArray<platform::TextBox> TextEngr{QStringLiteral("TextEngr")};
    platform::ControlArray<platform::TextBox> TextEngrNb{QStringLiteral("TextEngrNb")};
    platform::ControlArray<platform::TextBox> TextCompo{QStringLiteral("TextCompo")};
    platform::ControlArray<platform::ComboBox> ComboEngr{QStringLiteral("ComboEngr")};
    platform::ControlArray<platform::TextBox> TextStockage{QStringLiteral("TextStockage")};
    platform::ControlArray<platform::TextBox> TextObs{QStringLiteral("TextObs")};
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::CommandButton> CommandDate{QStringLiteral("CommandDate")};
    platform::TextBox *TextMAJ = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr; // "MaskEdBoxDate(0)"
    platform::FlexGrid *GridMA = nullptr;
    platform::ImageButton *ImageOKMA = nullptr;
    platform::ImageButton *ImageInterdit = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    ProductScreen(QStringView deletionQuestion, QStringView deletionTitle);

    // The screen's catalogue.
    virtual ProductCatalogue &products() = 0;

    // The screen's card clearing (ClearFertiliserCard, ClearManureCard).
    virtual void clearCard() = 0;
    virtual void showCard() = 0;
    virtual void readCard() = 0;
    virtual CompositionRows &composition() = 0;
    // ImageImpr: the saved catalogue, whatever the card shows.
    virtual void printCatalogue() = 0;

    void showList();
    void showComposition();
    // The boxes of a card shown, the total quantity last, since its content
    // and count boxes recompute it.
    template <typename Card>
    void showBoxes(const Card &card);
    template <typename Card>
    void readBoxes(Card &card) const;

    // Where the screens place their controls.
    QWidget *productColumn(const QString &helpDocument, QWidget *above);
    // A part of the card placed under the list, where the column has room.
    void placeUnderList(QWidget *part);
    platform::TextBox *numberBox(int index, QWidget *parent);
    platform::ComboBox *combo(int index, QWidget *parent, bool sorted);
    platform::ImageButton *plus(int index, QWidget *parent, const char *toolTip);
    QWidget *compositionBoxes(QWidget *parent, const char *plusToolTip);
    QWidget *dateBox(QWidget *parent);
    QString dateText() const;
    // Each box declares the field it fills (the widest where it fills two),
    // so that it keeps out what the field cannot hold: the name, which the
    // name list quotes, keeps out the double quote too; the composition's
    // element and percentage take the widths of the composition lines.
    void declareStoredFields(std::span<const BoxedField> fields,
                             std::span<const storage::TextField> contents,
                             CompositionFields composition);
    // The focus, key and click handlers of the shared controls, the
    // equipment combo watched as the application reads the card's
    // `equipment` field (watchEquipmentPairs); the save and cancel images
    // are found by name.
    void bindProductControls(storage::TextField equipment);

private:
    void showSaveOutcome(ProductSave outcome);

    QStringView m_deletionQuestion;
    QStringView m_deletionTitle;
};

template <typename Card>
void ProductScreen::showBoxes(const Card &card)
{
    const auto show = [](auto &controls, const auto &values) {
        for (int index : controls.indices())
            controls[index]->setText(values[static_cast<std::size_t>(index)]);
    };
    show(TextEngr, card.TextEngr);
    show(ComboEngr, card.ComboEngr);
    show(TextCompo, card.TextCompo);
    show(TextStockage, card.TextStockage);
    show(TextObs, card.TextObs);
    show(TextEngrNb, card.TextEngrNb);
    constexpr int TotalBox = 12;
    TextEngrNb[TotalBox]->setText(card.TextEngrNb[TotalBox]);
    TextMAJ->setText(card.TextMAJ);
    app::showDate(MaskEdBoxDate, card.MaskEdBoxDate);
    showComposition();
}

template <typename Card>
void ProductScreen::readBoxes(Card &card) const
{
    const auto read = [](const auto &controls, auto &values) {
        for (int index : controls.indices())
            values[static_cast<std::size_t>(index)] = controls[index]->Text();
    };
    read(TextEngr, card.TextEngr);
    read(ComboEngr, card.ComboEngr);
    read(TextEngrNb, card.TextEngrNb);
    read(TextCompo, card.TextCompo);
    read(TextStockage, card.TextStockage);
    read(TextObs, card.TextObs);
    card.MaskEdBoxDate = dateText();
    card.TextMAJ = TextMAJ->Text();
}

} // namespace catalogues
