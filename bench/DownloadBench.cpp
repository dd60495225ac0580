// Reading the operators' result files: 3000 draws in each operator's shape,
// and a UK result file of a million draws from its bytes to the database.
#include "bench/BenchFiles.h"
#include "databases/ResultDownloads.h"
#include "platform/Dates.h"

#include <QLocale>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

namespace {
// Every generated text holds this many draws, and both parse benchmarks fail an iteration unless
// the parser reports exactly this count.
constexpr int kRows = 3000;

// Numbers from a small fixed generator, 1 to `highest`.
struct Numbers {
    // The fixed seed makes every run build the same texts. One generator serves all rows of a
    // text, so each row gets fresh numbers.
    unsigned x = 12345;
    int next(int highest)
    {
        // Unsigned arithmetic wraps modulo 2^32, so the state never overflows into undefined
        // behaviour.
        x = x * 1103515245u + 12345u;
        // Drops the low 16 bits, takes the remainder by highest and adds one. With highest 59 the
        // remainder is 0 to 58, giving 1 to 59.
        return int((x >> 16) % unsigned(highest)) + 1;
    }
};

// Pads to two digits without cutting: 7 gives "07" and 123 stays "123".
QString TwoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }
// 30 Dec 2020 gives "12/30/2020", and DayFirst below gives "30/12/2020".
QString MonthFirst(const QDate& d)
{
    return TwoDigits(d.month()) + u'/' + TwoDigits(d.day()) + u'/' + QString::number(d.year());
}
QString DayFirst(const QDate& d)
{
    return TwoDigits(d.day()) + u'/' + TwoDigits(d.month()) + u'/' + QString::number(d.year());
}

// `count` numbers joined by `separator`.
QString Row(Numbers& n, int count, int highest, const QString& separator)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << QString::number(n.next(highest));
    // Three numbers with separator ", " give text such as "4, 17, 9".
    return out.join(separator);
}

QString UKLottoText()
{
    Numbers n;
    QString text = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,DrawNumber\r\n";
    QDate d(2020, 12, 30);
    // Rows run newest first, three days apart from 30 Dec 2020, numbered 3000 down to 1. The seven
    // numbers fill the six balls and the bonus, followed by a fixed ball set and machine.
    for (int r = 0; r < kRows; ++r, d = d.addDays(-3))
        text += MediumDate(d) + ',' + Row(n, 7, 59, ",") + ",3,Merlin," + QString::number(kRows - r) + "\r\n";
    return text;
}

// The nine other texts, in the order of OtherLottery.
std::array<QString, kOtherLotteries> OtherTexts()
{
    Numbers n;
    std::array<QString, kOtherLotteries> texts;
    // Slots 0 to 3 get one shape: weekly dates, day first, and eight numbers from 1 to 45 for six
    // balls and two supplementaries. The generator carries on between slots, so the four texts
    // differ.
    for (int k = 0; k < 4; ++k) {
        QString t = "Draw number,Draw date,1,2,3,4,5,6,Supp 1,Supp 2\r\n";
        QDate d(2020, 12, 30);
        for (int r = 0; r < kRows; ++r, d = d.addDays(-7))
            t += QString::number(kRows - r) + ',' + DayFirst(d) + ',' + Row(n, 8, 45, ",") + "\r\n";
        texts[k] = t;
    }
    // Line ends are LF only here and the date is year first. A blank follows the comma after the
    // date and each comma between numbers. Seven numbers up to 49 fill six balls and the bonus,
    // and every row has the same jackpot.
    QString sa = "Draw Number,Draw Date,1,2,3,4,5,6,Bonus,Jackpot\n";
    QDate d(2020, 12, 30);
    for (int r = 0; r < kRows; ++r, d = d.addDays(-3))
        sa += QString::number(kRows - r) + ',' + d.toString("yyyy/MM/dd") + ", " + Row(n, 7, 49, ", ") + ",R1000000\n";
    texts[int(OtherLottery::SALotto)] = sa;

    QString mm = "Draw Date; WB1; WB2; WB3; WB4; WB5; Mega Ball\r\n";
    // This is the only oldest-first text. It starts 3 × 3000 = 9000 days before 30 Dec 2020 and
    // steps forward three days, so its last row falls on 27 Dec 2020.
    d = QDate(2020, 12, 30).addDays(-3 * kRows);
    for (int r = 0; r < kRows; ++r, d = d.addDays(3))
        mm += MonthFirst(d) + "; " + Row(n, 5, 52, "; ") + "; Mega Ball: " + QString::number(n.next(52)) + "\r\n";
    texts[int(OtherLottery::MegaMillions)] = mm;

    QString pb = "Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP\r\n";
    d = QDate(2020, 12, 30);
    for (int r = 0; r < kRows; ++r, d = d.addDays(-3)) {
        pb += MonthFirst(d);
        // Six two-digit numbers, each after two blanks: the first five from 1 to 53 and the sixth
        // from 1 to 42, then a fixed value in the last column.
        for (int k = 0; k < 6; ++k)
            pb += "  " + TwoDigits(n.next(k < 5 ? 53 : 42));
        pb += "  2\r\n";
    }
    texts[int(OtherLottery::USPowerball)] = pb;

    for (OtherLottery ca : {OtherLottery::SuperLottoPlus, OtherLottery::Fantasy5}) {
        const bool extra = ca == OtherLottery::SuperLottoPlus;
        // Two heading lines and a blank line come before the rows. Each row holds the draw number,
        // a month-first date, a day name, and six numbers when extra is set (else five) from 1 to
        // 39, two blanks apart.
        QString t = "California Winning Numbers\r\n\r\nDraw   Date          Winning Numbers\r\n";
        d = QDate(2020, 12, 30);
        for (int r = 0; r < kRows; ++r, d = d.addDays(-3)) {
            t += QString::number(kRows - r) + "   " + MonthFirst(d) + "    " + Row(n, extra ? 6 : 5, 39, "  ")
                + "    Sat\r\n";
        }
        texts[int(ca)] = t;
    }
    return texts;
}
} // namespace

