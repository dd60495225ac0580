#include "databases/ResultDownloads.h"

#include "core/OpenLottery.h"
#include "platform/Dates.h"
#include "platform/ReplacingFile.h"
#include "platform/TextFile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QTemporaryFile>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace {

// ---------------------------------------------------------------- dates

// The locale reads "01/06/2005" as the first of June.
std::optional<QDate> FirstOfJune() { return ParseDate(QStringLiteral("01/06/2005")); }

bool ReadsDayFirst()
{
    const auto date = FirstOfJune();
    return date && date->month() == 6;
}

bool DateSeparator(QChar c) { return c == u'/' || c == u'\\' || c == u'-'; }

// The date with '\' and '-' as '/' and, with `dropBlanks`, no blanks; with
// `swap`, day and month change places ("12/31/2005" becomes "31/12/2005")
// and what follows the second separator is carried over. A year-first date
// ("2005/12/31") is not swapped. No value when a swap finds fewer than two
// separators.
std::optional<QString> Slashed(QStringView text, bool swap, bool dropBlanks = false)
{
    qsizetype first = -1;
    qsizetype second = -1;
    qsizetype firstDigits = 0; // characters before the first separator, blanks aside
    for (qsizetype i = 0; i < text.size() && second < 0; ++i) {
        if (DateSeparator(text[i]))
            (first < 0 ? first : second) = i;
        else if (first < 0 && !(dropBlanks && text[i] == u' '))
            ++firstDigits;
    }
    QString out;
    out.reserve(text.size());
    const auto append = [&](QStringView part) {
        for (QChar c : part) {
            if (dropBlanks && c == u' ')
                continue;
            out += DateSeparator(c) ? QChar(u'/') : c;
        }
    };
    if (swap) {
        if (second < 0)
            return std::nullopt;
        if (firstDigits <= 2) {
            append(text.mid(first + 1, second - first - 1));
            out += u'/';
            append(text.left(first));
            out += u'/';
            text = text.mid(second + 1);
        }
    }
    append(text);
    return out;
}

std::optional<QString> Medium(const QString& text)
{
    const auto date = ParseDate(text);
    if (!date)
        return std::nullopt;
    return MediumDate(*date);
}
std::optional<QString> Medium(QStringView text)
{
    const auto date = ParseDate(text.toString());
    if (!date)
        return std::nullopt;
    return MediumDate(*date);
}

// GetDate and GetDateAU with the locale's order read once by the caller.
std::optional<QString> MonthFirstDate(QStringView text, bool dayFirstLocale)
{
    const auto date = Slashed(text.trimmed(), dayFirstLocale);
    return date ? Medium(*date) : std::nullopt;
}

std::optional<QString> AustralianDate(QStringView text, bool dayFirstLocale)
{
    auto date = Slashed(text, !dayFirstLocale, true);
    if (!date)
        date = Slashed(text, false, true);
    return Medium(*date);
}

// ---------------------------------------------------------------- lines

// The lines of a result text, given one at a time.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end, valid until the next call; no
    // value at the end of the text.
    virtual std::optional<QStringView> next() = 0;
    // True when the text stops inside the line given last (no line end after it).
    bool unended() const { return unended_; }
    // True when the line given last is longer than any result file's line.
    bool tooLong() const { return tooLong_; }
    // Why the text could not be read; empty when it could.
    QString error;

protected:
    bool unended_ = false;
    bool tooLong_ = false;
};

