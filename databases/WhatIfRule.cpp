#include "databases/WhatIfRule.h"

#include "platform/ByteLines.h"
#include "databases/SavedEntries.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <QFile>
#include <bit>
#include <bitset>
#include <cstring>

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kMaxNumber = 255;
} // namespace

WhatIfTallies WhatIfTally(const std::vector<BallRow>& lines, const std::int16_t (*draws)[kDrawColumns], int drawCount,
                          const LotteryDefinition& lottery)
{
    WhatIfTallies tallies{};
    const int balls = std::clamp(lottery.ballsDrawn, 0, 7);

    // Each draw's main numbers as a set, built once.
    std::vector<std::bitset<kMaxNumber + 1>> drawn(std::max(drawCount, 0));
    for (int d = 1; d <= drawCount; ++d)
        for (int i = 1; i <= balls; ++i)
            if (draws[d][i] >= 1 && draws[d][i] <= kMaxNumber)
                drawn[d - 1].set(draws[d][i]);

    for (const BallRow& line : lines) {
        // The line's distinct numbers, and whether it holds each possible bonus.
        std::array<int, 7> numbers{};
        int count = 0;
        std::bitset<kMaxNumber + 1> held;
        for (int j = 1; j <= balls; ++j) {
            const int n = line[j];
            if (n >= 1 && n <= kMaxNumber && !held.test(n)) {
                held.set(n);
                numbers[count++] = n;
            }
        }
        for (int d = 1; d <= drawCount; ++d) {
            int m = 0;
            for (int k = 0; k < count; ++k)
                m += drawn[d - 1].test(numbers[k]);
            const int extra = draws[d][kExtraBallColumn];
            bool bonus = false;
            if (lottery.extraBallMax != 0)
                bonus = extra >= 1 && line[kExtraBallColumn] == extra;
            else if (lottery.hasBonusBall != 0)
                bonus = extra >= 1 && extra <= kMaxNumber && held.test(extra);
            ++tallies[m + (bonus ? 10 : 0)];
        }
    }
    return tallies;
}

QString WhatIfReport(const WhatIfTallies& tallies, int drawCount, const LotteryDefinition& lottery)
{
    const int balls = std::clamp(lottery.ballsDrawn, 0, 7);
    QString text = QStringLiteral("Your lottery entries were checked against") + Str(drawCount)
        + QStringLiteral(" draw results:") + kLineEnd + kLineEnd;
    for (int k = balls; k >= 0; --k)
        text += Str(k) + QStringLiteral(" - match =") + Str(tallies[k]) + QStringLiteral(" times") + kLineEnd;
    if (lottery.hasBonusBall > 0) {
        text += kLineEnd;
        for (int k = balls; k >= 0; --k)
            text += Str(k) + QStringLiteral(" - match + bonus =") + Str(tallies[10 + k]) + QStringLiteral(" times")
                + kLineEnd;
    }
    if (lottery.extraBallMax > 0) {
        text += kLineEnd;
        for (int k = balls; k >= 0; --k)
            text += Str(k) + QStringLiteral(" - match + powerball =") + Str(tallies[10 + k]) + QStringLiteral(" times")
                + kLineEnd;
    }
    return text;
}

namespace {
// Fields 0 to 9 of a saved line as the field rule reads them; no value for a
// line of fewer than ten fields. The fields after them are left.
std::optional<std::array<QStringView, 10>> FirstTenFields(QStringView line)
{
    std::array<QStringView, 10> fields;
    qsizetype pos = 0;
    for (std::size_t i = 0; i < fields.size(); ++i, ++pos) {
        if (i > 0 && (pos > line.size() || line[pos - 1] != u','))
            return std::nullopt;
        fields[i] = ScanField(line, pos);
    }
    return fields;
}

// Where field 9 stands in a line's bytes when the bytes up to its end are
// plain ASCII without a double quote: then they read as the field rule reads
// them whatever the rest of the line holds. Else no value, for the line to be
// decoded and read by the field rule.
std::optional<QByteArrayView> PlainLotteryField(QByteArrayView line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    int commas = 0;
    const char* start = nullptr; // after the ninth comma
    const char* stop = end;      // at the tenth
    // Eight bytes at a time while whole words remain (on a little-endian
    // machine, where the first byte is the lowest).
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kTops = 0x8080808080808080ULL;
    for (; std::endian::native == std::endian::little && end - p >= 8 && stop == end; p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        if ((w & kTops) != 0 || BytesEqual(w, '"') != 0)
            return std::nullopt;
        quint64 m = BytesEqual(w, ',');
        // Most words hold no comma that counts here (the marks summed in the top byte).
        if (const int found = int(((m >> 7) * kOnes) >> 56); commas + found < 9) {
            commas += found;
            continue;
        }
        for (; m != 0; m &= m - 1) {
            const char* at = p + std::countr_zero(m) / 8;
            if (++commas == 9) {
                start = at + 1;
            } else if (commas == 10) {
                stop = at;
                break;
            }
        }
    }
    for (; p < end && stop == end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ',') {
            if (++commas == 9)
                start = p + 1;
            else if (commas == 10)
                stop = p;
        } else if (c == '"' || c >= 0x80) {
            return std::nullopt;
        }
    }
    if (commas < 9)
        return QByteArrayView(); // fewer than ten fields
    while (start < stop && (*start == ' ' || *start == '\t'))
        ++start;
    return QByteArrayView(start, stop - start);
}

// The text as a field reads back: the blanks before it are skipped.
QString AsReadBack(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    return text.sliced(start);
}
} // namespace

std::optional<std::vector<BallRow>> SavedLinesOf(const QString& lottery, int limit, QString* why)
{
    std::vector<BallRow> lines;
    if (!SavedEntriesExist())
        return lines;
    const auto cannotRead = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (const QString unreadable = SavedEntriesUnreadable(); !unreadable.isEmpty())
        return cannotRead(unreadable);
    QFile file(kSavedEntriesFile);
    if (!OpenForReading(file))
        return cannotRead(QStringLiteral("it cannot be opened"));
    // The name as it stands (in quotes), as the field rule reads it back
    // unquoted (the blanks before it skipped), and so in older files, which
    // hold a comma of it as a semicolon.
    QStringList names;
    for (const QString& text : {lottery, SavedEntryField(lottery)})
        for (const QString& form : {text, AsReadBack(text)})
            if (!names.contains(form))
                names << form;
    QList<QByteArray> nameBytes;
    for (const QString& form : names)
        nameBytes << form.toUtf8();
    ByteLines reader(file);
    while (int(lines.size()) < limit) {
        const auto bytes = reader.next();
        if (!bytes)
            break;
        // Most lines are told apart by the bytes of their lottery name alone.
        if (const auto plain = PlainLotteryField(*bytes);
            plain && std::none_of(nameBytes.begin(), nameBytes.end(), [&plain](const QByteArray& name) {
                return name.size() == plain->size() && std::memcmp(name.constData(), plain->data(), name.size()) == 0;
            }))
            continue;
        const QString line = DecodeLine(*bytes);
        const auto fields = FirstTenFields(line);
        if (!fields || !names.contains((*fields)[kLotteryColumn]))
            continue;
        // A line without a first number would end the list of lines.
        BallRow row{};
        for (int i = 1; i <= kSavedEntryNumbers; ++i)
            row[i] = CellFromText((*fields)[std::size_t(i)]);
        if (row[1] < 1)
            continue;
        lines.push_back(row);
    }
    if (reader.failed() || reader.wide())
        return cannotRead(QStringLiteral("it cannot be read"));
    return lines;
}
