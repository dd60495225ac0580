/*
 * Writes and reads the checklist-and-notes text. The writer puts each item on one CR LF line and
 * the notes after them. The reader takes item lines until the first line that is not one and keeps
 * the rest as notes.
 */
#include "core/ChecklistFile.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <optional>

namespace {
QString WithNewlines(QString text)
{
    // CR LF is replaced first, because replacing lone CRs first would turn each CR LF into two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// An item line: a tick that is a whole number (blanks around it), a comma and
// the caption; no value for any other line.
std::optional<ChecklistItem> itemOf(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    bool number = false;
    const int tick = line.left(comma).trimmed().toInt(&number);
    if (!number)
        return std::nullopt;
    // " 1 ,Buy tickets" gives a ticked item with caption "Buy tickets", and "2,x" reads as not
    // ticked. A line with no comma, or one like "abc,x", is not an item.
    return ChecklistItem{tick == 1, line.mid(comma + 1)};
}
} // namespace

QString ChecklistNotesText(const ChecklistNotes& content)
{
    QString text;
    for (const ChecklistItem& item : content.items) {
        QString caption = WithNewlines(item.caption);
        caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += Str(item.ticked ? 1 : 0) + QStringLiteral(" ,") + caption + QStringLiteral("\r\n");
    }
    return text + WithNewlines(content.notes).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

ChecklistNotes ParseChecklistNotes(const QString& fileText, ChecklistNotes base)
{
    const QString text = UndoubledLineEnds(fileText);
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (int i = 0; i < kChecklistItems && pos < n; ++i) {
        qsizetype end = pos;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const auto item = itemOf(text.mid(pos, end - pos));
        if (!item)
            break; // the notes start here
        base.items[i] = *item;
        // CR LF, a lone CR and a lone LF each end one line. The caption was already cut before
        // them.
        if (end < n && text[end] == QLatin1Char('\r'))
            ++end;
        if (end < n && text[end] == QLatin1Char('\n'))
            ++end;
        pos = end;
    }
    base.notes = WithNewlines(text.mid(pos));
    return base;
}
