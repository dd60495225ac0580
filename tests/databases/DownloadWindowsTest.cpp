// The two download windows against a web server on 127.0.0.1 that serves
// result files in each operator's shape: what they write, what they log, and
// that no failure ever changes a database.
#include "core/Settings.h"
#include "databases/ResultDownloads.h"
#include "databases/ui/DbaseUpdate.h"
#include "databases/ui/DbaseUpdateOther.h"
#include "platform/Dates.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "Boxes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <iostream>

namespace {

// Reads a result file from the downloads folder of the test data; a failed open fails the test and
// names the file, and whatever readAll then gives is returned.
QByteArray FixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(VANTREL_TEST_DATA_DIR "/downloads/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The first lines of a result file that fit in `length` characters, then line
// feeds up to exactly that length (empty lines after the draws end them).
QByteArray Exactly(const QByteArray& text, int length)
{
    QByteArray out;
    for (const QByteArray& line : text.split('\n')) {
        // The +1 is the LF put back after each line; the first line that would pass length stops
        // the loop, so later shorter lines are not taken. With lines of 10 and 20 characters and a
        // length of 25, the first takes 11, the second would reach 32, and 14 LFs pad the result
        // to 25.
        if (out.size() + line.size() + 1 > length)
            break;
        // Splitting at LF leaves any CR on its line, so CR LF lines keep their CR.
        out += line + '\n';
    }
    // The check above keeps out.size() at or under length, so the padding count is never negative;
    // a first line longer than length gives LFs alone.
    return out + QByteArray(length - out.size(), '\n');
}

// Index i here is also the index of UKDownloadURL + i, UKDownloadName + i and UKDatabaseFile(i) in
// the tests.
const char* const kUKFiles[5] = {"Lotto.csv", "Thunderball.csv", "DailyPlay.csv", "Extra.csv", "HotPicks.csv"};
// Entry k is served for OtherLottery(k), in the order of that enumeration.
const char* const kOtherFiles[kOtherLotteries] = {"au/GoldLottoSat.csv", "au/GoldLottoWed.csv",   "au/Powerball.csv",
                                                  "au/OzLotto.csv",      "sa/winningnumbers.csv", "us/megamillions.txt",
                                                  "us/winnums-text.txt", "ca/SuperLottoPlus.txt", "ca/Fantasy5.txt"};

class DownloadWindows : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Defaults come first, so every item the tests do not point at the server holds its
        // default value.
        DefaultSettings();
        for (int i = 0; i < 5; ++i) {
            const QByteArray path = QByteArray("/uk/") + kUKFiles[i];
            server.serve(path, FixtureBytes(QString("uk/") + kUKFiles[i]));
            // Each UK address item is pointed at the server's copy of the matching fixture, so a
            // run fetches only from 127.0.0.1.
            Settings.set(UKDownloadURL + i, server.url(path));
        }
        for (int k = 0; k < kOtherLotteries; ++k) {
            const QByteArray path = QByteArray("/") + kOtherFiles[k];
            server.serve(path, FixtureBytes(kOtherFiles[k]));
            Settings.set(AddressItemOf(OtherLottery(k)), server.url(path));
        }
    }
    // Restores the default locale, which one test sets to US; savedLocale_ is built with the
    // fixture, from the default in force at that time.
    void TearDown() override { QLocale::setDefault(savedLocale_); }

    // The log with every time shown as "#", a line each.
    static std::string Log(const DownloadFrame& w)
    {
        // A time is digits, a point, one digit and sec at the end of a line: Finished...1.2 sec
        // becomes Finished...# sec, and error lines without a time stay as they are.
        static const QRegularExpression time(QStringLiteral("\\d+\\.\\d sec$"));
        QStringList lines;
        for (int r = 0; r < w.List2->count(); ++r)
            lines << w.List2->item(r)->text().replace(time, "# sec");
        return Lines(lines);
    }
    static std::string Lines(const QStringList& lines) { return lines.join('\n').toStdString(); }
    // A hash of the file's bytes, compared before and after a run to show that a database was not
    // touched.
    QByteArray Md5(const QString& name) const
    {
        return QCryptographicHash::hash(readBytes(name), QCryptographicHash::Md5).toHex();
    }
    // The database a parse of the fixture gives, as the file holds it.
    static QByteArray DatabaseOf(const ParsedResults& parsed)
    {
        EXPECT_TRUE(parsed.usable()) << parsed.error.toStdString();
        return (parsed.lines.join("\r\n") + "\r\n").toUtf8();
    }
    // Only the first UK lottery is fetched: the list ends at the first empty name.
    static void OnlyUKLotto() { Settings.set(UKDownloadName + 1, QString()); }

    // Serves the fixtures and records each requested path in paths, which the tests compare.
    LoopbackServer server;
    // A small database holding one draw, written before a run so a failure can be shown to leave
    // it byte for byte.
    const QByteArray old = "My Lotto\r\nhttp://example.org\r\n6,49,0,0,1\r\n05 Mar 05,1,2,3,4,5,6,,7\r\n";

private:
    QLocale savedLocale_;
};

} // namespace

