#include "databases/EntryCheck.h"

#include "core/OpenLottery.h"
#include "platform/ByteLines.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <bitset>
#include <cstring>
#include <functional>
#include <set>

namespace {
const QString kLineEnd = QStringLiteral("\r\n");

bool Drawn(int number, const BallRow& draw, int balls)
{
    if (number < 1)
        return false;
    for (int k = 1; k <= balls; ++k)
        if (draw[k] == number)
            return true;
    return false;
}
} // namespace

LottoResult CheckLotto(const BallRow& entry, const BallRow& draw, const LotteryDefinition& lottery)
{
    LottoResult r;
    const int balls = std::clamp(lottery.ballsDrawn, 0, 7);
    std::bitset<256> counted;
    for (int j = 1; j <= balls; ++j) {
        const int n = entry[j];
        if (!Drawn(n, draw, balls))
            continue;
        r.marks[j] = CellMark::Main;
        if (n < 256 && !counted.test(n)) {
            counted.set(n);
            ++r.mainMatches;
        }
    }
    const int extra = draw[kExtraBallColumn];
    if (lottery.hasBonusBall > 0 && extra >= 1) {
        for (int j = 1; j <= balls; ++j) {
            if (entry[j] == extra) {
                r.marks[j] = CellMark::Bonus;
                r.bonusMatch = true;
            }
        }
    }
    if (lottery.extraBallMax != 0 && extra >= 1 && entry[kExtraBallColumn] == extra) {
        r.marks[kExtraBallColumn] = CellMark::Bonus;
        r.bonusMatch = true;
    }
    return r;
}

bool IsDatabaseFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^dbase[^/\\\\:]*\\.txt$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

namespace {
// A day as a number that orders as the days do (year, month and day in
// decimal places); 0 for no day.
using DayKey = int;
DayKey KeyOf(int year, int month, int day) { return year * 10000 + month * 100 + day; }
DayKey KeyOf(const QDate& date) { return date.isValid() ? KeyOf(date.year(), date.month(), date.day()) : 0; }
QDate DateOf(DayKey key) { return key == 0 ? QDate() : QDate(key / 10000, key / 100 % 100, key % 100); }

// The date of a draw line, read from its bytes: "05 Mar 05" and "05-Mar-2005"
// straight from them, any other form as the draws' reader reads it (the line
// decoded, its date field through the general reader), so both see one date.
class LineDates {
public:
    // 0 when the line holds no date.
    DayKey read(QByteArrayView line)
    {
        const char* p = line.data();
        const char* const end = p + line.size();
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (const DayKey day = plain(p, end))
            return day;
        return general(DecodeLine(line));
    }
    // The same for a line already decoded.
    static DayKey general(const QString& line) { return KeyOf(ParseDate(DrawLineDate(line)).value_or(QDate())); }
    // A date in one of the two forms the program writes, from the bytes at p
    // (blanks before it passed over); 0 when they are not plainly one, for
    // the general reader to look at.
    DayKey plain(const char* p, const char* end)
    {
        const qsizetype length = end - p;
        if (length >= 9 && (length == 9 || p[9] == ',') && p[2] == ' ' && p[6] == ' ' && digits(p + 7, 2))
            return parts(shortYear(number(p + 7, 2)), p);
        if (length >= 11 && (length == 11 || p[11] == ',') && p[2] == '-' && p[6] == '-' && digits(p + 7, 4))
            return parts(number(p + 7, 4), p);
        return 0;
    }

private:
    // The day and month of p ("05 Mar" or "05-Mar") in a year.
    static DayKey parts(int year, const char* p)
    {
        if (year < 1)
            return 0;
        const int m = month(p + 3);
        if (m == 0 || !digits(p, 2))
            return 0;
        const int day = number(p, 2);
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        if (day < 1 || day > kDays[m - 1] + (m == 2 && leap))
            return 0;
        return KeyOf(year, m, day);
    }
    static bool digits(const char* p, int n)
    {
        for (int i = 0; i < n; ++i)
            if (p[i] < '0' || p[i] > '9')
                return false;
        return true;
    }
    static int number(const char* p, int n)
    {
        int v = 0;
        for (int i = 0; i < n; ++i)
            v = v * 10 + (p[i] - '0');
        return v;
    }
    static int month(const char* p)
    {
        const auto is = [p](char b, char c) { return p[1] == b && p[2] == c; };
        switch (p[0]) {
        case 'J': return is('a', 'n') ? 1 : is('u', 'n') ? 6 : is('u', 'l') ? 7 : 0;
        case 'F': return is('e', 'b') ? 2 : 0;
        case 'M': return is('a', 'r') ? 3 : is('a', 'y') ? 5 : 0;
        case 'A': return is('p', 'r') ? 4 : is('u', 'g') ? 8 : 0;
        case 'S': return is('e', 'p') ? 9 : 0;
        case 'O': return is('c', 't') ? 10 : 0;
        case 'N': return is('o', 'v') ? 11 : 0;
        case 'D': return is('e', 'c') ? 12 : 0;
        default: return 0;
        }
    }
    // A two-digit year as the general reader places it in its century.
    int shortYear(int yy)
    {
        int& year = years_[std::size_t(yy)];
        if (year == 0) {
            const auto date = ParseDate(QStringLiteral("01 Jan %1").arg(yy, 2, 10, QLatin1Char('0')));
            year = date ? date->year() : -1;
        }
        return year;
    }
    std::array<int, 100> years_{};
};

constexpr int kLinesBetweenCalls = 4096;

// Keeps the draws of the days wanted, line by line from the top. The file is
// taken as read down to the first line dated before the oldest day wanted
// when no line further down is dated on or after it (in a file newest first,
// the lines below hold no day wanted); a hand-edited file with such a line is
// taken whole.
struct DrawKeeper {
    DrawFile& file;
    std::vector<DayKey> days;     // wanted, in order; all when empty
    DayKey oldest = 0;            // the oldest day wanted; 0 when all are
    DayKey above = 0;             // the last dated draw line's
    DayKey older = 0;             // the first dated line's before the oldest day wanted
    bool newestFirstThere = true; // newestFirst down to that line
    bool newerBelow = false;      // a line dated on or after the oldest day wanted stands below it

