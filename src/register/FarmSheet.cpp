/*
 * Moves the farm identity sheet between its boxes and the numbered items of the identity file,
 * with the contacts and partners kept in files of their own. Loading resets the boxes, copies the
 * items in, then uses the two stored counts to read the lists. Saving goes the other way: the
 * lists are written first and the identity with their counts last, all inside one storage::save.
 * Options are held as numbers, with -1 for none, and become empty items in the file.
 */
#include "register/FarmSheet.h"

#include "basic/WholeNumbers.h"
#include "register/BoxValues.h"
#include "storage/Save.h"

#include <algorithm>

namespace parcels {

namespace {

// Item numbers of the identity file.
constexpr int FirstText = 1, FirstDigits = 19, FirstObservation = 31, FirstDate = 33,
              FirstIdentifier = 36, FirstSpecies = 47, StatusItem = 52, CompanyItem = 53,
              FirstContract = 54, ContactCountItem = 62, PartnerCountItem = 63;

// A masked box takes only a value that fits its mask; an empty one leaves it.
void putMasked(QString &box, const QString &value, QStringView emptyMask)
{
    if (fitsMask(value, emptyMask))
        box = value;
}

// A number too large for an integer is unreadable and counts 0.
int itemNumber(const app::FarmIdentity &identity, int n)
{
    return basic::toInt32(boxValue(identity.item(n))).value_or(0);
}

} // namespace

// The first row counts left to right, 0 to 4, the others right to left: row 1 gives 9 for column 0
// and 5 for column 4. For these ranges the result divided by 5 is the row again, which
// loadFarmSheet relies on.
int speciesOption(int row, int column)
{
    return row == 0 ? column : 5 * row + 4 - column;
}

void loadFarmSheet(FarmSheet &sheet)
{
    sheet.partners = {Partner{}};
    for (QString &box : sheet.text)
        box.clear();
    for (QString &box : sheet.digits)
        box.clear();
    for (QString &box : sheet.observations)
        box.clear();
    // Index 0 is left out here and in the identifiers below: those two boxes keep their content
    // unless putMasked finds a fitting value.
    sheet.dates[1] = sheet.dates[2] = app::EmptyDateText.toString();
    for (std::size_t i = 1; i < sheet.identifiers.size(); ++i)
        sheet.identifiers[i] = EmptyLivestockIdentifier.toString();
    sheet.species.fill(-1);
    sheet.status = sheet.companyForm = -1;
    sheet.contracts.fill(false);
    sheet.contacts.clear();

    const app::FarmIdentity identity = app::readFarmIdentity();
    for (int i = 0; i < 18; ++i)
        sheet.text[i] = identity.item(FirstText + i);
    for (int i = 0; i < 12; ++i)
        sheet.digits[i] = identity.item(FirstDigits + i);
    for (int i = 0; i < 2; ++i)
        sheet.observations[i] = identity.item(FirstObservation + i);
    for (int i = 0; i < 3; ++i)
        putMasked(sheet.dates[i], identity.item(FirstDate + i), app::EmptyDateText);
    for (int i = 0; i < 11; ++i)
        putMasked(sheet.identifiers[i], identity.item(FirstIdentifier + i),
                  i == 0 ? EmptyHolderIdentifier : EmptyLivestockIdentifier);

    // Options are switched on in increasing number, an empty item counting 0:
    // in each row the highest number stored stays on.
    std::array<int, FarmSheet::LivestockRows> stored;
    for (int r = 0; r < FarmSheet::LivestockRows; ++r)
        stored[r] = itemNumber(identity, FirstSpecies + r);
    // n / 5 is the row the option belongs to, whichever item held it. With 3, 7 and three empty
    // items stored, row 0 takes 0 and then 3, row 1 takes 7, and the other rows stay at -1.
    for (int n = 0; n < 5 * FarmSheet::LivestockRows; ++n)
        if (std::find(stored.begin(), stored.end(), n) != stored.end())
            sheet.species[n / 5] = n;

    const int status = itemNumber(identity, StatusItem);
    const int company = itemNumber(identity, CompanyItem);
    // Both items are matched against the same eight options: 0 and 1 set the status, 2 to 7 the
    // company form, and the frame follows the last match. With status 1 and an empty company item,
    // 0 is set first and hides the frame, then 1 replaces it and shows the frame.
    for (int n = 0; n < 8; ++n) {
        if (status != n && company != n)
            continue;
        (n < 2 ? sheet.status : sheet.companyForm) = n;
        sheet.companyFrameShown = showsCompanyFrame(n);
    }
    for (int k = 0; k < FarmSheet::ContractCount; ++k)
        sheet.contracts[k] = itemNumber(identity, FirstContract + k) != 0;

    // A count of 0, which an empty or unreadable item also gives, leaves the blank partner row and
    // the empty contact list set above.
    if (const int partners = itemNumber(identity, PartnerCountItem); partners > 0)
        sheet.partners = readPartners(partners);
    if (const int contacts = itemNumber(identity, ContactCountItem); contacts > 0)
        sheet.contacts = readContacts(contacts);
}

bool isStorable(const FarmSheet &sheet)
{
    return app::isWritable(farmIdentityOf(sheet, 0, 0));
}

app::FarmIdentity farmIdentityOf(const FarmSheet &sheet, int contactCount, int partnerCount)
{
    app::FarmIdentity identity;
    // Item numbers start at 1, the array at 0.
    const auto put = [&identity](int n, const QString &value) { identity.items[n - 1] = value; };
    // An option that is off becomes an empty string, not "-1"; on loading, an empty item counts as
    // 0.
    const auto option = [](int number) { return number < 0 ? QString() : QString::number(number); };
    for (int i = 0; i < 18; ++i)
        put(FirstText + i, sheet.text[i]);
    for (int i = 0; i < 12; ++i)
        put(FirstDigits + i, sheet.digits[i]);
    for (int i = 0; i < 2; ++i)
        put(FirstObservation + i, sheet.observations[i]);
    for (int i = 0; i < 3; ++i)
        put(FirstDate + i, sheet.dates[i]);
    for (int i = 0; i < 11; ++i)
        put(FirstIdentifier + i, sheet.identifiers[i]);
    for (int r = 0; r < FarmSheet::LivestockRows; ++r)
        put(FirstSpecies + r, option(sheet.species[r]));
    put(StatusItem, option(sheet.status));
    put(CompanyItem, option(sheet.companyForm));
    for (int k = 0; k < FarmSheet::ContractCount; ++k)
        put(FirstContract + k, sheet.contracts[k] ? QStringLiteral("1") : QStringLiteral("0"));
    put(ContactCountItem, QString::number(contactCount));
    put(PartnerCountItem, QString::number(partnerCount));
    identity.complete = true;
    return identity;
}

bool saveFarmSheet(FarmSheet &sheet, const QString &workingDate)
{
    // The contacts and partners, then the identity that counts them; a
    // failure puts back what was written.
    const int partnerCount = hasPartners(sheet.partners) ? int(sheet.partners.size()) : 0;
    // The working date goes into a copy that replaces the sheet only after the save succeeded, so
    // a failed save leaves the displayed update date as it was.
    FarmSheet saved = sheet;
    saved.dates[0] = workingDate;
    if (!storage::save([&] {
            // Each && stops at the first failure. Without partners their file is not touched; the
            // stored count of 0 keeps loadFarmSheet from reading its old slots.
            return (partnerCount == 0 || writePartners(sheet.partners)) && writeContacts(sheet.contacts)
                   && app::writeFarmIdentity(farmIdentityOf(saved, int(saved.contacts.size()), partnerCount));
        }))
        return false;
    sheet = std::move(saved);
    return true;
}

} // namespace parcels