// A text in memory: CR LF, a lone CR or a lone LF end a line.
class TextLines : public LineSource {
public:
    explicit TextLines(QStringView text) : text_(text) {}
    std::optional<QStringView> next() override
    {
        const qsizetype n = text_.size();
        if (pos_ >= n)
            return std::nullopt;
        qsizetype i = pos_;
        while (i < n && text_[i] != u'\r' && text_[i] != u'\n')
            ++i;
        const QStringView line = text_.mid(pos_, i - pos_);
        unended_ = i == n;
        tooLong_ = line.size() > LineReader::kMaxLineBytes;
        pos_ = i + ((i + 1 < n && text_[i] == u'\r' && text_[i + 1] == u'\n') ? 2 : 1);
        return line;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// A scratch file written by ScratchWriter: its last line is what followed
// the text's last line end (the CR LF after it is the scratch file's own), so
// it is a line with no line end after it, or nothing.
class ScratchLines : public LineSource {
public:
    explicit ScratchLines(const QString& path) : reader_(path)
    {
        if (!reader_.isOpen())
            error = QStringLiteral("The file %1 could not be read.").arg(path);
    }
    std::optional<QStringView> next() override
    {
        if (!started_) {
            started_ = true;
            if (reader_.isOpen())
                take();
        }
        if (!ahead_)
            return std::nullopt;
        line_ = std::move(*ahead_);
        tooLong_ = aheadLong_;
        take();
        unended_ = !ahead_;
        if (unended_ && line_.isEmpty())
            return std::nullopt;
        return QStringView(line_);
    }

private:
    void take()
    {
        ahead_ = reader_.next();
        aheadLong_ = reader_.longLine();
    }
    LineReader reader_;
    bool started_ = false;
    std::optional<QString> ahead_;
    bool aheadLong_ = false;
    QString line_;
};

// ---------------------------------------------------------------- fields

using Fields = QVarLengthArray<QStringView, 16>;

// Comma-separated fields, read as every file of the program is read: blanks
// before a field are skipped; a field in double quotes runs to the next
// double quote and may hold commas; otherwise it ends at the next comma. A
// comma at the end of the line leaves an empty last field.
void CommaFields(QStringView line, Fields& out)
{
    out.clear();
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        if (i < n && line[i] == u'"') {
            const qsizetype start = ++i;
            while (i < n && line[i] != u'"')
                ++i;
            out << line.mid(start, i - start);
            while (i < n && line[i] != u',')
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && line[i] != u',')
                ++i;
            out << line.mid(start, i - start);
        }
        if (i < n) {
            ++i; // the comma
            if (i == n)
                out << QStringView();
        }
    }
}