    // A dated line above the draws: it tells only whether the file is newest first.
    void dateAbove(DayKey day)
    {
        if (day != 0 && oldest != 0) {
            if (day < oldest && older == 0)
                older = day;
            else if (day >= oldest && older != 0)
                newerBelow = true;
        }
    }
    // A draw line; true when it is one of a day wanted.
    bool draw(DayKey day)
    {
        if (day == 0)
            return days.empty();
        if (above != 0 && day > above)
            file.newestFirst = false;
        above = day;
        const bool first = older == 0;
        dateAbove(day);
        if (first && older != 0)
            newestFirstThere = file.newestFirst;
        return days.empty() || (day >= oldest && std::binary_search(days.begin(), days.end(), day));
    }
    void end()
    {
        if (older != 0 && !newerBelow)
            file.newestFirst = newestFirstThere;
    }
};

// The draws read a line at a time from the file's bytes (ByteLines): each
// line is passed by its date alone, and only a line of a date wanted is
// decoded and read as a draw. False for a file in UTF-16 or UTF-32 (which
// the caller reads through DrawFileReader); no value when the file cannot be
// read or goOn stopped the reading.
std::optional<bool> ReadDrawLines(const QString& fileName, DrawKeeper& keeper, const std::function<bool()>& goOn)
{
    QFile bytes(fileName);
    if (!OpenForReading(bytes))
        return std::nullopt;
    ByteLines lines(bytes, LineReader::kMaxLineBytes);
    const LotteryDefinition* lottery = &keeper.file.lottery;
    LineDates dates;
    for (int count = 1; const auto line = lines.next(); ++count) {
        if (goOn && count % kLinesBetweenCalls == 0 && !goOn())
            return std::nullopt;
        // A line longer than any draw line holds no draw.
        if (lines.isLong())
            continue;
        if (count <= 3) {
            keeper.dateAbove(dates.read(*line)); // the header
            continue;
        }
        const char* p = line->data();
        const char* const end = p + line->size();
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        // A line that starts with a digit holds a draw; any other is decoded
        // to tell, as the draws' reader tells it.
        QString text;
        const bool digit = p < end && *p >= '0' && *p <= '9';
        if (!digit) {
            text = DecodeLine(*line);
            if (!IsDrawLine(text))
                continue;
        }
        DayKey day = digit ? dates.plain(p, end) : 0;
        if (day == 0) {
            if (text.isNull())
                text = DecodeLine(*line);
            day = LineDates::general(text);
        }
        if (!keeper.draw(day))
            continue;
        if (text.isNull())
            text = DecodeLine(*line);
        const auto stored = ReadDrawLine(text, lottery);
        keeper.file.draws.push_back({DateOf(day), stored ? stored->numbers : BallRow{}});
    }
    if (lines.failed())
        return std::nullopt;
    keeper.end();
    return !lines.wide();
}
} // namespace

