// A season from an empty program folder, through the screens only, as a new
// user goes: the first start with the factory data, the register, the list
// items lengthened to the longest their editors take, the crop plan with its
// group, the catalogue cards, one save on every record screen, one
// correction of each kind, plans 1 and 2, and a handheld import. Every value
// is one the screens offer (the widest item of each list, the whole group);
// every save goes through without a message, and its bytes are those the
// fields keep.
#include "SeasonFarm.h"

namespace {

class SeasonTest : public season::SeasonFarm {};

} // namespace

TEST_F(SeasonTest, FromAnEmptyFolderEverySaveGoesThroughWithTheBytesItsFieldsKeep)
{
    enterFarm();
    recordEveryOperation();
    correctEachKind();
    const int screenEntries = storage::readCount(storage::subpath::JournalCounter);
    importFromHandheld();
    expectJournalLinked(screenEntries);
    expectEveryChangeInASave("fin de campagne");
}
