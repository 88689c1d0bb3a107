/*
 * Reads the handheld's journal and detail files and sorts each journal row into an operation ready
 * to integrate, a refusal with its reason, or one already received. All detail files are read
 * first, filling the display grids and one common list of detail lines. Each journal row then
 * finds its details by family and operation number, and is known again by a fingerprint of its
 * text. The display rows are lenient and show faulty values, while the checks are strict and
 * decide what becomes an operation. Nothing is written here.
 */
#include "exchange/ReturnedOperations.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "exchange/ReturnedLines.h"
#include "exchange/ReturnedProducts.h"
#include "records/PhytoProducts.h"
#include "storage/CatalogueNameList.h"
#include "storage/DateText.h"
#include "storage/LineFile.h"
#include "storage/SubPaths.h"
#include "storage/Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace exchange {

namespace {

using basic::trimSpaces;

// A field needs the bar that closes it, so a journal line must hold seven bars for the campaign in
// field 7 to be read.
constexpr int JournalFields = 7;
constexpr int ObservationLength = 100;

// A family file and the number of fields of its lines.
struct FamilyFile {
    QStringView word;
    int fields;
};
constexpr FamilyFile InterFile{u"Inter", 8};
// Field 13 is cut off with the others so that it does not run into the observation, which is the
// text after the last counted bar.
constexpr FamilyFile SowingFile{u"Semis", 13};
constexpr FamilyFile FertiliserFile{u"Engrais", 10};
constexpr int TreatmentFields = 7;

// A returned number as the program takes it, the one rule for the grid, the
// computations and the files alike: blanks trimmed, a decimal comma read as
// the point ("2,5" is 2.5 and is stored "2.5").
QString returnedNumberText(const QString &text)
{
    QString point = trimSpaces(text);
    // Each comma becomes a point, so "1,5,2" turns into "1.5.2", which strictNumber then refuses.
    point.replace(u',', u'.');
    return point;
}

// A number where a number must stand: digits with at most one point or comma
// and a sign, blanks around; empty counts 0 only where `emptyIsZero`.
std::optional<double> strictNumber(const QString &text, bool emptyIsZero = false)
{
    // Takes "5.", ".5" and "-3", but not "1e3" or digits with a blank between them.
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
    const QString point = returnedNumberText(text);
    if (point.isEmpty())
        return emptyIsZero ? std::optional<double>(0) : std::nullopt;
    if (!form.match(point).hasMatch())
        return std::nullopt;
    return basic::parseNumber(point);
}

// The value the grid computes with; a field that is no number counts 0 there
// (its row is refused all the same).
double gridValue(const SplitLine &split, int field)
{
    return strictNumber(split.field(field), true).value_or(0);
}

std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    // "12,0" passes as 12 while "12,5" and an empty text give no value. Both bounds are included,
    // and they are tested before the cast so that the value fits an int.
    const std::optional<double> value = strictNumber(text);
    if (!value || *value != std::floor(*value) || *value < low || *value > high)
        return std::nullopt;
    return int(*value);
}

// A detail line of a family file, with its operation number.
struct DetailLine {
    // The family is the word of the file name, which is also the kind a journal row must carry to
    // match. The whole line is kept beside its fields for the fingerprint and the character check.
    QString family;
    double number = 0;
    QString line;
    SplitLine split;
    QString observation;
};

bool counts(const SplitLine &split)
{
    // Serves detail and journal lines alike, though field 2 of a journal line is its date. A line
    // that fails is passed over without a refusal.
    return basic::parseNumber(split.field(2)) > 0;
}

QString lastFive(const QString &field)
{
    // Cut first and trimmed after: "AB   12" gives "   12", then "12". Blanks at the end of the
    // field therefore count among the five.
    return trimSpaces(field.right(5));
}