std::optional<DrawFile> ReadDrawFile(const QString& fileName, const std::set<QDate>& dates,
                                     const std::function<bool()>& goOn)
{
    if (!IsDatabaseFileName(fileName))
        return std::nullopt;
    DrawFileReader reader(fileName);
    if (!reader.isOpen() || !reader.lottery())
        return std::nullopt;
    DrawFile file;
    file.header = reader.header();
    file.lottery = *reader.lottery();
    DrawKeeper keeper{file, {}};
    for (const QDate& date : dates)
        if (date.isValid())
            keeper.days.push_back(KeyOf(date));
    // Given only dates that are none, no draw is wanted.
    if (!dates.empty() && keeper.days.empty())
        return file;
    keeper.oldest = keeper.days.empty() ? 0 : keeper.days.front();
    const auto read = ReadDrawLines(fileName, keeper, goOn);
    if (!read)
        return std::nullopt;
    if (*read)
        return file;
    // A file in UTF-16 or UTF-32, taken whole: its draws as the draws' reader
    // gives them.
    keeper.oldest = 0;
    for (int count = 1; auto stored = reader.next(); ++count) {
        if (goOn && count % kLinesBetweenCalls == 0 && !goOn())
            return std::nullopt;
        const QDate date = ParseDate(stored->date).value_or(QDate());
        if (keeper.draw(KeyOf(date)))
            file.draws.push_back({date, stored->numbers});
    }
    return file;
}

std::vector<const DrawFile::Draw*> FindDraws(const DrawFile& file, const QDate& date)
{
    std::vector<const DrawFile::Draw*> found;
    for (const DrawFile::Draw& draw : file.draws) {
        if (!draw.date.isValid())
            continue;
        if (draw.date == date)
            found.push_back(&draw);
        else if (file.newestFirst && date > draw.date)
            break; // no line further on has this date
    }
    return found;
}

