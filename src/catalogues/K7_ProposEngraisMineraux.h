#pragma once

#include "catalogues/FertiliserCatalogue.h"
#include "catalogues/ProductScreen.h"
#include "catalogues/PurchaseGrid.h"

namespace catalogues {

// The mineral fertiliser catalogue screen: the list of products, the card of
// one with its composition, periods, purchases and stock. The catalogue holds
// the card's values; the screen shows them and reads them back around every
// action.
class K7_ProposEngraisMineraux : public ProductScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposEngraisMineraux";

    K7_ProposEngraisMineraux();

    const FertiliserCatalogue &catalogue() const { return m_catalogue; }

    // The period grid's OK: the card's periods.
    void receivePeriods(const QStringList &rows) override;

    void ClearFertiliserCard();
    void ImagePlus_Click(int index);
    void TextEngrNb_Change(int index);
    void ImageOKAchat_Click();
    void ImageAnnulAchat_Click();
    void GridStock_KeyDown(int keyCode, int shift);
    void ImageInterdit_Click();

    PurchaseGrid Purchases{this};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    ProductCatalogue &products() override { return m_catalogue; }
    void clearCard() override { ClearFertiliserCard(); }
    void showCard() override;
    void readCard() override;
    void printCatalogue() override;
    CompositionRows &composition() override { return m_catalogue.card().GridMA; }

private:
    QWidget *cardFrame();
    QWidget *purchaseFrame();
    void bindBoxes();
    void fillCombos();
    void fillThirdParties();
    void showPurchases();
    PurchaseBoxes purchaseBoxes() const;

    FertiliserCatalogue m_catalogue;
};

} // namespace catalogues