QStringList trimmedFields(const SplitLine &split, int from, int to)
{
    // Both bounds are field numbers counted from 1, and both are included.
    QStringList cells;
    for (int f = from; f <= to; ++f)
        cells.append(trimSpaces(split.field(f)));
    return cells;
}

// Number fields as the integration reads them and the files keep them.
QStringList numberFields(const SplitLine &split, int from, int to)
{
    QStringList cells;
    for (int f = from; f <= to; ++f)
        cells.append(returnedNumberText(split.field(f)));
    return cells;
}

// The grid row of a detail line, in the columns of its grid.
QStringList gridRow(QStringView family, const SplitLine &split, const QString &observation)
{
    // The family and operation number open the row and the observation closes it, whatever the
    // family puts between them.
    QStringList row{family.toString(), lastFive(split.field(1))};
    if (family == InterFile.word) {
        row += trimmedFields(split, 2, 5);
        row.append(trimSpaces(split.field(6)) + u':' + trimSpaces(split.field(7)));
        // A total no whole number of minutes holds shows none; its row is
        // refused.
        const double perHa = gridValue(split, 6) * 60 + gridValue(split, 7);
        // Time per hectare by surface, with part minutes dropped: 1 h 15 on 1.5 ha is 75 * 1.5 =
        // 112.5, kept as 112 and shown as 01:52. The intervention check floors the same way, so
        // the grid and the operation agree.
        const std::optional<qint32> total = basic::floorToInt32(perHa * gridValue(split, 8));
        row.append(total ? basic::formatNumber(double(*total / 60), u"00") + u':'
                               + basic::formatNumber(double(*total % 60), u"00")
                         : QString());
        row.append(returnedNumberText(split.field(8)));
    } else if (family == SowingFile.word) {
        row += trimmedFields(split, 2, 7);
        row += numberFields(split, 8, 9);
        // The total is computed, not read: 2.5 ha at 120 per hectare shows 300. A field that is no
        // number makes it 0.
        row.append(basic::formatNumber(gridValue(split, 8) * gridValue(split, 9), u"0.00"));
        row += trimmedFields(split, 10, 12);
    } else if (family == FertiliserFile.word) {
        // Only the first cell shown changes. The detail line keeps the family of its file, so
        // journal rows still match it as "Engrais".
        const QString product = split.field(5);
        for (QStringView word : ManureLeadingWords)
            if (product.startsWith(word))
                row[0] = QStringLiteral("Amendement");
        row += trimmedFields(split, 2, 5);
        row += numberFields(split, 6, 10);
    } else {
        row += trimmedFields(split, 2, 5);
        row += numberFields(split, 6, 7);
    }
    row.append(trimSpaces(observation));
    return row;
}

// Reads a family file into its grid rows and detail lines.
void readFamilyFile(const QString &folder, QStringView word, int fields, std::vector<QStringList> &grid,
                    std::vector<DetailLine> &details, std::vector<ReadFile> &files,
                    std::optional<storage::FailedCall> &unread)
{
    const QString path = QDir(folder).filePath(word.toString() + QStringLiteral(".txt"));
    // A missing file leaves `unread` empty and simply adds no rows; a refused read sets it, and
    // the caller stops on that.
    const std::optional<QByteArray> bytes = readReturnedFile(path, &unread);
    if (!bytes)
        return;
    files.push_back({path, *bytes});
    for (const QString &line : returnedLines(*bytes)) {
        if (line.size() > MaxReturnedLineLength)
            continue;
        SplitLine split = splitReturnedLine(line, fields);
        if (!counts(split))
            continue;
        // Cut to length before it is trimmed, so leading blanks use up part of the 100 characters.
        const QString observation = split.rest.left(ObservationLength);
        grid.push_back(gridRow(word, split, observation));
        // Braces evaluate from left to right, so field 1 is read before the split is moved into
        // the detail line. The grid row must be built earlier for the same reason.
        details.push_back({word.toString(), basic::parseNumber(lastFive(split.field(1))), line, std::move(split),
                           trimSpaces(observation)});
    }
}