CheckSummary CheckEntries(const std::vector<EntryToCheck>& entries, const std::function<bool()>& goOn)
{
    CheckSummary summary;
    summary.outcomes.resize(entries.size());
    // The dates each file is wanted for.
    std::vector<std::optional<QDate>> dates(entries.size());
    std::map<QString, std::set<QDate>> wanted;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        dates[i] = ParseDate(entries[i].date);
        if (dates[i])
            wanted[entries[i].dbaseFile].insert(*dates[i]);
    }
    const auto goingOn = [&goOn, &summary] {
        summary.stopped = summary.stopped || (goOn && !goOn());
        return !summary.stopped;
    };
    std::map<QString, std::optional<DrawFile>> files;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && !goingOn())
            break;
        const EntryToCheck& entry = entries[i];
        EntryOutcome& outcome = summary.outcomes[i];
        if (!dates[i]) {
            // Not a date: skipped whatever its file holds.
            outcome.status = EntryStatus::Skipped;
            ++summary.skipped;
            continue;
        }
        auto found = files.find(entry.dbaseFile);
        if (found == files.end()) {
            auto file = ReadDrawFile(entry.dbaseFile, wanted[entry.dbaseFile], goingOn);
            if (summary.stopped)
                break;
            found = files.emplace(entry.dbaseFile, std::move(file)).first;
        }
        const std::optional<DrawFile>& file = found->second;
        if (!file) {
            outcome.status = EntryStatus::Skipped;
            ++summary.skipped;
            continue;
        }
        summary.bonusBlockBalls = std::max(summary.bonusBlockBalls, std::clamp(file->lottery.ballsDrawn, 0, 7));
        summary.lastHeader = file->header;
        summary.lastDbaseFile = entry.dbaseFile;
        const std::vector<const DrawFile::Draw*> draws = FindDraws(*file, *dates[i]);
        if (draws.empty()) {
            outcome.status = EntryStatus::NoDraw;
            ++summary.noDraw;
            continue;
        }
        outcome.status = EntryStatus::Checked;
        const LottoResult* best = nullptr;
        outcome.results.reserve(draws.size());
        for (const DrawFile::Draw* draw : draws) {
            const LottoResult result = CheckLotto(entry.numbers, draw->numbers, file->lottery);
            ++summary.matchCounts[result.countIndex()];
            outcome.results.push_back(result);
        }
        // The cells show one draw: the one matched best, more main numbers
        // first, then the bonus; the first in the file on a tie.
        for (const LottoResult& result : outcome.results)
            if (!best
                || std::pair(result.mainMatches, result.bonusMatch) > std::pair(best->mainMatches, best->bonusMatch))
                best = &result;
        outcome.marks = best->marks;
        if (draws.size() > 1)
            ++summary.severalDraws;
    }
    return summary;
}

QString CheckReportText(const CheckSummary& summary)
{
    QString text;
    for (int k = 7; k >= 0; --k)
        text += Str(k) + QStringLiteral("-match =") + Str(summary.matchCounts[k]) + QStringLiteral(" times") + kLineEnd;
    text += kLineEnd;
    for (int k = summary.bonusBlockBalls; k >= 0; --k)
        text += Str(k) + QStringLiteral("-match+bonus/pball =") + Str(summary.matchCounts[10 + k])
            + QStringLiteral(" times") + kLineEnd;
    if (summary.severalDraws > 0 || summary.skipped > 0 || summary.noDraw > 0)
        text += kLineEnd;
    if (summary.severalDraws > 0) {
        text += QStringLiteral("Entries checked against more than one draw:") + Str(summary.severalDraws)
            + QStringLiteral(" (more than one draw on their date)") + kLineEnd;
    }
    if (summary.skipped > 0) {
        text += QStringLiteral("Entries not checked:") + Str(summary.skipped)
            + QStringLiteral(" (database file missing or date not readable)") + kLineEnd;
    }
    if (summary.noDraw > 0) {
        text += QStringLiteral("Entries not checked:") + Str(summary.noDraw)
            + QStringLiteral(" (no draw on their date)") + kLineEnd;
    }
    return text;
}

bool TypedEntryValid(const std::array<QString, 9>& texts, const LotteryDefinition& lottery, int requiredMain,
                     bool extraRequired)
{
    const int balls = std::clamp(lottery.ballsDrawn, 0, 7);
    std::bitset<256> seen;
    for (int i = 1; i <= balls; ++i) {
        if (texts[i].trimmed().isEmpty()) {
            if (i <= requiredMain)
                return false;
            continue;
        }
        const int n = CellFromText(texts[i]);
        if (n < 1 || n > lottery.maxBall || n > 255 || seen.test(n))
            return false;
        seen.set(n);
    }
    if (lottery.extraBallMax > 0) {
        if (texts[kExtraBallColumn].trimmed().isEmpty())
            return !extraRequired;
        const int n = CellFromText(texts[kExtraBallColumn]);
        if (n < 1 || n > lottery.extraBallMax)
            return false;
    }
    return true;
}