TEST_F(DownloadWindows, UKRunRewritesEveryDatabaseAndLogsItsTimes)
{
    LoadedWindow<DbaseUpdate> w;
    EXPECT_EQ(w.windowTitle(), "Update lottery databases");
    EXPECT_EQ(w.SSTab1->tabText(0), "Download");
    EXPECT_EQ(w.SSTab1->tabText(1), "URLs");
    EXPECT_EQ(w.OKButton->text(), " Download draws databases ");
    // The run goes to its end inside the click, so the checks below see the finished log and
    // files.
    w.OKButton_Click();

    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        const QString name = Settings[UKDownloadName + i];
        // Each lottery logs three lines, each with its time: the download, the processing and the
        // update.
        expected << "Downloading " + name + " draws...# sec"
                 << "Processing " + name + " draws...# sec"
                 << "Updated " + name + " database.# sec";
        // Each database must equal what the parser makes of the same fixture.
        EXPECT_EQ(readBytes(UKDatabaseFile(i)),
                  DatabaseOf(ParseUKResults(i, name, FixtureBytes(QString("uk/") + kUKFiles[i]))))
            << i;
    }
    expected << "Finished...# sec";
    EXPECT_EQ(Log(w), Lines(expected));
    // The log is scrolled to its last line.
    EXPECT_EQ(w.List2->currentRow(), w.List2->count() - 1);
    // The scratch file holds the last text fetched, a CR LF after it.
    EXPECT_EQ(readBytes("Temp.txt"), FixtureBytes("uk/HotPicks.csv") + "\r\n");
    EXPECT_TRUE(boxes().empty());
    // Closing is allowed again; another run needs the window opened again.
    EXPECT_TRUE(w.CancelButton->isEnabled());
    EXPECT_FALSE(w.OKButton->isEnabled());
    EXPECT_FALSE(w.Timer1->isActive());
    // Five requests for five files: nothing is fetched twice.
    EXPECT_EQ(server.paths.size(), 5);
}