// In the checks, an optional without a value means that the row passed.
struct Refused {
    QString reason;
};

// The checks of the detail rows of each kind; a refusal names the first fault.
class DetailCheck {
public:
    std::optional<Refused> intervention(const DetailLine &d, ReturnedOperation &op)
    {
        const SplitLine &s = d.split;
        // Zero hours with zero minutes pass; an empty field does not, since wholeNumber has no
        // value for it.
        const std::optional<int> hours = wholeNumber(s.field(6), 0, 999);
        const std::optional<int> minutes = wholeNumber(s.field(7), 0, 59);
        if (!hours || !minutes)
            return Refused{QStringLiteral("temps invalide")};
        const std::optional<double> surface = strictNumber(s.field(8));
        if (!surface || !(*surface > 0))
            return Refused{QStringLiteral("surface invalide")};
        const std::optional<qint32> total = basic::floorToInt32((*hours * 60 + *minutes) * *surface);
        // The total must stay within 32767 hours: 999 h 59 on 40 ha is 2399960 minutes, about
        // 39999 hours, and is refused. Dividing by 60.0 keeps the minutes, so 32767 h 01 is
        // already too much.
        if (!total || *total / 60.0 > 32767)
            return Refused{QStringLiteral("temps invalide")};
        op.interventions.push_back({trimSpaces(s.field(5)), *hours, *minutes, returnedNumberText(s.field(8)), *surface,
                                    *total, d.observation});
        return std::nullopt;
    }

    std::optional<Refused> sowing(const DetailLine &d, ReturnedOperation &op)
    {
        // Only the surface and the quantity can refuse a sowing row; its text fields are taken as
        // they come, without a catalogue search.
        const SplitLine &s = d.split;
        const std::optional<double> surface = strictNumber(s.field(8));
        if (!surface || !(*surface > 0))
            return Refused{QStringLiteral("surface invalide")};
        const std::optional<double> perHa = strictNumber(s.field(9));
        if (!perHa || !(*perHa > 0))
            return Refused{QStringLiteral("quantité invalide")};
        op.sowings.push_back({trimSpaces(s.field(5)), trimSpaces(s.field(6)), trimSpaces(s.field(7)), *surface,
                              *perHa, trimSpaces(s.field(10)), trimSpaces(s.field(11)), trimSpaces(s.field(12)),
                              d.observation});
        return std::nullopt;
    }

    std::optional<Refused> application(const DetailLine &d, ReturnedOperation &op)
    {
        const SplitLine &s = d.split;
        const std::optional<double> perHa = strictNumber(s.field(6));
        const std::optional<double> quantity = strictNumber(s.field(7));
        if (!perHa || !(*perHa > 0) || !quantity || !(*quantity > 0))
            return Refused{QStringLiteral("quantité invalide")};
        ReturnedApplication a;
        for (int i = 0; i < 3; ++i) {
            // Fields 8 to 10 may be empty and then count 0, but text that is no number refuses the
            // row.
            const std::optional<double> units = strictNumber(s.field(8 + i), true);
            if (!units)
                return Refused{QStringLiteral("unités invalides")};
            a.npkText[std::size_t(i)] = basic::plainNumberText(*units);
        }
        // The search comes after the number checks, so a row with both faults is refused for its
        // numbers. The names and the number kept are those of the catalogue entry found, not the
        // text sent.
        const std::optional<ReturnedProduct> product = m_products.fertiliser(trimSpaces(s.field(5)));
        if (!product)
            return Refused{QStringLiteral("produit absent du catalogue")};
        a.species = product->species;
        a.product = product->name;
        a.productNo = product->number;
        a.quantityPerHa = *perHa;
        a.quantity = *quantity;
        a.quantityPerHaText = basic::plainNumberText(*perHa);
        a.quantityText = basic::plainNumberText(*quantity);
        a.observation = d.observation;
        op.applications.push_back(std::move(a));
        return std::nullopt;
    }

