/*
 * Builds the files the crop-plan tests start from, and gives them their common base class. The
 * byte builders lay out register, islet and nomenclature slots at fixed offsets without going
 * through the record classes, so a wrong offset in those classes shows up as a failed test.
 * Crop-plan rows go the other way, through blankCropPlanRecord and writeCropPlanRecord.
 * CropPlanTest joins both: it makes the folders, then writes slots and the matching counter
 * together.
 */
#pragma once

#include "cropplan/CropPlanFile.h"
#include "cropplan/ParcelEntry.h"
#include "register/ParcelRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/Windows1252.h"
#include "support/ProgramFolderTest.h"

#include <QByteArray>
#include <QString>

// Slots built by hand from the documented offsets.
namespace fixture {

// The text is cut after encoding, so the width is in bytes; Windows-1252 uses one byte a
// character, so é takes one place. Longer text is cut without notice, and text of the exact width
// gets no fill.
inline QByteArray padded(const QString &text, int width, char fill = ' ')
{
    QByteArray bytes = storage::toWindows1252(text).left(width);
    return bytes + QByteArray(width - bytes.size(), fill);
}

// Replaces as many bytes as it puts in, so the slot keeps its length. The slot must already reach
// offset + width, or it would grow and shift the slots after it.
inline void putText(QByteArray &slot, int offset, int width, const QString &text)
{
    slot.replace(offset, width, fixture::padded(text, width));
}

// Low byte first: 2024 is 0x07E8 and is stored as E8 07. The masks also give negative values their
// two's complement bytes.
inline void putInt16(QByteArray &slot, int offset, int value)
{
    slot[offset] = char(value & 0xFF);
    slot[offset + 1] = char((value >> 8) & 0xFF);
}

// Filled by designated initializers in writeThreeParcelsIn2024, which must name the fields in the
// order declared here.
struct Parcel {
    qint16 isletNo = 1;
    qint16 parcelNo = 1;
    QString name = u"Parcelle"_qs;
    QString cultivated = u"2.5"_qs;
    qint16 cropCampaign = 0;
    QString cropName = QString();
};

// A register slot: islet, parcel, name, cultivable area, an owner and the
// current crop fields; the other bytes zero.
inline QByteArray parcelSlot(const Parcel &p)
{
    QByteArray slot(parcels::ParcelRecord::SlotLength, '\0');
    putInt16(slot, 2, p.isletNo);
    putInt16(slot, 4, p.parcelNo);
    putText(slot, 54, 40, p.name);
    putText(slot, 106, 40, u"Propriétaire"_qs);
    // The area starts with a space, " 2.5" before padding, so code that copies or compares it has
    // to cope with blanks on both sides.
    putText(slot, 179, 11, u" "_qs + p.cultivated);
    putText(slot, 451, 11, u"1.5"_qs);
    putText(slot, 1037, 10, u"01/02/2020"_qs);
    putText(slot, 1087, 40, p.cropName);
    putInt16(slot, 1139, p.cropCampaign);
    return slot;
}

// A crop-plan slot of a live parcel, every other byte blank or zero.
struct PlanParcel {
    qint16 registerNo = 1;
    qint16 campaign = 2024;
    qint16 isletNo = 1;
    qint16 parcelNo = 1;
    QString name = u"Parcelle"_qs;
    QString crop = u"Blé tendre"_qs;
    QString cultivated = u"2.5"_qs;
    QString family = u"Céréales"_qs;
    QString code = u"BH"_qs;
    QString group = QString();
    QString afgn = u"A"_qs;
    qint16 nutTrees = 0;
};

// Leaves registerNo at 1, so rows made this way share one register number; a test that follows
// rows back to the register must set it, as writeThreeParcelsIn2024 does. Zero for all three
// numbers gives a row that is not live.
inline PlanParcel planParcel(qint16 isletNo, qint16 parcelNo, qint16 campaign = 2024)
{
    PlanParcel p;
    p.isletNo = isletNo;
    p.parcelNo = parcelNo;
    p.campaign = campaign;
    return p;
}

inline storage::Record planRecord(const PlanParcel &p)
{
    using R = cropplan::CropPlanParcelRecord;
    storage::Record record = cropplan::blankCropPlanRecord();
    record.set(R::RegisterNo, p.registerNo);
    record.set(R::Campaign, p.campaign);
    record.set(R::IsletNo, p.isletNo);
    record.set(R::ParcelNo, p.parcelNo);
    record.set(R::ParcelName, p.name);
    record.set(R::CropName, p.crop);
    record.set(R::CultivatedArea, p.cultivated);
    record.set(R::CropFamily, p.family);
    record.set(R::CropCode, p.code);
    record.set(R::CropGroup, p.group);
    record.set(R::AfgnCode, p.afgn);
    record.set(R::NutTrees, p.nutTrees);
    return record;
}

// What the entry frame holds for soft wheat, every box filled.
inline cropplan::EntryFields wheatEntry()
{
    cropplan::EntryFields f;
    f.cropFamily = u"Céréales"_qs;
    f.cropName = u"Blé tendre"_qs;
    // One digit here and a code with spaces around it: the colour file of an entered parcel must
    // still read 07BH.
    f.colourText = u"7"_qs;
    f.cropCode = u" BH "_qs;
    f.cropGroup = u"Blés"_qs;
    // The date holds underscores in place of digits, so it is not a usable date.
    f.startDate = u"__/__/____"_qs;
    f.observation = u"Observée"_qs;
    f.afgn = u"A"_qs;
    f.bio = u"AB"_qs;
    f.nutTreesText = u"3"_qs;
    f.irrigated = true;
    return f;
}

// An islet slot: number, reference area, commune code and name.
inline QByteArray isletSlot(qint16 isletNo, const QString &reference, const QString &code,
                     const QString &commune)
{
    // The fields set cover bytes 0 to 12 and 24 to 71; the others stay NUL.
    QByteArray slot(122, '\0');
    fixture::putInt16(slot, 0, isletNo);
    fixture::putText(slot, 2, 11, reference);
    fixture::putText(slot, 24, 8, code);
    fixture::putText(slot, 32, 40, commune);
    return slot;
}

// A crop nomenclature slot.
inline QByteArray cropSlot(const QString &family, const QString &code, qint16 colour, const QString &name,
                    qint16 eligible = 1, const QString &letter = u"A"_qs)
{
    // The six fields fill the slot without a gap: 40 + 10 + 2 + 80 + 2 + 2 = 136.
    QByteArray slot(136, '\0');
    fixture::putText(slot, 0, 40, family);
    fixture::putText(slot, 40, 10, code);
    fixture::putInt16(slot, 50, colour);
    fixture::putText(slot, 52, 80, name);
    fixture::putInt16(slot, 132, eligible);
    fixture::putText(slot, 134, 2, letter);
    return slot;
}

} // namespace fixture