TEST_F(DownloadWindows, UKTextsUnderAThousandCharactersAreNoResultFile)
{
    writeFile("dbase100.txt", QString::fromUtf8(old));
    // 999 characters are refused and 1000 are taken, so the limit lies between them.
    server.serve("/uk/Lotto.csv", Exactly(FixtureBytes("uk/Lotto.csv"), 999));
    server.serve("/uk/Thunderball.csv", Exactly(FixtureBytes("uk/Thunderball.csv"), 1000));
    // An empty third name ends the list after two lotteries.
    Settings.set(UKDownloadName + 2, QString());
    LoadedWindow<DbaseUpdate> w;
    w.OKButton_Click();
    EXPECT_EQ(Log(w),
              Lines({"Downloading UK Lotto draws...# sec",
                     "An error occured downoading UK Lotto: the answer holds only 999 characters, too few for a "
                     "result file.",
                     "Downloading UK Thunderball draws...# sec", "Processing UK Thunderball draws...# sec",
                     "Updated UK Thunderball database.# sec", "Finished...# sec"}));
    // The Lotto failure leaves its database as it was, while Thunderball's database is written.
    EXPECT_EQ(readBytes("dbase100.txt"), old);
    EXPECT_TRUE(exists("dbase101.txt"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DownloadWindows, AMovedResultFileIsFollowed)
{
    OnlyUKLotto();
    // The old address answers with a redirect to the fixture's address.
    server.answer(
        "/old/Lotto.csv",
        HttpResponse("301 Moved Permanently", "", "Location: " + server.url("/uk/Lotto.csv").toUtf8() + "\r\n"));
    Settings.set(UKDownloadURL, server.url("/old/Lotto.csv"));
    LoadedWindow<DbaseUpdate> w;
    w.OKButton_Click();
    EXPECT_EQ(readBytes("dbase100.txt"), DatabaseOf(ParseUKResults(0, "UK Lotto", FixtureBytes("uk/Lotto.csv"))));
    // Both addresses were requested, the old one first.
    EXPECT_EQ(server.paths, QList<QByteArray>({"/old/Lotto.csv", "/uk/Lotto.csv"}));
}

TEST_F(DownloadWindows, NoFailureChangesTheDatabase)
{
    const QByteArray lotto = FixtureBytes("uk/Lotto.csv");
    server.serve("/html", FixtureBytes("errors/error.html"));
    server.serve("/404", FixtureBytes("errors/error.html"), "404 Not Found");
    server.serve("/500", "", "500 Internal Server Error");
    // Promises 5000 bytes but sends 1200.
    server.answer("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + lotto.left(1200));
    // One date gets a month that cannot be read.
    server.serve("/bad", QByteArray(lotto).replace("01-Oct-2014", "01-Okt-2014"));
    // One number is changed to 74.
    server.serve("/wide", QByteArray(lotto).replace("39,47,30", "39,74,30"));
    // Draw lines without end and without a length.
    server.answer("/endless", "HTTP/1.1 200 OK\r\n\r\n" + lotto.repeated(kFetchMaxBytes / lotto.size() + 1));
    server.keepOpen("/endless");
    struct Case {
        QString address;
        QString logged;
        bool fetched; // the text came and was read
        bool box = true;
    };
    // /silent is never served; the 300 ms limit set for each window below shows in its log line as
    // 0.3 seconds. The 404 and 500 answers are logged, but show no box.
    const QList<Case> cases = {
        {server.url("/html"), "Not updated: No draw was found in the downloaded text.", true},
        {server.url("/404"), "An error occured downoading UK Lotto: the server answered 404 (Not Found).", false,
         false},
        {server.url("/500"), "An error occured downoading UK Lotto: the server answered 500 (Internal Server Error).",
         false, false},
        {LoopbackServer::RefusedUrl("/x"), "Not updated: The connection to 127.0.0.1 was refused.", false},
        {server.url("/silent"), "Not updated: No answer from 127.0.0.1 within 0.3 seconds.", false},
        {server.url("/cut"), "Not updated: The download was cut short: 1200 of 5000 bytes arrived.", false},
        {server.url("/bad"), "Not updated: Line 30 of the downloaded text: \"01-Okt-2014\" is not a date.", true},
        {server.url("/wide"), "Not updated: Line 2 of the downloaded text: \"74\" is not a number from 1 to 60.", true},
        {server.url("/endless"),
         "Not updated: The download from 127.0.0.1 was stopped at 64 MB, far more than any file the program "
         "fetches.",
         false},
    };
    OnlyUKLotto();
    writeFile("dbase100.txt", QString::fromUtf8(old));
    // Every case must leave this hash unchanged.
    const QByteArray before = Md5("dbase100.txt");
    for (const Case& c : cases) {
        Settings.set(UKDownloadURL, c.address);
        LoadedWindow<DbaseUpdate> w;
        // A short limit, so an unanswered request fails quickly.
        w.FetchTimeoutMs = 300;
        // A reply is queued only when the case expects a box.
        if (c.box)
            answer(vbOK);
        // Boxes pile up over the cases, so each case counts from what had been shown before it.
        const size_t shown = boxes().size();
        w.OKButton_Click();
        EXPECT_EQ(Md5("dbase100.txt"), before) << c.address.toStdString();
        QStringList log = {"Downloading UK Lotto draws...# sec", c.logged, "Finished...# sec"};
        // A text that arrived and was read logs its processing line before the error.
        if (c.fetched)
            log.insert(1, "Processing UK Lotto draws...# sec");
        EXPECT_EQ(Log(w), Lines(log));
        ASSERT_EQ(boxes().size(), shown + (c.box ? 1 : 0)) << c.address.toStdString();
        if (c.box) {
            EXPECT_TRUE(IsBox(lastBox(), "An error has occured. Please try again later.    ", "Error", vbCritical));
        }
    }
}

TEST_F(DownloadWindows, AStrayLineEndOrACutNeverShortensADatabase)
{
    // Served with other line ends, with a line end inside a row, or cut short.
    OnlyUKLotto();
    const QByteArray lotto = FixtureBytes("uk/Lotto.csv");
    // What a clean parse of the fixture writes, to compare against after each case.
    const QByteArray all = DatabaseOf(ParseUKResults(0, "UK Lotto", lotto));
    // Differs from the expected result, so a kept file and a replaced one can be told apart.
    const QByteArray kept = "UK Lotto\r\nold\r\n6,49,0,0,1\r\n05-Mar-2005,1,2,3,4,5,6,0,7\r\n";
    const struct {
        QByteArray text;
        const char* logged; // the log's third line
    } cases[] = {
        {QByteArray(lotto).replace("\r\n", "\r\r\n"), "Updated UK Lotto database.# sec"},
        {QByteArray(lotto).replace("\r\n", "\n\r"), "Updated UK Lotto database.# sec"},
        {QByteArray(lotto).replace("Guinevere,2000", "Guinevere\r,2000"), "Updated UK Lotto database.# sec"},
        {QByteArray(lotto).replace("07-Jan-2015", "07-Jan\n-2015"),
         "Not updated: Line 2 of the downloaded text: \"07-Jan\" is not a date."},
        {lotto.chopped(19), // "27-Sep-2014,31,21,37,13,22,3,2"
         "Not updated: Line 31 of the downloaded text: the text stops inside this line, which may be cut."},
    };
    for (const auto& c : cases) {
        writeFile("dbase100.txt", QString::fromUtf8(kept));
        server.serve("/uk/Lotto.csv", c.text);
        LoadedWindow<DbaseUpdate> w;
        // Only failed cases show an error box that needs a reply.
        if (QByteArray(c.logged).startsWith("Not"))
            answer(vbOK);
        w.OKButton_Click();
        EXPECT_EQ(Log(w),
                  Lines({"Downloading UK Lotto draws...# sec", "Processing UK Lotto draws...# sec", c.logged,
                         "Finished...# sec"}));
        // A log line starting with Updated means the full fixture was written; any other leaves
        // the old database.
        EXPECT_EQ(readBytes("dbase100.txt"), c.logged[0] == 'U' ? all : kept) << c.logged;
    }
}

TEST_F(DownloadWindows, OutsideTheUKRegionNothingIsFetched)
{
    // Under a US locale, the UK run refuses to start.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LoadedWindow<DbaseUpdate> w;
    answer(vbOK);
    w.OKButton_Click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(IsBox(boxAt(0),
                      "Please set the region to United Kingdom in the  \r\n"
                      "desktop's region settings to download UK lottery draws.",
                      "Warning!", vbExclamation));
    // Nothing is requested or logged, and the button stays enabled for another try.
    EXPECT_TRUE(server.paths.isEmpty());
    EXPECT_EQ(w.List2->count(), 0);
    EXPECT_TRUE(w.OKButton->isEnabled());
}

TEST_F(DownloadWindows, WhileARunGoesOnTheTabStays)
{
    OnlyUKLotto();
    // The fixture is answered after 400 ms, which leaves time for the timer to count.
    server.delay("/uk/Lotto.csv", 400);
    LoadedWindow<DbaseUpdate> w;
    w.show();
    bool heldDuringRun = false;
    // Runs during the fetch: it tries to switch tabs and records whether the window held its run
    // state at that moment.
    server.onRequest = [&](const QByteArray&) {
        w.SSTab1->setCurrentIndex(1);
        heldDuringRun = w.running() && w.isVisible() && w.SSTab1->currentIndex() == 0 && w.CancelButton->isEnabled()
            && !w.OKButton->isEnabled() && w.Timer1->isActive();
    };
    w.OKButton_Click();
    EXPECT_TRUE(heldDuringRun);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    // The timer counted on while the fetch waited.
    EXPECT_GE(w.Tenths, 3);
    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    // After the run, the tabs move freely and Cancel closes the window.
    w.CancelButton->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DownloadWindows, CloseOrEscapeStopsARunAndLeavesTheDatabases)
{
    for (int i = 0; i < 5; ++i)
        Settings.set(UKDownloadURL + i, server.url("/dead")); // never answered
    writeFile("dbase100.txt", QString::fromUtf8(old));
    for (bool escape : {false, true}) {
        server.paths.clear();
        LoadedWindow<DbaseUpdate> w;
        // A 1000 ms fetch limit, so the 900 ms bound below shows that the click, not the limit,
        // ended the run.
        w.FetchTimeoutMs = 1000;
        w.show();
        // Cancel or Escape is sent while the first request waits.
        server.onRequest = [&](const QByteArray&) {
            if (escape)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                QTest::mouseClick(w.CancelButton, Qt::LeftButton);
        };
        QElapsedTimer clock;
        clock.start();
        w.OKButton_Click();
        EXPECT_LT(clock.elapsed(), 900) << escape;
        // Only the first lottery was requested; the stop ended the run before the second.
        EXPECT_EQ(server.paths, QList<QByteArray>({"/dead"})) << escape;
        EXPECT_FALSE(w.isVisible()) << escape;
        EXPECT_EQ(
            Log(w),
            Lines({"Downloading UK Lotto draws...# sec", "Not updated: the run was stopped.", "Stopped...# sec"}));
    }
    EXPECT_EQ(readBytes("dbase100.txt"), old);
    // No database was created for the second lottery.
    EXPECT_FALSE(exists("dbase101.txt"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DownloadWindows, AShorterDownloadReplacesTheDatabaseOnlyWhenConfirmed)
{
    OnlyUKLotto();
    QStringList draws;
    // Forty stored draws, more than the thirty the fixture holds, so the download is the shorter
    // one.
    for (int k = 0; k < 40; ++k)
        draws << "05 Mar 05,1,2,3,4,5,6,,7";
    writeLines("dbase100.txt", DatabaseLines("UK Lotto", "6,49,0,0,1", draws));
    const QByteArray before = Md5("dbase100.txt");
    // No, then Yes: the first reply keeps the database and logs why, the second replaces it, so
    // the file ends as the fixture's parse.
    for (int reply : {vbNo, vbYes}) {
        LoadedWindow<DbaseUpdate> w;
        answer(reply);
        w.OKButton_Click();
        // The default button is No.
        EXPECT_TRUE(IsBox(lastBox(), "The downloaded file holds 30 draws, your database 40. Replace it?", "UK Lotto",
                          vbYesNo + vbQuestion + vbDefaultButton2));
        if (reply == vbNo) {
            EXPECT_EQ(Md5("dbase100.txt"), before);
            // The third log line, after the download and processing lines.
            EXPECT_EQ(w.List2->item(2)->text(), "Not updated: your database of 40 draws was kept.");
        }
    }
    EXPECT_EQ(readBytes("dbase100.txt"), DatabaseOf(ParseUKResults(0, "UK Lotto", FixtureBytes("uk/Lotto.csv"))));
}

TEST_F(DownloadWindows, ADatabaseOfAnotherLotteryIsReplacedOnlyWhenConfirmed)
{
    OnlyUKLotto();
    server.serve("/uk/Lotto.csv", FixtureBytes("uk/Lotto59.csv")); // 31 draws, "6,59,0,0,1"
    // Ten stored draws, fewer than the 31 served for the UK file, so for that file only the
    // question about another lottery can come up.
    const QStringList draws(10, "05 Mar 05,1,2,3,4,5,6,,7");
    struct Case {
        QString file;
        QString name;
        QString definition;
        QString question; // empty: replaced without one
    };
    // A different name asks whatever the definition, and the same name with another definition
    // asks too; a name that differs only in case and surrounding spaces counts as the same lottery
    // and is replaced without a question, even with another definition.
    const QList<Case> cases = {
        {"dbase100.txt", "My Five", "5,39,0,0,0",
         "Your database dbase100.txt holds \"My Five\" (5,39,0,0,0), not \"UK Lotto\" (6,59,0,0,1). Replace it?"},
        {"dbase100.txt", "UK Lotto", "5,39,0,0,0",
         "Your database dbase100.txt holds \"UK Lotto\" (5,39,0,0,0), not \"UK Lotto\" (6,59,0,0,1). Replace it?"},
        {"dbase067.txt", "My Six", "6,49,1,0,1",
         "Your database dbase067.txt holds \"My Six\" (6,49,1,0,1), not \"South Africa Lotto\" (6,49,1,0,1). "
         "Replace it?"},
        // The same lottery, written before the operator widened its range.
        {"dbase100.txt", " uk lotto ", "6,49,1,0,1", ""},
    };
    for (const Case& c : cases) {
        const bool uk = c.file == "dbase100.txt";
        const QString lottery = uk ? "UK Lotto" : "South Africa Lotto";
        // Each case runs twice and rewrites its file first, so the Yes pass starts from the same
        // database as the No pass.
        for (int reply : {vbNo, vbYes}) {
            writeLines(c.file, DatabaseLines(c.name, c.definition, draws));
            const QByteArray before = readBytes(c.file);
            if (!c.question.isEmpty())
                answer(reply);
            const size_t shown = boxes().size();
            std::string log;
            // The SA file is updated by the other window's first tab.
            if (uk) {
                LoadedWindow<DbaseUpdate> w;
                w.OKButton_Click();
                log = Log(w);
            } else {
                LoadedWindow<DbaseUpdateOther> w;
                w.SSTab1->setCurrentIndex(0);
                w.OKButton_Click();
                log = Log(w);
            }
            const std::string what = c.name.toStdString() + (reply == vbYes ? " Yes" : " No");
            if (c.question.isEmpty()) {
                EXPECT_EQ(boxes().size(), shown) << what;
            } else {
                ASSERT_EQ(boxes().size(), shown + 1) << what;
                EXPECT_TRUE(IsBox(lastBox(), c.question, lottery, vbYesNo + vbQuestion + vbDefaultButton2)) << what;
            }
            // The file is kept only when a question was asked and answered No; in every other pass
            // it must now start with the downloaded lottery's name.
            const bool kept = !c.question.isEmpty() && reply == vbNo;
            const std::string keptLine = "Not updated: your database " + c.file.toStdString()
                + " holds another lottery, \"" + c.name.toStdString() + "\", so it was kept.";
            EXPECT_EQ(log.find(keptLine) != std::string::npos, kept) << what << "\n" << log;
            if (kept) {
                EXPECT_EQ(readBytes(c.file), before) << what;
            } else {
                EXPECT_TRUE(readFile(c.file).startsWith(lottery + "\r\n")) << what;
            }
        }
    }
}

TEST_F(DownloadWindows, ADatabaseThatCannotBeReadIsNeverReplaced)
{
    OnlyUKLotto();
    // The helper puts pipes at both database paths, which cannot be read as files.
    makePipe("dbase100.txt");
    makePipe("dbase067.txt");
    LoadedWindow<DbaseUpdate> uk;
    uk.OKButton_Click();
    EXPECT_EQ(
        Log(uk),
        Lines({"Downloading UK Lotto draws...# sec", "Processing UK Lotto draws...# sec",
               "Not updated: your database dbase100.txt could not be read, so it was kept.", "Finished...# sec"}));
    LoadedWindow<DbaseUpdateOther> other;
    other.SSTab1->setCurrentIndex(0);
    other.OKButton_Click();
    EXPECT_EQ(
        Log(other),
        Lines({"Connecting to lottery website...# sec", "Processing lottery draws data...# sec",
               "Not updated: your database dbase067.txt could not be read, so it was kept.", "Finished...# sec"}));
    // The pipes are still there: neither window replaced them, and no box was shown.
    EXPECT_TRUE(isPipe("dbase100.txt"));
    EXPECT_TRUE(isPipe("dbase067.txt"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DownloadWindows, UKAddressesAreSavedTrimmedOnlyWhenConfirmed)
{
    LoadedWindow<DbaseUpdate> w;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.Text1[i]->text(), Settings[UKDownloadURL + i]);
    EXPECT_EQ(w.Label6[3]->text(), "Lotto Extra:");
    const QByteArray file = readBytes("vantrel.ini");
    w.Text1[0]->setText("  http://results.example.org/Lotto.csv ");
    // No leaves both the file and the setting as they were.
    answer(vbNo);
    w.Command7_Click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(IsBox(boxAt(0), "Are you sure you want to change the URLs?    ", "Update URLs", vbYesNo + vbQuestion));
    EXPECT_EQ(readBytes("vantrel.ini"), file);
    EXPECT_NE(Settings[UKDownloadURL], "http://results.example.org/Lotto.csv");

    // An edited box is not what a download fetches until it is saved.
    OnlyUKLotto();
    // The run uses the saved address, not the edited box.
    w.OKButton_Click();
    EXPECT_EQ(server.paths, QList<QByteArray>({"/uk/Lotto.csv"}));

    w.Text1[4]->setText("\thttp://results.example.org/HotPicks.csv  ");
    // Yes to the question, then OK to the Saved notice; both edited boxes are saved with spaces
    // and tab trimmed, the first still holding its earlier text.
    answer(vbYes);
    answer(vbOK);
    w.Command7_Click();
    EXPECT_TRUE(IsBox(lastBox(), "URLs updated.    ", "Saved", vbInformation));
    EXPECT_EQ(Settings[UKDownloadURL], "http://results.example.org/Lotto.csv");
    EXPECT_EQ(Settings[UKDownloadURL + 4], "http://results.example.org/HotPicks.csv");
    const QStringList lines = readFile("vantrel.ini").split("\r\n");
    ASSERT_EQ(lines.size(), 101); // 100 lines, each ended
    EXPECT_EQ(lines[49], "http://results.example.org/Lotto.csv");
    EXPECT_EQ(lines[53], "http://results.example.org/HotPicks.csv");
}

TEST_F(DownloadWindows, ASettingsFileThatCannotBeWrittenIsSaidSo)
{
    QFile::remove(path("vantrel.ini"));
    // A folder in place of the settings file makes every write fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("vantrel.ini"));
    LoadedWindow<DbaseUpdateOther> w;
    w.Text1->setText("http://results.example.org/sa.csv");
    answer(vbYes);
    answer(vbOK);
    w.Command7_Click();
    // The first box asked the question; the second reports the failure.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxAt(1).text,
              "The settings were not saved: vantrel.ini could not be written: Is a directory.    \r\n"
              "The new URLs are used now, but they are not saved yet.    ");
    EXPECT_EQ(boxAt(1).title, "Error");
    // The new address is still used in memory.
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::SALotto)], "http://results.example.org/sa.csv");
}

TEST_F(DownloadWindows, EachTabDownloadsItsGroup)
{
    LoadedWindow<DbaseUpdateOther> w;
    EXPECT_EQ(w.SSTab1->tabText(0), "South Africa");
    EXPECT_EQ(w.SSTab1->tabText(1), "Australia");
    EXPECT_EQ(w.SSTab1->tabText(2), "US");
    EXPECT_EQ(w.Label13->text(), "Ca SuperLoto Plus:");
    // The wait notice starts hidden; the request handler records whether it was visible during a
    // fetch.
    EXPECT_TRUE(w.Label15->isHidden());
    bool waitShown = false;
    server.onRequest = [&](const QByteArray&) { waitShown = waitShown || w.Label15->isVisibleTo(&w); };

    w.SSTab1->setCurrentIndex(0);
    w.OKButton_Click();
    const QStringList sa = {"Connecting to lottery website...# sec", "Processing lottery draws data...# sec",
                            "Updated SA Lotto database...# sec", "Finished...# sec"};
    EXPECT_EQ(Log(w), Lines(sa));
    // The scratch file holds the text, a CR LF after it.
    EXPECT_EQ(readBytes("Temp.txt"), FixtureBytes("sa/winningnumbers.csv").replace("\n", "\r\n") + "\r\n");
    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(w.Label15->isHidden());
    // After the run, the notice is hidden and the button is enabled again.
    EXPECT_TRUE(w.OKButton->isEnabled());

    // A second run adds below the first.
    w.SSTab1->setCurrentIndex(1);
    w.OKButton_Click();
    QStringList au = sa;
    // The Australian group updates four databases; the two Gold Lotto draws log the same line.
    for (const char* updated : {"Updated Au Gold Lotto database...", "Updated Au Gold Lotto database...",
                                "Updated Au Powerball database...", "Updated Au Oz Lotto database..."})
        au << "Connecting to lottery website...# sec"
           << "Processing lottery draws data...# sec" << QString(updated) + "# sec";
    au << "Finished...# sec";
    EXPECT_EQ(Log(w), Lines(au));

    // While the US group runs, its tab stays; only that group runs.
    w.List2->clear();
    w.SSTab1->setCurrentIndex(2);
    w.show();
    // Tries to move to the first tab during each request; the US tab must stay.
    server.onRequest = [&](const QByteArray&) { w.SSTab1->setCurrentIndex(0); };
    w.OKButton_Click();
    EXPECT_EQ(w.SSTab1->currentIndex(), 2);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Log(w),
              Lines({"Connecting to Mega Millions...# sec", "Processing Mega Millions data...# sec",
                     "Connecting to Powerball site...# sec", "Processing Powerball data...# sec",
                     "Updated Powerball database...# sec", "Connecting to SuperLotto Plus...# sec",
                     "Processing SuperLotto Plus data...# sec", "Updated SuperLotto Plus database...# sec",
                     "Connecting to Fantasy 5 Plus...# sec", "Processing Fantasy 5 data...# sec", "Finished...# sec"}));

    // Each database of the other lotteries must equal a parse of its fixture.
    for (int k = 0; k < kOtherLotteries; ++k) {
        const OtherLottery lottery = OtherLottery(k);
        EXPECT_EQ(readBytes(OtherLotteryOf(lottery).file),
                  DatabaseOf(ParseOtherResults(lottery, QString::fromUtf8(FixtureBytes(kOtherFiles[k])))))
            << k;
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DownloadWindows, AShortTextSkipsTheRestOfItsGroupOnly)
{
    const QByteArray gold = FixtureBytes("au/GoldLottoSat.csv");
    // 499 characters are refused here and 500 are taken, a lower limit than the UK's.
    server.serve("/au/GoldLottoSat.csv", Exactly(gold, 499));
    LoadedWindow<DbaseUpdateOther> w;
    w.SSTab1->setCurrentIndex(1);
    w.OKButton_Click();
    EXPECT_EQ(Log(w), Lines({"Connecting to lottery website...# sec", "Download error!", "Finished...# sec"}));
    // Only the first lottery was requested; the rest of the group was skipped and no database was
    // written.
    EXPECT_EQ(server.paths, QList<QByteArray>({"/au/GoldLottoSat.csv"}));
    EXPECT_FALSE(exists("dbase063.txt"));

    server.serve("/au/GoldLottoSat.csv", Exactly(gold, 500));
    server.paths.clear();
    w.OKButton_Click();
    // At 500 characters, all four Australian files are fetched.
    EXPECT_EQ(server.paths.size(), 4);
    // Three header lines plus the draws that fit in the 500 characters.
    EXPECT_EQ(readFile("dbase063.txt").count("\r\n"), 3 + 11);

    // A short Mega Millions text still lets the other US lotteries run; a
    // short SuperLotto Plus text keeps Fantasy 5 from being fetched.
    server.serve("/us/megamillions.txt", "Draw Date; WB1\r\n");
    server.serve("/ca/SuperLottoPlus.txt", Exactly(FixtureBytes("ca/SuperLottoPlus.txt"), 499));
    server.paths.clear();
    w.List2->clear();
    w.SSTab1->setCurrentIndex(2);
    w.OKButton_Click();
    // Fantasy 5 is never requested.
    EXPECT_EQ(server.paths,
              QList<QByteArray>({"/us/megamillions.txt", "/us/winnums-text.txt", "/ca/SuperLottoPlus.txt"}));
    EXPECT_EQ(Log(w),
              Lines({"Connecting to Mega Millions...# sec", "Download error!", "Connecting to Powerball site...# sec",
                     "Processing Powerball data...# sec", "Updated Powerball database...# sec",
                     "Connecting to SuperLotto Plus...# sec", "Download error!", "Finished...# sec"}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DownloadWindows, AFailedLotteryEndsItsGroupAndKeepsItsFile)
{
    // A stored Wednesday database; the Saturday one before it in the group updates.
    writeFile("dbase064.txt", QString::fromUtf8(old));
    const QByteArray before = Md5("dbase064.txt");
    server.serve("/au/GoldLottoWed.csv", FixtureBytes("errors/error.html"));
    LoadedWindow<DbaseUpdateOther> w;
    w.SSTab1->setCurrentIndex(1);
    answer(vbOK);
    w.OKButton_Click();
    EXPECT_EQ(Log(w),
              Lines({"Connecting to lottery website...# sec", "Processing lottery draws data...# sec",
                     "Updated Au Gold Lotto database...# sec", "Connecting to lottery website...# sec",
                     "Processing lottery draws data...# sec", "Not updated: No draw was found in the downloaded text.",
                     "Finished...# sec"}));
    // The failed Wednesday file keeps its hash, and the next Australian database is never created.
    EXPECT_EQ(Md5("dbase064.txt"), before);
    EXPECT_FALSE(exists("dbase065.txt"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(IsBox(boxAt(0), "An error occurred. Please try again later.", "Error", vbCritical));

    // A refused connection on the South African tab.
    writeFile("dbase067.txt", QString::fromUtf8(old));
    // The SA address points where the connection is refused.
    Settings.set(AddressItemOf(OtherLottery::SALotto), LoopbackServer::RefusedUrl("/sa"));
    w.List2->clear();
    w.SSTab1->setCurrentIndex(0);
    answer(vbOK);
    w.OKButton_Click();
    EXPECT_EQ(Log(w),
              Lines({"Connecting to lottery website...# sec", "Not updated: The connection to 127.0.0.1 was refused.",
                     "Finished...# sec"}));
    // The SA database keeps its bytes.
    EXPECT_EQ(readBytes("dbase067.txt"), old);
}

TEST_F(DownloadWindows, EachTabSavesOnlyItsOwnAddresses)
{
    LoadedWindow<DbaseUpdateOther> w;
    // Text6 holds the US Powerball address, and Text2 the Saturday Gold Lotto address.
    EXPECT_EQ(w.Text6->text(), Settings[AddressItemOf(OtherLottery::USPowerball)]);
    EXPECT_EQ(w.Text2->text(), Settings[AddressItemOf(OtherLottery::GoldLottoSat)]);
    const QString sa = Settings[AddressItemOf(OtherLottery::SALotto)];
    const QString gold = Settings[AddressItemOf(OtherLottery::GoldLottoSat)];
    w.Text1->setText("http://sa.example.org/x");
    w.Text2->setText("http://au.example.org/x");
    w.Text7->setText(" http://mm.example.org/x ");
    // Edits in three tabs: Text7 has spaces around it, and Text8 is emptied.
    w.Text8->setText("");

    answer(vbNo);
    // Command2 saves the US tab; answering No changes nothing.
    w.Command2_Click();
    EXPECT_EQ(boxAt(0).text, "Are you sure you want to save these URLs?    ");
    EXPECT_NE(Settings[AddressItemOf(OtherLottery::MegaMillions)], "http://mm.example.org/x");

    answer(vbYes);
    answer(vbOK);
    w.Command2_Click();
    EXPECT_EQ(lastBox().text, "URLs updated.    ");
    // Yes saves the US boxes alone: trimmed, an empty box saved as empty, and the SA and Gold
    // Lotto edits left out.
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::MegaMillions)], "http://mm.example.org/x");
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::SuperLottoPlus)], "");
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::SALotto)], sa);
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::GoldLottoSat)], gold);
    const QStringList lines = readFile("vantrel.ini").split("\r\n");
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines[67], "http://mm.example.org/x");
    EXPECT_EQ(lines[66], sa);

    answer(vbYes);
    answer(vbOK);
    // Command1 saves the Australian tab, every box of it, and still leaves SA alone.
    w.Command1_Click();
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::GoldLottoSat)], "http://au.example.org/x");
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::OzLotto)], w.Text5->text());
    EXPECT_EQ(Settings[AddressItemOf(OtherLottery::SALotto)], sa);
}

