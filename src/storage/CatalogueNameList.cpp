/*
 * Reads a catalogue's names and numbers from a text value file and writes them back as lines of
 * the same kind. writeNameList only hands on what nameListLines builds, so the lines can also be
 * had without writing a file.
 */
#include "storage/CatalogueNameList.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "storage/StoredText.h"
#include "storage/TextValueFile.h"

namespace storage {

NameList readNameList(QStringView subPath, ZeroNumber rule)
{
    NameList list;
    TextValueReader reader(subPath);
    QString name;
    QString numberText;
    while (!reader.atEnd() && reader.read(name, numberText)) {
        // A number that does not convert to 32 bits counts as 0, and so falls under the zero rule
        // like a written 0.
        const qint32 number = basic::toInt32(basic::parseNumber(numberText)).value_or(0);
        if (number == 0) {
            if (rule == ZeroNumber::EndsList) {
                list.stoppedAtZero = true;
                break;
            }
            continue;
        }
        list.items.append({name, number});
        // The list need not be in number order, so the maximum is kept: 3, 7, 5 gives 7.
        list.highestNumber = std::max(list.highestNumber, number);
    }
    return list;
}

bool writeNameList(QStringView subPath, const QList<NameListItem> &items,
                   EmptyListForm emptyForm)
{
    return writeTextValueFile(subPath, nameListLines(items, emptyForm));
}

QList<TextValueLine> nameListLines(const QList<NameListItem> &items, EmptyListForm emptyForm)
{
    if (items.isEmpty())
        return {emptyForm == EmptyListForm::ZeroPair ? TextValueLine{0, 0} : TextValueLine{}};
    QList<TextValueLine> lines;
    // A name read from a list another program wrote may hold a stray quote:
    // it is written clean rather than stop every later save of the list.
    for (const NameListItem &item : items)
        lines.append({storableText(item.name, TextStore::QuotedValue), nameListNumber(item.number)});
    return lines;
}

QString nameListNumber(qint32 number)
{
    return basic::formatNumber(number, u"000");
}

} // namespace storage
