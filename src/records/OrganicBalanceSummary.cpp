#include "records/OrganicBalanceSummary.h"

#include "basic/NumberText.h"
#include "storage/TextFile.h"
#include "storage/TextValueFile.h"

#include <QStringList>

namespace records {

namespace {

constexpr int ValueCount = 9;
constexpr int FirstSpreadValue = 4; // value 5, the surface spread

std::optional<QStringList> readStoredValues(const QString &path)
{
    storage::TextValueReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < ValueCount; ++i) {
        QString value;
        reader.read(value);
        values.push_back(value);
    }
    return values;
}

QStringList readValues(const QString &path)
{
    return readStoredValues(path).value_or(QStringList{QStringLiteral("0"), QStringLiteral("0"),
                                                       QStringLiteral("0"), QStringLiteral("0"),
                                                       {}, {}, {}, {}, {}});
}

} // namespace

QString spreadTotalsPath(qint16 campaign)
{
    return QStringLiteral("Enreg/") + QString::number(campaign).rightJustified(4, u'0')
           + QStringLiteral("-Epand.fic");
}

bool addSpreadApplication(qint16 campaign, const SpreadApplication &application)
{
    const QString path = spreadTotalsPath(campaign);
    QStringList values = readValues(path);
    const std::array<double, 4> added{application.surface, application.npk[0],
                                      application.npk[1], application.npk[2]};
    for (std::size_t i = 0; i < added.size(); ++i) {
        QString &value = values[FirstSpreadValue + int(i)];
        value = basic::bareNumberText(basic::parseNumber(value) + added[i]);
    }
    return storage::writeTextFile(path, values.join(u',') + storage::LineEnd.toString());
}

std::optional<QStringList> readSpreadTotals(qint16 campaign)
{
    return readStoredValues(spreadTotalsPath(campaign));
}

} // namespace records