    std::optional<Refused> treatment(const DetailLine &d, ReturnedOperation &op)
    {
        const SplitLine &s = d.split;
        const std::optional<double> perHa = strictNumber(s.field(6));
        const std::optional<double> quantity = strictNumber(s.field(7));
        if (!perHa || !(*perHa > 0) || !quantity || !(*quantity > 0))
            return Refused{QStringLiteral("quantité invalide")};
        // The family takes part in the search, so the product is looked up for the file its row
        // came from.
        const std::optional<ReturnedProduct> product = m_products.treatment(d.family, trimSpaces(s.field(5)));
        if (!product)
            return Refused{QStringLiteral("produit absent du catalogue")};
        op.treatments.push_back({d.family, product->name, product->number, *perHa, *quantity, d.observation});
        return std::nullopt;
    }

private:
    ReturnedProducts m_products;
};

QString cropPlanKey(const storage::Record &record)
{
    using R = cropplan::CropPlanParcelRecord;
    // Islet 3 and parcel 12 give "003_012", seven characters, the length cut from the journal's
    // parcel field. The two must change together.
    return basic::formatNumber(record.get(R::IsletNo), u"000") + u'_'
           + basic::formatNumber(record.get(R::ParcelNo), u"000");
}

// The parcels of each campaign's crop plan, read once per campaign: for
// each key, its crops and their slots in slot order.
class CropPlanKeys {
public:
    // The parcel's slot with the crop, 0 when it grows another; none when
    // the campaign's crop plan does not hold the parcel.
    std::optional<int> slot(int campaign, const QString &key, const QString &crop)
    {
        // The campaign is narrowed to 16 bits for the crop plan, so callers must check its range
        // first. A campaign without parcels is remembered too and is not read again.
        auto found = m_parcels.find(campaign);
        if (found == m_parcels.end()) {
            QHash<QString, std::vector<std::pair<QString, int>>> parcels;
            for (const cropplan::CropPlanSlot &slot : cropplan::liveRecords(qint16(campaign)))
                parcels[cropPlanKey(slot.record)].emplace_back(
                    basic::trimTrailingSpaces(slot.record.get(cropplan::CropPlanParcelRecord::CropName)), slot.slot);
            found = m_parcels.insert(campaign, parcels);
        }
        const auto parcel = found->constFind(key);
        if (parcel == found->constEnd())
            return std::nullopt;
        // The first slot with the crop wins when a parcel holds it several times. The names must
        // be equal as they stand, case included.
        for (const auto &[parcelCrop, slot] : *parcel)
            if (parcelCrop == crop)
                return slot;
        return 0;
    }

private:
    QHash<int, QHash<QString, std::vector<std::pair<QString, int>>>> m_parcels;
};

// The files keep Windows-1252 text: a row with a character it lacks is
// refused whole rather than stored with "?" in its place.
std::optional<Refused> unstorableCharacter(const QString &journalLine, const std::vector<const DetailLine *> &details)
{
    // The journal line is searched before the details, and the first character found is the one
    // named. Whole lines are searched, even the part of an observation past its cut.
    std::optional<QString> found = storage::firstUnencodableCharacter(journalLine);
    for (auto detail = details.begin(); !found && detail != details.end(); ++detail)
        found = storage::firstUnencodableCharacter((*detail)->line);
    if (!found)
        return std::nullopt;
    return Refused{QStringLiteral("caractère %1 impossible à enregistrer").arg(*found)};
}

