/*
 * Holds the one settings table, its defaults, and the reading and writing of the settings file.
 * makeTable builds the default rows once, SettingsItemTable hands them out, and setDefaults writes
 * them into an emptied table. LoadSettings splits the file into item lines with itemLines, keeps
 * whatever lies past the last item line in afterLastItem, and sets fileKept when the file exists
 * but cannot be read. SaveSettings writes the items back, then afterLastItem, and refuses while
 * fileKept is set. Every load ends by running the hook held by loadedHook.
 */
#include "core/Settings.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <vector>

SettingsTable Settings;

namespace {
// The file could not be read at the last load: it is not written over.
bool fileKept = false;
// What the file held after its 100th line when it was read last, line ends
// and all: no item holds it, and every save writes it back as it was.
QString afterLastItem;

// The hook is a function-local static, so it is built on first use whatever order other files'
// globals are built in.
std::function<void()>& loadedHook()
{
    static std::function<void()> hook;
    return hook;
}

// The host names of the default addresses.
const QString kProgramSite = QStringLiteral("http://www.vantrel.org");
const QString kUkLotteryHost = QStringLiteral("http://www.national-lottery.co.uk");
const QString kPowerballHost = QStringLiteral("http://www.powerball.com");
const QString kMegaMillionsHost = QStringLiteral("http://www.megamillions.com");
const QString kAustralianHost = QStringLiteral("http://www.thelott.com");
const QString kSouthAfricanHost = QStringLiteral("http://www.nationallottery.co.za");
const QString kCaliforniaHost = QStringLiteral("http://www.calottery.com");

std::vector<SettingsItemInfo> makeTable()
{
    std::vector<SettingsItemInfo> t = {
        {TitleColour, "TitleColour", "&H000000"},
        {BodyTextColour, "BodyTextColour", "&H000000"},
        {LabelColour, "LabelColour", "&H800000"},
        {OtherTextColour, "OtherTextColour", "&H000080"},
        {BackgroundColour, "BackgroundColour", "&H8000000F"},
        {SkinFlags, "SkinFlags", "1 Skinning/colours"},
        {OddEvenFilter, "OddEvenFilter", "1 Odd/Even filter"},
        {HighLowFilter, "HighLowFilter", "1 High/Low filter"},
        {HistoryFilter, "HistoryFilter", "1 History  filter"},
        {LongRunFilter, "LongRunFilter", "3 Long Run filter"},
        {BirthDate, "BirthDate", "01/01/1970"},
        {SyndicateFile, "SyndicateFile", ""},
        {PlayerName, "PlayerName", ""},
        {DrawDate, "DrawDate", ""},
        {PanelsShown, "PanelsShown", "0"},
    };
    const QString captions[kWebLinks] = {"Vantrel", "UK National Lottery", "Camelot (UK Lottery)", "US Powerball",
                                         "US Mega Millions"};
    const QString addresses[kWebLinks] = {kProgramSite, kUkLotteryHost, "http://www.camelotgroup.co.uk", kPowerballHost,
                                          kMegaMillionsHost};
    for (int i = 0; i < kWebLinks; ++i)
        t.push_back({LinkCaption + i, "LinkCaption", captions[i]});
    for (int i = 0; i < kWebLinks; ++i)
        t.push_back({LinkAddress + i, "LinkAddress", addresses[i]});
    const QString names[kUKDownloads] = {"UK Lotto", "UK Thunderball", "UK Daily Play", "UK Lotto Extra",
                                         "UK Lotto Hot Picks"};
    for (int i = 0; i < kUKDownloads; ++i)
        t.push_back({UKDownloadName + i, "UKDownloadName", names[i]});
    const QString files[kUKDownloads] = {"Lotto", "Thunderball", "DailyPlay", "Extra", "HotPicks"};
    for (int i = 0; i < kUKDownloads; ++i)
        t.push_back({UKDownloadURL + i, "UKDownloadURL", kUkLotteryHost + "/player/files/" + files[i] + ".csv"});
    const QString others[kOtherDownloads] = {
        kAustralianHost + "/results/results_download_gold_lotto.asp?type=sat",
        kAustralianHost + "/results/results_download_gold_lotto.asp?type=wed",
        kAustralianHost + "/results/results_download_powerball.asp",
        kAustralianHost + "/results/results_download_ozlotto.asp",
        kSouthAfricanHost + "/Downloads/winningnumbers.csv",
        kMegaMillionsHost + "/winningpicks/download_numbers_execute.asp",
        kPowerballHost + "/powerball/winnums-text.txt",
        kCaliforniaHost + "/Games/SuperLottoPlus/WinningNumbers/DownloadAllNumbers.htm",
        kCaliforniaHost + "/Games/FantasyFive/WinningNumbers/DownloadNumbers.htm",
    };
    for (int i = 0; i < kOtherDownloads; ++i)
        t.push_back({OtherDownloadURL + i, "OtherDownloadURL", others[i]});
    return t;
}
} // namespace