// The tokens of a line between blanks (and commas, which the operators'
// blank-separated files may hold in place of blanks).
void Tokens(QStringView line, Fields& out)
{
    out.clear();
    const qsizetype n = line.size();
    qsizetype i = 0;
    auto separator = [](QChar c) { return c == u' ' || c == u'\t' || c == u','; };
    while (i < n) {
        while (i < n && separator(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !separator(line[i]))
            ++i;
        if (i > start)
            out << line.mid(start, i - start);
    }
}

bool Blank(QStringView line) { return line.trimmed().isEmpty(); }

// ---------------------------------------------------------------- draw lines

const QString kNoDraw = QStringLiteral("No draw was found in the downloaded text.");
constexpr QStringView kZero = u"0";

// The numbers of one draw line, c1 to c8, as views of the text.
using Columns = std::array<QStringView, 8>;
Columns ZeroColumns() { return {kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero}; }

// Where the draw lines go as they are read.
class DrawLinesOut {
public:
    virtual ~DrawLinesOut() = default;
    virtual void add(QString&& line) = 0;
};

class MemoryLines : public DrawLinesOut {
public:
    void add(QString&& line) override { lines << std::move(line); }
    QStringList lines;
};

// Draw lines in a file of their own, ended by CR LF, written a block at a time.
class FileLines : public DrawLinesOut {
public:
    explicit FileLines(QTemporaryFile& file) : file_(file) {}
    void add(QString&& line) override
    {
        pending_ += line.toUtf8();
        pending_ += "\r\n";
        if (pending_.size() >= kBlock)
            flush();
    }
    bool flush()
    {
        if (!pending_.isEmpty() && file_.write(pending_) != pending_.size())
            ok_ = false;
        pending_.clear();
        return ok_ && file_.flush();
    }

private:
    static constexpr qsizetype kBlock = 256 * 1024;
    QTemporaryFile& file_;
    QByteArray pending_;
    bool ok_ = true;
};

// Builds the database file while the draws are read.
class Builder {
public:
    Builder(const QString& name, const QString& website, const LotteryDefinition& definition, DrawLinesOut& out)
        : name_(name), website_(website), definition_(definition), out_(out)
    {}
    // A failure for the player, naming the line of the text (from 1).
    void fail(qsizetype line, const QString& why)
    {
        error_ = QStringLiteral("Line %1 of the downloaded text: %2").arg(line + 1).arg(why);
    }
    void failText(const QString& why) { error_ = why; }
    void tooFew(qsizetype line) { fail(line, QStringLiteral("the draw holds too few numbers.")); }
    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    int draws() const { return draws_; }

    // A main number: a whole number from 1 to the highest a line holds.
    bool mainNumber(qsizetype line, QStringView field, QStringView& out)
    {
        const int value = numberOf(line, field, 1, out);
        highest_ = std::max(highest_, value);
        return value > 0;
    }
    // The bonus ball or extra ball: a whole number from 0.
    bool extraNumber(qsizetype line, QStringView field, QStringView& out)
    {
        const int value = numberOf(line, field, 0, out);
        highestExtra_ = std::max(highestExtra_, value);
        return value >= 0;
    }

    // A draw line: the date, then c1 to c8.
    void add(const QString& date, const Columns& c)
    {
        QString line;
        line.reserve(date.size() + 8 * 3);
        line += date;
        for (QStringView n : c) {
            line += u',';
            line += n;
        }
        out_.add(std::move(line));
        ++draws_;
    }

    // The name, web address and definition lines; the definition widened to
    // the numbers read. A text read without a failure and without a draw
    // holds none.
    QStringList finish()
    {
        if (!failed() && draws_ == 0)
            error_ = kNoDraw;
        LotteryDefinition written = definition_;
        written.maxBall = std::max(written.maxBall, highest_);
        // A separately drawn extra ball widens its own range; a bonus ball
        // comes from the main range, so it widens that range, or every reader
        // would take it for no number.
        if (written.extraBallMax > 0)
            written.extraBallMax = std::max(written.extraBallMax, highestExtra_);
        else if (written.hasBonusBall > 0)
            written.maxBall = std::max(written.maxBall, highestExtra_);
        return {name_, website_, written.toLine()};
    }

private:
    // The field's number (digits only, blanks around allowed) when it lies
    // from `least` to 60, its digits in `out`; else -1 and the failure.
    int numberOf(qsizetype line, QStringView field, int least, QStringView& out)
    {
        const QStringView digits = field.trimmed();
        // Four digits at most (leading zeros allowed), so the value stays small.
        bool ok = !digits.isEmpty() && digits.size() <= 4;
        int value = 0;
        for (qsizetype k = 0; ok && k < digits.size(); ++k) {
            const QChar c = digits[k];
            ok = c >= u'0' && c <= u'9';
            if (ok)
                value = value * 10 + (c.unicode() - u'0');
        }
        if (!ok || value < least || value > kHighestDownloadedNumber) {
            fail(line,
                 QStringLiteral("\"%1\" is not a number from %2 to %3.")
                     .arg(digits)
                     .arg(least)
                     .arg(kHighestDownloadedNumber));
            return -1;
        }
        out = digits;
        return value;
    }

    QString name_, website_;
    LotteryDefinition definition_;
    DrawLinesOut& out_;
    QString error_;
    int draws_ = 0;
    int highest_ = 0;      // the highest main number read
    int highestExtra_ = 0; // the highest bonus or extra ball read
};

// Digits without their leading zeros ("07" is "7", "00" is "0").
QStringView PlainDigits(QStringView digits)
{
    while (digits.size() > 1 && digits[0] == u'0')
        digits = digits.mid(1);
    return digits;
}

// ---------------------------------------------------------------- rows

// How a date field is read.
enum class DateOrder {
    AsWritten,  // the UK and South African files: the date parser's forms
    MonthFirst, // the US files (GetDate)
    DayFirst,   // the Australian files (GetDateAU)
};

// The shape of one operator's rows.
struct Layout {
    bool commas = true;   // fields parted by commas, else by blanks
    int headingLines = 1; // non-blank lines before the draws (at most, but for the UK)
    DateOrder order = DateOrder::AsWritten;
    int dateColumn = 0;
    int numbers = 0; // main numbers, into c1 onwards
    std::array<int, 7> numberColumns{};
    int extraColumn = -1;     // the bonus or extra ball, into c8; -1 when none
    bool plainDigits = false; // numbers written without leading zeros
    int wholeFields = 0;      // the fields a row with no line end after it needs
    int neededFields() const
    {
        int most = std::max(dateColumn, extraColumn);
        for (int k = 0; k < numbers; ++k)
            most = std::max(most, numberColumns[std::size_t(k)]);
        return most + 1;
    }
};

// Numbers in the columns from `first` on, one after another.
void NumbersFrom(Layout& layout, int first, int numbers)
{
    layout.numbers = numbers;
    for (int k = 0; k < numbers; ++k)
        layout.numberColumns[std::size_t(k)] = first + k;
}

struct UKShape {
    const char* definition;
    int numbers;       // main numbers copied ("Ball 1" onwards), into c1 onwards
    const char* extra; // the column of the bonus ball or Thunderball, into c8; null when none
};
constexpr std::array<UKShape, kUKLotteries> kUKShapes = {{
    {"6,49,0,0,1", 6, "Bonus Ball"},   // Lotto
    {"5,34,1,14,0", 5, "Thunderball"}, // Thunderball
    {"7,27,0,0,0", 7, nullptr},        // Daily Play
    {"6,49,0,0,0", 6, nullptr},        // Lotto Extra
    {"4,49,0,0,0", 6, nullptr},        // Hot Picks: the six numbers drawn, while players pick four
}};

// A column name as compared: without blanks, in lower case.
QString ColumnKey(QStringView name)
{
    QString key;
    for (QChar c : name)
        if (!c.isSpace())
            key += c.toLower();
    return key;
}

// Finds the UK columns by their names in a heading line; the names not found
// are listed in `missing`. A row is whole when it holds every column named.
void NamedColumns(const Fields& heading, const UKShape& shape, Layout& layout, QStringList& missing)
{
    QHash<QString, int> at;
    for (qsizetype k = heading.size() - 1; k >= 0; --k)
        at.insert(ColumnKey(heading[k]), int(k));
    const auto find = [&](const QString& name) {
        const int column = at.value(ColumnKey(name), -1);
        if (column < 0)
            missing << name;
        return column;
    };
    layout.dateColumn = find(QStringLiteral("DrawDate"));
    layout.numbers = shape.numbers;
    for (int k = 0; k < shape.numbers; ++k)
        layout.numberColumns[std::size_t(k)] = find(QStringLiteral("Ball %1").arg(k + 1));
    layout.extraColumn = shape.extra ? find(QString::fromLatin1(shape.extra)) : -1;
    layout.wholeFields = int(heading.size());
}

// Reads the rows of a text by its layout, one line at a time, into `out`: the
// heading first, then every line that is not blank is a draw, or the text is
// refused. `named`: the UK columns, found by the heading's names.
class RowReader {
public:
    RowReader(LineSource& lines, const Layout& layout, Builder& out, const ReadProgress& progress)
        : lines_(lines), layout_(layout), out_(out), progress_(progress)
    {
        dayFirstLocale_ = ReadsDayFirst();
        clock_.start();
    }

    void read(const UKShape* named = nullptr)
    {
        qsizetype at = -1;
        int heading = 0;
        while (!out_.failed()) {
            const auto line = lines_.next();
            if (!line)
                break;
            ++at;
            if (!goOn())
                return out_.failText(QStringLiteral("The reading was stopped."));
            if (lines_.tooLong()) {
                out_.fail(at, QStringLiteral("the line is longer than any line of a result file."));
                break;
            }
            if (Blank(*line))
                continue;
            split(*line);
            if (heading < layout_.headingLines) {
                ++heading;
                if (named) {
                    headingOf(*named);
                    continue;
                }
                // A heading line that reads as a draw is one: the heading is missing.
                if (!dateOf(fields_))
                    continue;
                heading = layout_.headingLines;
            }
            row(at, *line);
        }
        if (!lines_.error.isEmpty())
            return out_.failText(lines_.error);
        if (out_.failed() && out_.draws() == 0 && !looksLikeDraw_)
            noDrawAtAll();
    }

private:
    void split(QStringView line)
    {
        if (layout_.commas)
            CommaFields(line, fields_);
        else
            Tokens(line, fields_);
    }

    bool goOn()
    {
        if (!progress_ || ++linesRead_ % 256 != 0 || clock_.elapsed() < 25)
            return true;
        clock_.restart();
        return progress_();
    }

    void headingOf(const UKShape& shape)
    {
        QStringList missing;
        NamedColumns(fields_, shape, layout_, missing);
        if (missing.isEmpty())
            return;
        for (QString& name : missing)
            name = u'"' + name + u'"';
        out_.failText(QStringLiteral("The heading of the downloaded text names no %1 %2.")
                          .arg(missing.size() == 1 ? QStringLiteral("column") : QStringLiteral("columns"))
                          .arg(missing.join(QStringLiteral(", "))));
        looksLikeDraw_ = false;
    }

    std::optional<QString> dateOf(const Fields& fields) const
    {
        if (layout_.dateColumn < 0 || layout_.dateColumn >= fields.size())
            return std::nullopt;
        const QStringView field = fields[layout_.dateColumn];
        switch (layout_.order) {
        case DateOrder::MonthFirst: return MonthFirstDate(field, dayFirstLocale_);
        case DateOrder::DayFirst: return AustralianDate(field, dayFirstLocale_);
        default: return Medium(field);
        }
    }

    // Why a row's date field is no date.
    QString notADate(QStringView field) const
    {
        field = field.trimmed();
        if (layout_.order == DateOrder::DayFirst && MonthFirstDate(field, dayFirstLocale_))
            return QStringLiteral("\"%1\" does not read day first, as Australian dates are written.").arg(field);
        return QStringLiteral("\"%1\" is not a date.").arg(field);
    }

    void row(qsizetype at, QStringView line)
    {
        looksLikeDraw_ = true;
        if (lines_.unended() && fields_.size() < layout_.wholeFields)
            return out_.fail(at, QStringLiteral("the text stops inside this line, which may be cut."));
        if (layout_.dateColumn >= fields_.size()) {
            looksLikeDraw_ = false;
            return out_.fail(at, QStringLiteral("\"%1\" is not a draw.").arg(line.trimmed()));
        }
        const auto date = dateOf(fields_);
        if (!date) {
            const QStringView field = fields_[layout_.dateColumn];
            looksLikeDraw_ = anyDate(field);
            return out_.fail(at, notADate(field));
        }
        if (fields_.size() < layout_.neededFields())
            return out_.tooFew(at);
        Columns c = ZeroColumns();
        for (int k = 0; k < layout_.numbers; ++k)
            if (!out_.mainNumber(at, fields_[layout_.numberColumns[std::size_t(k)]], c[std::size_t(k)]))
                return;
        if (layout_.extraColumn >= 0
            && !out_.extraNumber(at, fields_[layout_.extraColumn], c[kExtraBallColumn - kFirstNumberColumn]))
            return;
        if (layout_.plainDigits)
            for (QStringView& n : c)
                n = PlainDigits(n);
        out_.add(*date, c);
    }

    // A text that holds no row with a date where the draws have theirs is no
    // result file at all, and is said so.
    void noDrawAtAll()
    {
        if (layout_.dateColumn < 0)
            layout_.dateColumn = 0;
        while (const auto line = lines_.next()) {
            if (!goOn())
                return;
            split(*line);
            if (layout_.dateColumn < fields_.size() && anyDate(fields_[layout_.dateColumn]))
                return;
        }
        out_.failText(kNoDraw);
    }

    // True when the text reads as a date in any of the operators' forms.
    bool anyDate(QStringView field) const
    {
        return Medium(field) || MonthFirstDate(field, dayFirstLocale_) || AustralianDate(field, dayFirstLocale_);
    }

    LineSource& lines_;
    Layout layout_;
    Builder& out_;
    const ReadProgress& progress_;
    Fields fields_;
    bool dayFirstLocale_ = true;
    bool looksLikeDraw_ = false; // the failing row had a date where draws have theirs
    QElapsedTimer clock_;
    qint64 linesRead_ = 0;
};

// ---------------------------------------------------------------- others

const std::array<OtherLotteryInfo, kOtherLotteries>& OtherTable()
{
    static const QString au = QStringLiteral("http://www.thelott.com");
    static const QString ca = QStringLiteral("http://www.calottery.com");
    static const QString connecting = QStringLiteral("Connecting to lottery website...");
    static const QString processing = QStringLiteral("Processing lottery draws data...");
    static const std::array<OtherLotteryInfo, kOtherLotteries> table = {{
        {"dbase063.txt", "AU Gold Lotto (Sat)", au, "6,45,1,0,0", connecting, processing,
         "Updated Au Gold Lotto database..."},
        {"dbase064.txt", "AU Gold Lotto (Wed)", au, "6,45,1,0,0", connecting, processing,
         "Updated Au Gold Lotto database..."},
        {"dbase065.txt", "AU Powerball", au, "5,45,1,45,0", connecting, processing, "Updated Au Powerball database..."},
        {"dbase066.txt", "AU Oz Lotto", au, "6,45,1,0,0", connecting, processing, "Updated Au Oz Lotto database..."},
        {"dbase067.txt", "South Africa Lotto", "http://www.nationallottery.co.za", "6,49,1,0,1", connecting, processing,
         "Updated SA Lotto database..."},
        {"dbase068.txt", "US Mega Millions", "http://www.megamillions.com", "5,52,1,52,0",
         "Connecting to Mega Millions...", "Processing Mega Millions data...", ""},
        {"dbase069.txt", "US Powerball", "http://www.powerball.com", "5,53,1,42,0", "Connecting to Powerball site...",
         "Processing Powerball data...", "Updated Powerball database..."},
        {"dbase070.txt", "CA SuperLotto Plus", ca, "5,47,1,27,0", "Connecting to SuperLotto Plus...",
         "Processing SuperLotto Plus data...", "Updated SuperLotto Plus database..."},
        {"dbase071.txt", "CA Fantasy 5", ca, "5,39,1,0,0", "Connecting to Fantasy 5 Plus...",
         "Processing Fantasy 5 data...", ""},
    }};
    return table;
}

// The rows of one of the other lotteries.
Layout OtherLayout(OtherLottery lottery)
{
    Layout l;
    switch (lottery) {
    case OtherLottery::SALotto:
        // Draw number, date, six numbers, the bonus ball, the jackpot.
        l.dateColumn = 1;
        NumbersFrom(l, 2, 6);
        l.extraColumn = 8;
        break;
    case OtherLottery::MegaMillions:
        // The date, five numbers, the Mega Ball.
        l.order = DateOrder::MonthFirst;
        NumbersFrom(l, 1, 5);
        l.extraColumn = 6;
        break;
    case OtherLottery::USPowerball:
        // The date, five numbers, the Powerball, the Power Play.
        l.commas = false;
        l.order = DateOrder::MonthFirst;
        NumbersFrom(l, 1, 5);
        l.extraColumn = 6;
        l.plainDigits = true;
        break;
    case OtherLottery::SuperLottoPlus:
    case OtherLottery::Fantasy5:
        // A title and the column names; then the draw number, the date, five
        // numbers, for SuperLotto Plus the Mega number, the day.
        l.commas = false;
        l.headingLines = 2;
        l.order = DateOrder::MonthFirst;
        l.dateColumn = 1;
        NumbersFrom(l, 2, 5);
        if (lottery == OtherLottery::SuperLottoPlus)
            l.extraColumn = 7;
        break;
    default:
        // Australia: draw number, date, six numbers, the supplementaries. The
        // Powerball's sixth number is its Powerball.
        l.order = DateOrder::DayFirst;
        l.dateColumn = 1;
        NumbersFrom(l, 2, lottery == OtherLottery::AUPowerball ? 5 : 6);
        if (lottery == OtherLottery::AUPowerball)
            l.extraColumn = 7;
        break;
    }
    // A row with no line end after it is whole when a further field shows
    // its last number whole.
    l.wholeFields = l.neededFields() + 1;
    return l;
}

// Every carriage return goes and each line feed ends a line; a text without
// a line feed keeps its carriage returns as line ends.
QString UKEdited(QString text)
{
    if (text.contains(u'\n'))
        text.remove(u'\r');
    return text;
}

// Mega Millions' edits: ';' becomes ',', ':' a blank, and "Mega Ball" a
// blank too, so that numbers on either side of it never run together.
QString MegaMillionsEdited(const QString& text)
{
    QString edited = text;
    edited.replace(u';', u',');
    edited.replace(u':', u' ');
    for (const char* words : {"Mega Ball", "mega ball", "MEGA BALL"})
        edited.replace(QLatin1String(words), QLatin1String(" "));
    return edited;
}

// Reads a text in memory into the whole database file; with `reversed`, its
// draws are listed oldest first.
ParsedResults ReadInMemory(LineSource& lines, const Layout& layout, const UKShape* named, const QString& name,
                           const QString& website, const LotteryDefinition& definition, bool reversed = false)
{
    MemoryLines out;
    Builder builder(name, website, definition, out);
    RowReader(lines, layout, builder, {}).read(named);
    const QStringList header = builder.finish();
    ParsedResults result;
    if (builder.failed()) {
        result.error = builder.error();
        return result;
    }
    if (reversed)
        std::reverse(out.lines.begin(), out.lines.end());
    result.lines = header + out.lines;
    result.draws = builder.draws();
    return result;
}

} // namespace

