#pragma once

#include "catalogues/ManureCatalogue.h"
#include "catalogues/ProductScreen.h"
#include "platform/OptionButton.h"

namespace platform {
class Frame;
}

namespace catalogues {

// The organic manure catalogue screen: the species options, the list of
// the chosen species' products and the card of one, with its composition,
// coefficients, periods, analysis and stock.
class K7_ProposAmendOrg : public ProductScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposAmendOrg";

    K7_ProposAmendOrg();

    const ManureCatalogue &catalogue() const { return m_catalogue; }
    // The period grid's OK: the card's periods.
    void receivePeriods(const QStringList &rows) override;

    void OptionAmend_Click(int index);
    void ClearManureCard();
    void ImagePlus_Click(int index);
    void ImageInterdit_Click();

    platform::ControlArray<platform::OptionButton> OptionAmend{QStringLiteral("OptionAmend")};
    platform::Frame *FrameEngr = nullptr;
    platform::Frame *FrameFournisseur = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    ProductCatalogue &products() override { return m_catalogue; }
    void clearCard() override { ClearManureCard(); }
    void showCard() override;
    void readCard() override;
    void printCatalogue() override;
    CompositionRows &composition() override { return m_catalogue.card().GridMA; }

private:
    QWidget *speciesFrame();
    QWidget *cardFrame();
    QWidget *coefficientFrame(QWidget *parent);
    QWidget *supplyFrame();
    QWidget *hiddenPurchaseBoxes(QWidget *parent);
    void bindBoxes();
    void fillCombos();

    ManureCatalogue m_catalogue;
};

} // namespace catalogues