class CropPlanTest : public ProgramFolderTest {
protected:
    // Done in the constructor, which runs before SetUp: derived classes override SetUp without
    // calling a base version, and their first writes need these folders.
    CropPlanTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Registre");
        makeFolder(u"Propos");
    }

    void writePlan(const std::vector<fixture::PlanParcel> &parcels)
    {
        const storage::FixtureWriteScope fixtureWrites;
        int slot = 0;
        for (const fixture::PlanParcel &p : parcels)
            cropplan::writeCropPlanRecord(++slot, fixture::planRecord(p));
        // Slots are numbered from 1 in list order, so after the loop slot is both the last one
        // used and the count. An empty list writes a counter of 0.
        cropplan::writeCropPlanCounter(slot);
    }

    void writeRegister(const std::vector<fixture::Parcel> &parcels)
    {
        QByteArray bytes;
        for (const fixture::Parcel &p : parcels)
            bytes += fixture::parcelSlot(p);
        // The slots are joined first and written as one file, so place in the list is the register
        // number, starting at 1.
        writeBytes(storage::subpath::Parcels, bytes);
        writeBytes(storage::subpath::ParcelCounter, QByteArray::number(parcels.size()) + "\r\n");
    }

    // Three register parcels (001_001, 001_002, 002_001), each with its
    // record of campaign 2024 in the slot of its register number.
    void writeThreeParcelsIn2024()
    {
        writeRegister({{.isletNo = 1, .parcelNo = 1}, {.isletNo = 1, .parcelNo = 2},
                       {.isletNo = 2, .parcelNo = 1}});
        std::vector<fixture::PlanParcel> plan;
        for (const qint16 registerNo : {1, 2, 3}) {
            // Register number 1 gives 1/1, 2 gives 1/2 and 3 gives 2/1, the same order as the
            // register above; a mismatch would tie a plan row to another parcel.
            fixture::PlanParcel p = fixture::planParcel(registerNo == 3 ? 2 : 1, registerNo == 2 ? 2 : 1);
            p.registerNo = registerNo;
            plan.push_back(p);
        }
        writePlan(plan);
    }

    storage::Record registerRecord(int slot) const
    {
        // Opens the file afresh on each call, so a test sees what the last operation left on disk.
        return storage::RecordFile(storage::subpath::Parcels, parcels::ParcelRecord::SlotLength).read(slot);
    }
};