// ---------------------------------------------------------------- public

bool ReadsDatesTheUKWay()
{
    const auto date = FirstOfJune();
    return date && QLocale().monthName(date->month(), QLocale::LongFormat) == QStringLiteral("June");
}

std::optional<QString> GetDate(const QString& text) { return MonthFirstDate(text, ReadsDayFirst()); }

std::optional<QString> GetDateAU(const QString& text) { return AustralianDate(text, ReadsDayFirst()); }

QString TimedLine(const QString& text, int tenths)
{
    tenths = std::max(tenths, 0);
    return text + QString::number(tenths / 10) + QLocale().decimalPoint() + QString::number(tenths % 10)
        + QStringLiteral(" sec");
}

QString UKDatabaseFile(int i) { return QStringLiteral("dbase10%1.txt").arg(i); }

LotteryDefinition UKDefinition(int i)
{
    return *ParseDefinition(QString::fromLatin1(kUKShapes.at(std::size_t(i)).definition));
}

ParsedResults ParseUKResults(int i, const QString& name, const QString& text)
{
    const QString edited = UKEdited(text);
    TextLines lines(edited);
    return ReadInMemory(lines, Layout{}, &kUKShapes.at(std::size_t(i)), name, kUKWebsite, UKDefinition(i));
}

// ---- The scratch file of a UK download.