std::span<const SettingsItemInfo> SettingsItemTable()
{
    // Built once, at the first call; the returned span points into this vector for the rest of the
    // run.
    static const std::vector<SettingsItemInfo> table = makeTable();
    return table;
}

void SettingsTable::set(SettingsItem item, const QString& value)
{
    // at() throws for an item past 100. An unchanged value returns before generation_ moves, so
    // writing back the same text counts as no change.
    QString& slot = items_.at(std::size_t(item));
    if (slot == value)
        return;
    slot = value;
    ++generation_;
}

void SetSettingsLoadedHook(std::function<void()> hook) { loadedHook() = std::move(hook); }

void ResetSettings()
{
    for (QString& item : Settings.items_)
        item.clear();
    ++Settings.generation_;
    fileKept = false;
    afterLastItem.clear();
}

namespace {
void setDefaults()
{
    // Emptying first leaves lines without a table row (6 to 9, for one) empty instead of holding
    // earlier values.
    ResetSettings();
    for (const SettingsItemInfo& info : SettingsItemTable())
        Settings.set(info.item, info.defaultValue);
}
} // namespace

void DefaultSettings()
{
    // setDefaults clears fileKept, so this save is not refused as a kept file.
    setDefaults();
    SaveSettings();
}

bool SettingsFileKept() { return fileKept; }

namespace {
// Splits off the first kSettingsCount lines of the text (line ends as
// SplitLines reads them) and returns them; rest takes what follows the 100th
// line's end, as it stands (empty for a shorter file).
QStringList itemLines(const QString& text, QString& rest)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    // Stops at kSettingsCount lines; everything after the 100th line end is left for rest.
    while (i < n && lines.size() < kSettingsCount) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(start, i - start);
            // CR LF is one line end; a lone CR or a lone LF each end a line. For example
            // "a\r\nb\rc\n" gives the lines a, b and c.
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Exactly 100 complete lines: rest keeps the text after them, line ends and all, for
    // SaveSettings to write back.
    if (lines.size() == kSettingsCount) {
        rest = text.mid(start);
        return lines;
    }
    rest.clear();
    // A last line with no line end still counts: "a\r\nb" gives a and b, and rest stays empty.
    if (start < n)
        lines << text.mid(start);
    return lines;
}
} // namespace

bool LoadSettings()
{
    // A missing file is first written with the defaults, so the read below reads them back from
    // disk.
    if (!QFile::exists(kSettingsFile))
        DefaultSettings();
    bool read = true;
    if (const auto text = ReadTextFile(kSettingsFile)) {
        const QStringList lines = itemLines(UndoubledLineEnds(*text), afterLastItem);
        // File line k goes to item k, and item 0 stays unused. Items past the file's last line
        // keep what they held: a 20-line file sets items 1 to 20 only.
        for (int k = 1; k <= int(lines.size()); ++k)
            Settings.items_[std::size_t(k)] = lines.at(k - 1);
        // One generation step for the whole load, whether or not any value changed.
        ++Settings.generation_;
        fileKept = false;
    } else if (QFileInfo::exists(kSettingsFile)) {
        // The file exists but could not be read: the items take their defaults in memory only, and
        // fileKept stops SaveSettings from replacing the file with them.
        setDefaults();
        fileKept = true;
        read = false;
    }
    // Runs after every outcome, the unreadable file included, so the main window's menu follows
    // whatever the items now hold.
    if (loadedHook())
        loadedHook()();
    return read;
}

bool SaveSettings(QString* error)
{
    // Refusing here keeps an unreadable file as it stands instead of overwriting it with the
    // in-memory defaults.
    if (fileKept) {
        if (error)
            *error = kSettingsFile + " could not be read, so it is left as it was";
        return false;
    }
    QString text;
    for (int k = 1; k <= kSettingsCount; ++k)
        text += Settings.items_[std::size_t(k)] + QStringLiteral("\r\n");
    // A file read with 102 lines is written back with its last two lines exactly as they were.
    text += afterLastItem;
    QString why;
    if (WriteTextFile(kSettingsFile, text, &why))
        return true;
    if (error)
        *error = kSettingsFile + " could not be written: " + why;
    return false;
}
