#pragma once

#include "basic/Trim.h"
#include "catalogues/EditorList.h"
#include "storage/Windows1252.h"
#include "support/ProgramFolderTest.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace picklistfixture {

// Windows-1252 text filled to `width` with `fill`.
inline QByteArray padded(const QString &text, int width, char fill = ' ')
{
    QByteArray bytes = storage::toWindows1252(text).left(width);
    return bytes + QByteArray(width - bytes.size(), fill);
}

inline QByteArray int16Bytes(qint16 value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

// A 90-byte pick-list slot laid out by hand: label 0-39, code 40-43, number
// 44-45, detail 46-85, reserved 86-87, tag 88-89. Every argument but the
// numbers is given at its full width.
inline QByteArray handSlot(const QByteArray &label, const QByteArray &code, qint16 number,
                           const QByteArray &detail, const QByteArray &tag, qint16 reserved = 0)
{
    EXPECT_EQ(label.size(), 40);
    EXPECT_EQ(code.size(), 4);
    EXPECT_EQ(detail.size(), 40);
    EXPECT_EQ(tag.size(), 2);
    return label + code + int16Bytes(number) + detail + int16Bytes(reserved) + tag;
}

// The date the catalogue tests save on.
inline constexpr QStringView WorkingDate = u"15/03/2024";

inline const QByteArray Blanks40(40, ' ');
inline const QByteArray Nul4(4, '\0');

// The slot a whole-list save writes for `label` at `slot`.
inline QByteArray savedSlot(const QString &label, qint16 slot, const QByteArray &tag = "X ")
{
    return handSlot(padded(label, 40), Nul4, slot, Blanks40, tag);
}

// A slot as the first-run initialisation writes it: code "01" and number 1.
inline QByteArray factorySlot(const QString &label, const QByteArray &tag = "X ")
{
    return handSlot(padded(label, 40), "01  ", 1, Blanks40, tag);
}

// A slot of an entry a person added to a tagged list: no code, number 0.
inline QByteArray addedSlot(const QString &label, const QByteArray &tag)
{
    return handSlot(padded(label, 40), "    ", 0, Blanks40, tag);
}

inline QByteArray factoryFile(const std::vector<QString> &labels)
{
    QByteArray bytes;
    for (const QString &label : labels)
        bytes += factorySlot(label);
    return bytes;
}

// A sorted list box's order, without regard to case.
inline bool caseInsensitive(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

template <typename Items>
QStringList trimmedTexts(const Items &items)
{
    QStringList texts;
    for (const auto &item : items)
        texts.append(basic::trimSpaces(item.text));
    return texts;
}

} // namespace picklistfixture