ScratchWriter::ScratchWriter(const QString& path) : file_(std::make_unique<ReplacingFile>(path))
{
    ok_ = file_->open();
    if (!ok_)
        error_ = file_->errorString();
}

ScratchWriter::~ScratchWriter() = default;

bool ScratchWriter::add(QByteArrayView bytes)
{
    // A character a byte, but a UTF-8 character's continuing bytes.
    for (char c : bytes)
        characters_ += (uchar(c) & 0xC0) != 0x80;
    if (!ok_)
        return false;
    if (!decided_) {
        start_.append(bytes);
        if (start_.size() >= kEncodingSampleBytes)
            decide();
    } else if (wide_) {
        wideBytes_.append(bytes);
    } else {
        edit(bytes);
    }
    return ok_;
}

void ScratchWriter::decide()
{
    decided_ = true;
    wide_ = StartsAsWideText(start_);
    QByteArray start = std::move(start_);
    start_.clear();
    if (wide_)
        wideBytes_ = std::move(start);
    else
        edit(start);
}

void ScratchWriter::edit(QByteArrayView bytes)
{
    QByteArray held;
    if (!lineFeeds_) {
        held_.append(bytes);
        if (!held_.contains('\n')) {
            // No line feed yet: what stands before the first carriage return
            // goes out; the rest waits until a line feed, or the end of the
            // text, tells how the carriage returns are read.
            const qsizetype cr = held_.indexOf('\r');
            const qsizetype free = cr < 0 ? held_.size() : cr;
            put(QByteArrayView(held_).first(free));
            held_.remove(0, free);
            return;
        }
        lineFeeds_ = true;
        held = std::move(held_);
        held_.clear();
        bytes = held;
    }
    out_.clear();
    out_.reserve(bytes.size() + bytes.size() / 16 + 16);
    for (char c : bytes) {
        if (c == '\r')
            continue;
        if (c == '\n')
            out_ += '\r';
        out_ += c;
    }
    put(out_);
}

