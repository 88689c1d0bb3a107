#pragma once


#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// A document as a list of readable lines, one per run ("Arial 10 b: text")
// and "¶" between paragraphs, so that a failure shows what differs.
inline QStringList describe(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            lines << QStringLiteral("¶");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QFont font = format.font().resolve(document.defaultFont());
            QString line = font.family() + u' ' + QString::number(font.pointSizeF());
            if (font.bold())
                line += QStringLiteral(" b");
            if (font.italic())
                line += QStringLiteral(" i");
            if (font.underline())
                line += QStringLiteral(" u");
            if (format.foreground().style() != Qt::NoBrush)
                line += u' ' + format.foreground().color().name();
            lines << line + QStringLiteral(": ") + it.fragment().text();
        }
    }
    return lines;
}

// The paragraphs' text joined by "\n", characters kept as the document holds them.
inline QString paragraphText(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    return paragraphs.join(u'\n');
}