QString fingerprint(const QString &journalLine, const std::vector<const DetailLine *> &details)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The text hashed is the decoded and repaired one, so a change to the decoding or the repairs
    // can change fingerprints and make received operations look new.
    hash.addData(journalLine.toUtf8());
    for (const DetailLine *detail : details) {
        // Control characters have become blanks in each line, so this separator cannot occur
        // inside one and the bounds between lines stay clear.
        hash.addData(QByteArrayView("\n"));
        hash.addData(detail->line.toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString refusalLine(const ReturnedRefusal &refusal)
{
    // The number reads 0 when the one sent does not fit 32 bits.
    const ReturnedJournalRow &j = refusal.journal;
    return QStringLiteral("Refusée : ") + j.date + u' ' + j.parcelKey + u' ' + j.kind + QStringLiteral(" n° ")
           + QString::number(j.number) + QStringLiteral(" (") + refusal.reason + u')';
}

QStringList readReceivedFingerprints()
{
    return storage::readLineFile(storage::subpath::HandheldReceived).value_or(QStringList());
}

ReturnedFiles readReturnedFiles(const QString &encoursFolder)
{
    ReturnedFiles result;
    const QString journalPath = QDir(encoursFolder).filePath(QStringLiteral("Journal2.txt"));
    // Without the journal no detail file is opened. The result then tells a missing journal from a
    // refused read by `unread` alone.
    const std::optional<QByteArray> journalBytes = readReturnedFile(journalPath, &result.unread);
    if (!journalBytes)
        return result;
    result.journalFound = true;
    result.files.push_back({journalPath, *journalBytes});

    // Must be complete before the journal loop, which keeps pointers into it; a later push_back
    // could leave them dangling.
    std::vector<DetailLine> details;
    ReturnedGrids &grids = result.grids;
    struct Family {
        QStringView word;
        int fields;
        // A reference, so that the four treatment files fill one and the same grid.
        std::vector<QStringList> &grid;
    };
    // The treatments in the order the grid has always listed them.
    const Family families[] = {
        {InterFile.word, InterFile.fields, grids.interventions},
        {SowingFile.word, SowingFile.fields, grids.sowings},
        {FertiliserFile.word, FertiliserFile.fields, grids.fertilisations},
        {u"Herbicides", TreatmentFields, grids.treatments},
        {u"Fongicides", TreatmentFields, grids.treatments},
        {u"Insecticides", TreatmentFields, grids.treatments},
        {u"Divers", TreatmentFields, grids.treatments},
    };
    for (const Family &family : families) {
        readFamilyFile(encoursFolder, family.word, family.fields, family.grid, details, result.files, result.unread);
        // A file the system would not give is not a file without rows: the
        // run stops there, rather than refuse its operations as having no
        // detail.
        if (result.unread) {
            // A fresh result carries the failed call alone; the grids and files gathered so far
            // are dropped with the old one.
            ReturnedFiles unreadable;
            unreadable.unread = result.unread;
            return unreadable;
        }
    }

    const QStringList receivedList = readReceivedFingerprints();
    QSet<QString> received(receivedList.begin(), receivedList.end());
    CropPlanKeys keys;
    DetailCheck check;
    for (const QString &line : returnedLines(*journalBytes)) {
        const SplitLine split = splitReturnedLine(line, JournalFields);
        if (!counts(split))
            continue;
        const QString parcel = trimSpaces(split.field(3));
        const double number = basic::parseNumber(split.field(6));
        const double campaign = basic::parseNumber(split.field(7));
        // Added before the checks, so the grid also shows the rows that are refused or already
        // received.
        grids.journal.push_back({trimSpaces(split.field(2)), u' ' + parcel, trimSpaces(split.field(4)),
                                 trimSpaces(split.field(5)), basic::plainNumberText(number),
                                 basic::plainNumberText(campaign)});

        ReturnedOperation op;
        ReturnedJournalRow &j = op.journal;
        j.date = trimSpaces(split.field(2));
        // In "003_012 Grand champ" the first seven characters are the key, the eighth is skipped
        // and the name starts at the ninth.
        j.parcelKey = parcel.left(7);
        j.parcelName = trimSpaces(parcel.mid(8));
        j.kind = trimSpaces(split.field(4));
        j.crop = trimSpaces(split.field(5));
        // A lenient value, so that a refusal can show a number even for a faulty row. The strict
        // test on the field's text comes further down, before the number is used to match details.
        j.number = basic::toInt32(std::trunc(number)).value_or(0);
        j.campaign = basic::toInt32(std::trunc(campaign)).value_or(0);
        const auto refuse = [&](const QString &reason) { result.refusals.push_back({j, reason}); };

        // Tested only once the journal row is filled, so that the refusal can say which operation
        // it concerns.
        if (line.size() > MaxReturnedLineLength) {
            refuse(QStringLiteral("ligne trop longue"));
            continue;
        }
        // The length is tested as well, so a date that parses but is not written in ten characters
        // is refused.
        if (j.date.size() != 10 || !storage::dateFromText(j.date).isValid()) {
            refuse(QStringLiteral("date invalide"));
            continue;
        }
        if (!wholeNumber(split.field(6), 1, 32767)) {
            refuse(QStringLiteral("numéro invalide"));
            continue;
        }
        // The range test keeps the campaign within the 16 bits that slot() narrows it to. A faulty
        // campaign gets the same refusal as a parcel the crop plan lacks.
        const std::optional<int> planSlot =
            wholeNumber(split.field(7), 1, 9999) ? keys.slot(j.campaign, j.parcelKey, j.crop) : std::nullopt;
        if (!planSlot) {
            refuse(QStringLiteral("parcelle absente de l'assolement"));
            continue;
        }
        // 0 is accepted here: the parcel is in the crop plan, but with another crop.
        j.cropPlanSlot = *planSlot;
        const bool treatment = records::phytoFamily(j.kind) != nullptr;
        if (!treatment && j.kind != InterFile.word && j.kind != SowingFile.word && j.kind != FertiliserFile.word) {
            refuse(QStringLiteral("famille inconnue"));
            continue;
        }
        std::vector<const DetailLine *> matched;
        for (const DetailLine &detail : details)
            if (detail.family == j.kind && detail.number == j.number) {
                // Kept in the order of the file, which the fingerprint depends on.
                matched.push_back(&detail);
                // An intervention takes its first detail row only.
                if (j.kind == InterFile.word)
                    break;
            }
        if (matched.empty()) {
            refuse(QStringLiteral("détail absent"));
            continue;
        }
        // Taken before the row checks, so an operation received earlier is counted as such even if
        // its product has since left the catalogue. For an intervention, only its first detail row
        // enters the fingerprint.
        op.fingerprint = fingerprint(line, matched);
        if (received.contains(op.fingerprint)) {
            ++result.alreadyIntegrated;
            continue;
        }
        std::optional<Refused> refused = unstorableCharacter(line, matched);
        // One refused row refuses the whole operation: the rows already added to `op` go away with
        // it, and the later ones are not checked.
        for (const DetailLine *detail : matched) {
            if (refused)
                break;
            if (j.kind == InterFile.word)
                refused = check.intervention(*detail, op);
            else if (j.kind == SowingFile.word)
                refused = check.sowing(*detail, op);
            else if (j.kind == FertiliserFile.word)
                refused = check.application(*detail, op);
            else
                refused = check.treatment(*detail, op);
        }
        if (refused) {
            refuse(refused->reason);
            continue;
        }
        // The same rows twice in one file are integrated once.
        received.insert(op.fingerprint);
        // Comes after the insert because the move takes the fingerprint away. A second identical
        // row then counts as already integrated, whereas a refused one is refused again each time
        // it appears.
        result.operations.push_back(std::move(op));
    }
    return result;
}

bool holdsUnintegratedRows(const QString &encoursFolder)
{
    const ReturnedFiles files = readReturnedFiles(encoursFolder);
    // A failed read answers yes, since the rows behind it are unknown. Rows already received do
    // not count, and a missing journal answers no.
    return files.unread || !files.operations.empty() || !files.refusals.empty();
}

} // namespace exchange