TEST_F(DownloadWindows, FiveLargeUKFilesEndToEnd)
{
    // Five files of 3000 draws each.
    for (int i = 0; i < 5; ++i) {
        // Each file has a header and 3000 rows dated one day apart, going back from 30 December
        // 2020, with nine numbers and a name column.
        QByteArray text =
            "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Ball 7,Bonus Ball,Thunderball,Machine\r\n";
        QDate date(2020, 12, 30);
        for (int row = 0; row < 3000; ++row, date = date.addDays(-1)) {
            text += MediumDate(date).toUtf8();
            for (int k = 1; k <= 9; ++k)
                text += ',' + QByteArray::number((row * 7 + k * 3) % 27 + 1);
            text += ",Arthur\r\n";
        }
        server.serve(QByteArray("/uk/") + kUKFiles[i], text);
    }
    LoadedWindow<DbaseUpdate> w;
    QElapsedTimer clock;
    clock.start();
    w.OKButton_Click();
    const qint64 ms = clock.elapsed();
    // The time is printed, not asserted.
    std::cout << "[ timing   ] UK run of five 3000-draw files from the loopback server: " << ms << " ms\n";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(readFile(UKDatabaseFile(i)).count("\r\n"), 3 + 3000) << i;
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DownloadWindows, TheNoticeShowsWholeAndTheWindowsFitTheScreen)
{
    const QFont font = QApplication::font();
    // Runs at the normal font and at 1.6 times its size; the font is restored after the loop.
    for (double scale : {1.0, 1.6}) {
        QFont bigger = font;
        bigger.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(bigger);
        LoadedWindow<DbaseUpdate> uk;
        LoadedWindow<DbaseUpdateOther> other;
        for (DownloadFrame* w : {static_cast<DownloadFrame*>(&uk), static_cast<DownloadFrame*>(&other)}) {
            w->show();
            // Each window fits a 1280 by 800 screen.
            EXPECT_LE(w->width(), 1280) << scale;
            EXPECT_LE(w->height(), 800) << scale;
            const auto* notice = w->findChild<QLabel*>("Label4");
            // The notice is tall enough for its text when wrapped to its width.
            EXPECT_GE(notice->height(), notice->heightForWidth(notice->width())) << scale;
            // Nothing above the notice reaches into it.
            const QWidget* above = w == &uk ? static_cast<QWidget*>(uk.SSTab1) : other.List2;
            EXPECT_LE(above->geometry().bottom(), notice->geometry().top()) << scale;
        }
    }
    QApplication::setFont(font);
}