void ScratchWriter::put(QByteArrayView bytes)
{
    if (ok_ && !bytes.isEmpty() && !file_->write(bytes.data(), bytes.size())) {
        ok_ = false;
        error_ = file_->errorString();
    }
}

bool ScratchWriter::finish(QString* error)
{
    if (ok_ && !decided_)
        decide();
    if (ok_ && wide_) {
        // The edit of a text in memory, then each line end as CR LF.
        QString text = UKEdited(DecodeText(wideBytes_));
        wideBytes_.clear();
        text.replace(text.contains(u'\n') ? u'\n' : u'\r', QStringLiteral("\r\n"));
        put(text.toUtf8());
    } else if (!held_.isEmpty()) {
        // No line feed came: the carriage returns end the lines.
        put(held_.replace("\r", "\r\n"));
        held_.clear();
    }
    put("\r\n");
    if (ok_ && !file_->commit()) {
        ok_ = false;
        error_ = file_->errorString();
    }
    if (!ok_ && error)
        *error = error_;
    return ok_;
}

// ---- The draws of a UK download.

DownloadedDraws::DownloadedDraws() = default;
DownloadedDraws::~DownloadedDraws() = default;
DownloadedDraws::DownloadedDraws(DownloadedDraws&&) noexcept = default;
DownloadedDraws& DownloadedDraws::operator=(DownloadedDraws&&) noexcept = default;

