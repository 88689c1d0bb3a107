// A stock a purchase raises past what its field holds is refused at the save,
// named, and every file stays as it was: never stored cut to another number.
#include "catalogues/FertiliserCatalogue.h"
#include "catalogues/FertiliserCard.h"
#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PhytoCard.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"

#include "PickListFixture.h"
#include "support/WriteFaultSweep.h"

#include <functional>

using namespace catalogues;

namespace {

constexpr QStringView StockFitDate = u"15/03/2024";

// One purchase of a single unit of one.
const PurchaseEntry OnePurchasedUnit{u"01/03/2024"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"1"_qs, {}, {}};

class CardStockFitTest : public ProgramFolderTest {
protected:
    CardStockFitTest()
    {
        makeFolder(u"Propos");
        writeBytes(storage::subpath::FertiliserNames, "0,0\r\n");
        storage::takeRefusedText();
    }

    // Saves a new card with `stock`, adds a purchase of one and saves again:
    // the refusal's text, with every file as it was before the second save.
    template <typename Catalogue>
    QString raisedStockRefusal(Catalogue &products, QString &stockBox, const std::function<ProductSave()> &save,
                               const std::function<QString(ProductSave)> &message, const QString &stock)
    {
        stockBox = stock;
        if (save() != ProductSave::Saved || !products.loadRow(0))
            return u"first save failed"_qs;
        const std::optional<QString> raised = products.purchases().add(OnePurchasedUnit, stockBox);
        if (!raised)
            return u"no purchase"_qs;
        stockBox = *raised;
        const auto before = folderContents(m_folder.path());
        ProductSave outcome = save();
        if (outcome == ProductSave::AskModification)
            outcome = products.answerModification(true, StockFitDate);
        EXPECT_EQ(outcome, ProductSave::WriteFailed);
        EXPECT_EQ(folderContents(m_folder.path()), before);
        return message(outcome);
    }
};

} // namespace

TEST_F(CardStockFitTest, AStockRaisedPastItsFieldIsRefusedAndNamed)
{
    FertiliserCatalogue fertilisers(picklistfixture::caseInsensitive);
    fertilisers.loadList();
    fertilisers.clearCard();
    fertilisers.card().TextEngr[0] = u"Urée"_qs;
    PhytoCatalogue phytos(picklistfixture::caseInsensitive);
    phytos.chooseFamily(0);
    phytos.clearCard();
    phytos.card().TextPhyto[0] = u"Fongix"_qs;
    const QString refusals[] = {
        raisedStockRefusal(fertilisers, fertilisers.card().TextEngrNb[FertiliserStockBox],
                           [&] { return fertilisers.save(StockFitDate); }, catalogues::saveMessage, u"9999999999"_qs),
        raisedStockRefusal(phytos, phytos.card().TextPhytoNb[PhytoStockBox],
                           [&] { return phytos.saveCard(StockFitDate); },
                           [&](ProductSave outcome) { return phytos.saveMessage(outcome); }, u"9999999999"_qs),
    };
    for (const QString &refusal : refusals) {
        EXPECT_TRUE(refusal.startsWith(u"La valeur 1000000")) << refusal.toStdString();
        EXPECT_TRUE(refusal.endsWith(u"ne tient pas dans son champ de 10 caractères, enregistrement impossible"))
            << refusal.toStdString();
    }
}
