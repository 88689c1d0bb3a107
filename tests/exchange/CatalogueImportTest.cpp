#include "catalogues/PhytoProductRecord.h"
#include "exchange/CatalogueImport.h"
#include "exchange/OldPhytoProductRecord.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"

using catalogues::PhytoProductRecord;
using exchange::OldPhytoProductRecord;

namespace {

QByteArray oldProductSlot(const QByteArray &name)
{
    QByteArray slot(OldPhytoProductRecord::Length, ' ');
    slotbytes::putText(slot, 3, 40, "  " + name);
    slotbytes::putText(slot, 43, 11, " 12.5");
    slotbytes::putText(slot, 82, 10, "01/02/2003");
    slotbytes::putText(slot, 152, 10, " 7 ");
    slotbytes::putText(slot, 222, 40, "  " + QByteArray(38, 'o'));
    return slot;
}

} // namespace

TEST(OldPhytoProductRecordTest, FieldsTileTheSlot)
{
    using O = OldPhytoProductRecord;
    EXPECT_TRUE(storage::FieldSpans(O::Reserved0, O::ProductName, O::UnitPrice, O::DosePerHa, O::CostPerHa,
                                    O::DoseUnit, O::PurchaseDate, O::Supplier, O::InvoiceRef, O::Stock,
                                    O::StorageType, O::StorageName, O::StorageLocation, O::Observation)
                    .tile(O::Length));
}

class CatalogueImportTest : public ProgramFolderTest {};

TEST_F(CatalogueImportTest, PhytoListsAreCopiedAsReadAndRecordsConvertedUpToTheHighestNumber)
{
    writeBytes(u"Apports/ListeHerbicides.fic", "\"Alpha\",1\r\n\"Gamma\",\"3\"\r\n\"Beta\",2\r\n");
    writeBytes(u"Apports/Herbicides.fic", oldProductSlot("Alpha") + oldProductSlot("Beta") + oldProductSlot("Gamma"));
    writeBytes(u"Apports/ListeDivers.fic", "\"Un\",1\r\n\"Trois\",3\r\n");
    writeBytes(u"Apports/Divers.fic", oldProductSlot("Un") + oldProductSlot("Deux"));
    writeBytes(u"Propos/K7PhytosInsecticides.fic", QByteArray(3 * 3041, 'x'));
    writeBytes(u"Propos/K7ListePhytosInsecticides.fic", "\"Ancien\",\"001\"\r\n");

    const exchange::CatalogueImports imports = exchange::readOldCatalogues(exchange::PhytoCatalogues);
    ASSERT_TRUE(imports.refusedFile.isEmpty());
    ASSERT_TRUE(exchange::writeCatalogues(imports));

    EXPECT_EQ(readBytes(u"Propos/K7ListePhytosHerbicides.fic"), "\"Alpha\",1\r\n\"Gamma\",\"3\"\r\n\"Beta\",2\r\n");
    EXPECT_EQ(readBytes(u"Propos/K7PhytosHerbicides.fic").size(), 3 * 3041);
    EXPECT_EQ(readBytes(u"Propos/K7ListePhytosDivers.fic"), "\"Un\",1\r\n"); // pair 3 beyond the 2-slot file
    EXPECT_EQ(readBytes(u"Propos/K7PhytosDivers.fic").size(), 3041);
    EXPECT_EQ(readBytes(u"Propos/K7ListePhytosInsecticides.fic"), "");
    EXPECT_EQ(readBytes(u"Propos/K7PhytosInsecticides.fic"), "");

    const storage::Record gamma =
        storage::RecordFile(u"Propos/K7PhytosHerbicides.fic", PhytoProductRecord::SlotLength).read(3);
    EXPECT_EQ(gamma.get(PhytoProductRecord::ProductName), QStringLiteral("Gamma").leftJustified(40));
    EXPECT_EQ(gamma.get(PhytoProductRecord::UnitPrice), QStringLiteral("12.5").leftJustified(11));
    EXPECT_EQ(gamma.get(PhytoProductRecord::Stock), QStringLiteral("7").leftJustified(10));
    EXPECT_EQ(gamma.get(PhytoProductRecord::Observation), QString(38, u'o').leftJustified(100));
    EXPECT_EQ(gamma.get(PhytoProductRecord::RecordNoText), "   ");
    EXPECT_EQ(gamma.get(PhytoProductRecord::FamilyLetter), "  ");
    const QByteArray bytes = gamma.bytes();
    EXPECT_EQ(bytes.mid(3, 10), QByteArray(10, '\0'));
    EXPECT_EQ(bytes.mid(75, 11), QByteArray(11, '\0'));
    EXPECT_EQ(bytes.mid(949, 100), QByteArray(100, '\0'));
    EXPECT_EQ(bytes.mid(3021), QByteArray(20, '\0'));
    EXPECT_EQ(gamma.get(PhytoProductRecord::Uses[0].Dose), 0.0f);
    EXPECT_EQ(gamma.get(PhytoProductRecord::Uses[0].Crop), QString(40, u' '));
}