DownloadedDraws ReadUKScratch(int i, const QString& name, const QString& scratch, const ReadProgress& progress)
{
    DownloadedDraws result;
    result.lines_ = std::make_unique<QTemporaryFile>();
    if (!result.lines_->open()) {
        result.error =
            QStringLiteral("No scratch file could be made for the draws: %1.").arg(result.lines_->errorString());
        result.lines_.reset();
        return result;
    }
    FileLines out(*result.lines_);
    Builder builder(name, kUKWebsite, UKDefinition(i), out);
    ScratchLines lines(scratch);
    RowReader(lines, Layout{}, builder, progress).read(&kUKShapes.at(std::size_t(i)));
    result.header_ = builder.finish();
    result.error = builder.error();
    if (result.error.isEmpty() && !out.flush())
        result.error =
            QStringLiteral("The draws could not be kept in a scratch file: %1.").arg(result.lines_->errorString());
    if (result.error.isEmpty())
        result.draws = builder.draws();
    else
        result.lines_.reset();
    return result;
}

bool DownloadedDraws::store(const QString& file, QString* why, const ReadProgress& progress) const
{
    if (!usable() || !lines_)
        return false;
    ReplacingFile out(file);
    bool ok = out.open();
    QByteArray block;
    for (const QString& line : header_)
        block += line.toUtf8() + "\r\n";
    ok = ok && out.write(block);
    ok = ok && lines_->seek(0);
    QString reason;
    block.resize(256 * 1024);
    while (ok) {
        const qint64 n = lines_->read(block.data(), block.size());
        if (n < 0)
            reason = lines_->errorString();
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = out.write(block.constData(), n);
        if (ok && progress && !progress()) {
            reason = QStringLiteral("the run was stopped");
            ok = false;
        }
    }
    ok = ok && out.commit();
    if (!ok && why)
        *why = reason.isEmpty() ? out.errorString() : reason;
    return ok;
}

