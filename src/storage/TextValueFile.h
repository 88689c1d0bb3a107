#pragma once

#include "storage/DamagedFile.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

namespace storage {

// One value of a text value file as written: a text in double quotes, a bare
// number in its shortest form, #TRUE# or #FALSE#, or nothing when never set.
class TextValue {
public:
    TextValue() = default; // never set
    TextValue(const QString &text) : m_value(text) {}
    TextValue(const char16_t *text) : m_value(QString::fromUtf16(text)) {}
    TextValue(const char *) = delete; // would silently become a true/false value
    TextValue(int number) : m_value(double(number)) {}
    TextValue(double number) : m_value(number) {}
    TextValue(float number) : m_value(number) {}
    TextValue(bool flag) : m_value(flag) {}

    QString written() const;
    // False for a text the file cannot hold: a double quote, which would end
    // the value early, or a character outside Windows-1252.
    bool storable() const;

private:
    std::variant<std::monostate, QString, double, float, bool> m_value;
};

using TextValueLine = QList<TextValue>;

// Writes the file anew, one line per list, values separated by commas.
// Writes nothing and fails when a value is not storable.
bool writeTextValueFile(QStringView subPath, const QList<TextValueLine> &lines);
// The bytes such a file holds; none when a value is not storable.
std::optional<QByteArray> textValueFileBytes(const QList<TextValueLine> &lines);

// One file of a batch.
struct TextValueFileLines {
    QString subPath;
    QList<TextValueLine> lines;
};

// Writes every file anew with one flush to disk for the whole batch; a
// failure before the files take their places replaces none of them.
bool writeTextValueFiles(const std::vector<TextValueFileLines> &files);

// Reads values in order across line ends. A value that begins with a double
// quote is the text up to the next double quote; any other value runs to the
// next comma or line end and loses its surrounding blanks. A file beyond
// `bound` is refused as damaged and reads as missing.
class TextValueReader {
public:
    explicit TextValueReader(QStringView subPath, FileBound bound = ListFileBound);

    bool isOpen() const { return m_open; }
    bool atEnd() const;

    // Each read takes the next value and converts it to the target's type.
    // When a value is missing or cannot be converted, that target and the
    // ones after it in the same call keep what they held, and false is
    // returned. Numbers read through the number parser (empty gives 0);
    // true/false from #TRUE#/#FALSE#, "True"/"False" or a number (true when
    // not 0).
    template <typename... Targets>
    bool read(Targets &...targets)
    {
        return (readOne(targets) && ...);
    }

    // The next value as written, for copying values unchanged: its text
    // (without the quotes) and whether it was quoted.
    struct RawValue {
        QString text;
        bool quoted = false;
    };
    std::optional<RawValue> nextRaw();

private:
    bool readOne(QString &target);
    bool readOne(double &target);
    bool readOne(float &target);
    bool readOne(qint16 &target);
    bool readOne(qint32 &target);
    bool readOne(bool &target);

    QString m_text;
    qsizetype m_pos = 0;
    bool m_open = false;
};

} // namespace storage