static void BM_ParseUKLotto(benchmark::State& state)
{
    // Sets the process-wide default QLocale before the text is built, so building and parsing run
    // under one locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The text is built once outside the timed loop, so only ParseUKResults is measured.
    const QString text = UKLottoText();
    for (auto _ : state) {
        const ParsedResults r = ParseUKResults(0, "UK Lotto", text);
        if (r.draws != kRows)
            state.SkipWithError("not every draw was read");
        // Keeps the parse result observable, so the compiler cannot drop the call.
        benchmark::DoNotOptimize(r.lines.data());
    }
}
BENCHMARK(BM_ParseUKLotto)->Unit(benchmark::kMillisecond);

static void BM_ParseAllOperators(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto texts = OtherTexts();
    for (auto _ : state) {
        // OtherLottery(k) and texts[k] follow the same order, so each text is parsed as the
        // lottery whose slot it fills.
        for (int k = 0; k < kOtherLotteries; ++k) {
            const ParsedResults r = ParseOtherResults(OtherLottery(k), texts[std::size_t(k)]);
            if (r.draws != kRows)
                state.SkipWithError(("not every draw was read: " + r.error).toUtf8().constData());
            benchmark::DoNotOptimize(r.lines.data());
        }
    }
}
BENCHMARK(BM_ParseAllOperators)->Unit(benchmark::kMillisecond);

namespace {
constexpr int kLargeDraws = 1000001;

// A UK Lotto result file of a million and one draws, ten a night, newest
// first (about 44 MB).
struct LargeResultFile {
    QTemporaryDir dir;
    // Declared after dir, so dir already exists when filePath builds the path. Putting it first
    // would call filePath on an unbuilt QTemporaryDir.
    QString path = dir.filePath("Lotto.csv");
    LargeResultFile()
    {
        unsigned x = 11;
        const QDate newest(2026, 12, 5);
        WriteChunked(
            path,
            [&x, newest](int i) {
                if (i == 0)
                    return QByteArray(
                        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,DrawNumber\r\n");
                QByteArray line = MediumDate(newest.addDays(-(i - 1) / 10)).toLatin1();
                for (int c = 0; c < 7; ++c)
                    line += ',' + QByteArray::number(NextRandom(x) % 59 + 1);
                return line + ",3," + QByteArray::number(kLargeDraws + 1 - i) + "\r\n";
            },
            kLargeDraws + 1);
    }
};
} // namespace

// The fetched bytes, handed over 64 KB at a time as the network gives them,
// written to the scratch file, read from it a line at a time and stored as
// the database: counters peak_MB (the process's peak resident memory) and
// peak_above_MB (above what it held before).
static void BM_DownloadLargeResultFile(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Static, so the file is written once, on the first call and outside the timed loop, and its
    // folder is kept for every iteration.
    static LargeResultFile file;
    const QString scratch = file.dir.filePath(kDownloadScratchFile);
    const QString database = file.dir.filePath(UKDatabaseFile(0));
    double peak = 0, above = 0;
    int draws = 0;
    for (auto _ : state) {
        // The high-water mark is reset and the resident size read before any work, so
        // peak_above_MB counts only this iteration's growth.
        ResetPeakMemory();
        const double before = StatusMB("VmRSS:");
        QFile in(file.path);
        in.open(QIODevice::ReadOnly);
        ScratchWriter writer(scratch);
        QByteArray piece(64 * 1024, Qt::Uninitialized);
        // Reads until read returns 0 at the end or -1 on error. Only the n bytes read are passed
        // on, because the last piece may be shorter than 64 KB.
        for (qint64 n; (n = in.read(piece.data(), piece.size())) > 0;)
            writer.add(QByteArrayView(piece.constData(), n));
        // Ends the writing, so ReadUKScratch gets the scratch file only after every piece has been
        // added.
        writer.finish();
        const DownloadedDraws read = ReadUKScratch(0, "UK Lotto", scratch);
        if (!read.store(database))
            state.SkipWithError(("not stored: " + read.error).toUtf8().constData());
        draws = read.draws;
        // The peaks keep the largest value over the three iterations, while draws keeps only the
        // last iteration's count.
        peak = std::max(peak, StatusMB("VmHWM:"));
        above = std::max(above, StatusMB("VmHWM:") - before);
    }
    state.counters["peak_MB"] = peak;
    state.counters["peak_above_MB"] = above;
    state.counters["draws"] = draws;
}
BENCHMARK(BM_DownloadLargeResultFile)->Unit(benchmark::kMillisecond)->Iterations(3);