const OtherLotteryInfo& OtherLotteryOf(OtherLottery lottery) { return OtherTable().at(std::size_t(lottery)); }

QStringList OtherResultLines(OtherLottery lottery, const QString& text)
{
    QStringList lines;
    switch (lottery) {
    case OtherLottery::MegaMillions:
        lines = SplitLines(MegaMillionsEdited(text));
        std::reverse(lines.begin(), lines.end());
        return lines;
    case OtherLottery::SuperLottoPlus:
    case OtherLottery::Fantasy5:
        lines = SplitLines(text);
        for (QString& line : lines)
            line = line.simplified().replace(u' ', u',');
        break;
    default: lines = SplitLines(text); break;
    }
    // The CR LF written after the text: after a last line end, an empty line.
    if (text.isEmpty() || text.back() == u'\r' || text.back() == u'\n')
        lines << QString();
    return lines;
}

ParsedResults ParseOtherResults(OtherLottery lottery, const QString& text)
{
    const OtherLotteryInfo& info = OtherLotteryOf(lottery);
    const bool mm = lottery == OtherLottery::MegaMillions;
    const QString edited = mm ? MegaMillionsEdited(text) : text;
    TextLines lines(edited);
    return ReadInMemory(lines, OtherLayout(lottery), nullptr, info.name, info.website,
                        *ParseDefinition(info.definition), mm);
}

int StoredDrawCount(const QString& file)
{
    DrawFileReader reader(file);
    if (!reader.isOpen())
        return -1;
    int draws = 0;
    while (reader.next())
        ++draws;
    return draws;
}

bool StoreResults(const QString& file, const ParsedResults& results, QString* error)
{
    return results.usable() && WriteLines(file, results.lines, error);
}
