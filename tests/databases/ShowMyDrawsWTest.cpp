/*
 * Tests the saved-entries window against a temporary program folder: each test writes the
 * saved-entries file (and SetUp writes two lottery databases), opens a LoadedWindow, drives it
 * through its named buttons and grid, and checks the grid, colours, counts, message boxes and file
 * left behind. A message box takes an answer queued with answer() before the action that shows it,
 * and boxes() records every box shown, so box counts prove a question was or was not asked. The
 * checks cover matching entries against draws, range and duplicate rules on edits, dates,
 * deletions, sorting, printing, unreadable lines and encodings, and refusing to save over a file
 * that changed after it was read.
 */
#include "databases/SavedEntries.h"
#include "databases/WhatIfRule.h"
#include "databases/ui/ShowMyDrawsW.h"
#include "databases/ui/WhatIf.h"
#include "generators/Entries.h"
#include "generators/Tips.h"
#include "platform/ui/DatePicker.h"
#include "platform/Dates.h"
#include "platform/ui/FlexGrid.h"
#include "printing/ui/PrintFrm.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {
// Colours the check paints, as the first test bears out: the UK row's 3 (a drawn main number)
// turns yellow, its 19 (not drawn) stays white, and its 45 (the draw's bonus) and Bob's Powerball
// 7 turn light red.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kLightRed(255, 192, 192);
} // namespace

class ShowMyDrawsWTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Two UK draws and one Powerball draw on 09 Mar 05 give the saved entries something to
        // match; the 12 Mar draw lets an entry dated 13 Mar find no draw.
        writeLines("dbase100.txt",
                   DatabaseLines("UK Lotto", "6,49,0,0,1",
                                 {"12-Mar-2005,1,2,3,4,5,6,0,7", "09-Mar-2005,3,11,20,30,38,40,0,45"}));
        writeLines("dbase069.txt", DatabaseLines("US Powerball", "5,69,0,26,0", {"09 Mar 05,5,10,33,44,55,,,7"}));
    }
    // Finds the button by its object name, so a renamed button fails here with a null pointer
    // rather than a false result.
    void click(ShowMyDrawsW& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
    void edit(ShowMyDrawsW& w, int row, int col, const QString& text)
    {
        // Selects the cell and runs MSFlexGrid1_Click before typing, so Command10 applies Text1 to
        // that cell and not to the one selected earlier.
        w.MSFlexGrid1->setRow(row);
        w.MSFlexGrid1->setCol(col);
        w.MSFlexGrid1_Click();
        w.Text1->setText(text);
        click(w, "Command10");
    }
    // The file is written with CRLF line ends; skipping empty parts drops the piece after the
    // final CRLF.
    QStringList fileLines() { return readFile(kSavedEntriesFile).split("\r\n", Qt::SkipEmptyParts); }
    // uk is a nameless UK Lotto entry; bob is a Powerball entry with ball 7 and the name Bob, its
    // date in the other written form.
    const QString uk = "09 Mar 05,3,11,19,27,38,45,,,UK Lotto,,dbase100.txt";
    const QString bob = "09-Mar-2005,5,10,15,20,25,,,7,US Powerball,Bob,dbase069.txt";
};

// Traced: uk (3,11,19,27,38,45) against the 09 Mar draw matches 3, 11 and 38 plus the bonus 45,
// counted at MatchCounts[13] and reported as 3-match+bonus; Bob's 5 and 10 plus Powerball 7 land
// at MatchCounts[12]. The 13 Mar row has no draw and the Gone row's database is missing, so each
// is named once in the closing lines.
TEST_F(ShowMyDrawsWTest, CheckColoursTheMatchesAndWritesTheReport)
{
    writeLines(kSavedEntriesFile,
               {uk, bob, "13 Mar 05,1,2,3,4,5,6,,,UK Lotto,,dbase100.txt", "09 Mar 05,1,2,3,4,5,6,,,Gone,,dbase5.txt"});
    LoadedWindow<ShowMyDrawsW> w;
    FlexGrid* g = w.MSFlexGrid1;
    ASSERT_EQ(g->TextMatrix(2, 10), "Bob");
    EXPECT_FALSE(w.Label3->isVisibleTo(&w));
    click(w, "Command2");
    EXPECT_TRUE(w.Label3->isVisibleTo(&w));
    EXPECT_EQ(g->cellBackColor(1, 1), kYellow);
    EXPECT_EQ(g->cellBackColor(1, 3), kWhite);
    EXPECT_EQ(g->cellBackColor(1, 6), kLightRed);
    EXPECT_EQ(g->cellBackColor(2, 8), kLightRed);
    EXPECT_EQ(g->cellBackColor(2, 2), kYellow);
    EXPECT_EQ(w.MatchCounts[13], 1);
    EXPECT_EQ(w.MatchCounts[12], 1);
    const QString report = w.Text2->toPlainText();
    EXPECT_TRUE(report.startsWith(" 7-match = 0 times\n"));
    EXPECT_TRUE(report.contains("\n 6-match+bonus/pball = 0 times\n 5-match+bonus/pball = 0 times\n"
                                " 4-match+bonus/pball = 0 times\n 3-match+bonus/pball = 1 times\n"
                                " 2-match+bonus/pball = 1 times\n"));
    EXPECT_TRUE(report.endsWith("\n\nEntries not checked: 1 (database file missing or date not readable)\n"
                                "Entries not checked: 1 (no draw on their date)\n"));

    // A sort moves texts and resets every colour; the next check paints afresh.
    click(w, "Command3");
    // Sorting by name puts the three nameless rows first, so Bob moves from row 2 to row 4.
    EXPECT_EQ(g->TextMatrix(4, 10), "Bob");
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= kExtraBallColumn; ++c)
            EXPECT_EQ(g->cellBackColor(r, c), kWhite) << r << "," << c;
    click(w, "Command2");
    EXPECT_EQ(g->cellBackColor(4, 8), kLightRed);
    EXPECT_EQ(w.MatchCounts[12], 1);
    // No message box is shown anywhere in this run, the not-checked entries included.
    EXPECT_TRUE(boxes().empty());
}

// The check lets queued events run: the timer fires while Busy is set, an edit and a second check
// are ignored, and reject stops the check before asking about the unsaved change.
TEST_F(ShowMyDrawsWTest, TheCheckLetsEventsRunAndACloseMeanwhileStopsItFirst)
{
    writeLines(kSavedEntriesFile, {uk, bob});
    LoadedWindow<ShowMyDrawsW> w;
    w.Changed = true;
    bool ranDuringCheck = false;
    // Fires from the check's own event processing, since the test's thread is inside the Command2
    // click when the timer is due.
    QTimer::singleShot(0, &w, [&] {
        ranDuringCheck = Busy;
        // Another command is kept out meanwhile, then the close box is clicked.
        w.MSFlexGrid1->setRow(1);
        w.MSFlexGrid1->setCol(1);
        w.Text1->setText("7");
        w.Command10_Click();
        w.Command2_Click();
        w.reject();
    });
    // Queued before the click because the question only comes from inside the running check.
    answer(vbYes); // "Close without saving changes?", asked once the check has stopped
    click(w, "Command2");
    EXPECT_TRUE(ranDuringCheck);
    EXPECT_EQ(lastBoxText(), "Close without saving changes?    ");
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(Busy);
    // The cell keeps 3 and the counts stay zero, so neither the edit nor the second check took
    // effect.
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 1), "3");
    EXPECT_EQ(w.MSFlexGrid1->cellBackColor(1, 1), kWhite);
    EXPECT_EQ(w.MatchCounts, (std::array<int, 21>{}));
}

// An edit is checked against its own row's lottery: 50 is outside the UK range but 69 fits the
// Powerball row.
TEST_F(ShowMyDrawsWTest, EditsAreCheckedAgainstTheRowsLottery)
{
    writeLines(kSavedEntriesFile, {uk, bob});
    LoadedWindow<ShowMyDrawsW> w;
    FlexGrid* g = w.MSFlexGrid1;
    EXPECT_FALSE(w.Changed);
    answer(vbOK);
    edit(w, 1, 1, "50");
    EXPECT_EQ(lastBoxText(), "Number out of range!  ");
    edit(w, 2, 1, "69"); // in the Powerball row's range
    EXPECT_EQ(g->TextMatrix(2, 1), "69");
    answer(vbOK);
    edit(w, 1, 2, "3"); // already in the entry
    // Typing a number already in the entry shows tip 6 and leaves the old 11 in the cell.
    EXPECT_EQ(lastBoxText(), TipText(6));
    EXPECT_EQ(g->TextMatrix(1, 2), "11");
    answer(vbOK);
    edit(w, 1, 11, "../../etc/passwd");
    // The database-file column is refused whatever is typed into it.
    EXPECT_EQ(lastBoxText(), "Can't change lotteries!  ");
    const auto boxCount = boxes().size();
    // Date and name edits pass without a box; the saved name is trimmed and its comma becomes a
    // semicolon, so the line keeps its field count.
    edit(w, 1, 0, "16 Mar 05");
    edit(w, 2, 10, "  Ann, Bob ");
    EXPECT_EQ(boxes().size(), boxCount);
    EXPECT_TRUE(w.Changed);
    click(w, "Command13");
    EXPECT_FALSE(w.Changed);
    EXPECT_EQ(fileLines(),
              QStringList({"16 Mar 05,3,11,19,27,38,45,,,UK Lotto,,dbase100.txt",
                           "09-Mar-2005,69,10,15,20,25,,,7,US Powerball,Ann; Bob,dbase069.txt"}));

    // Dates of this row and of all rows take the picker's date in the medium form.
    w.DTPicker1->setValue(QDate(2005, 3, 19));
    g->setRow(2);
    click(w, "Command8");
    // Command8 changes only the selected row, Command12 every row, both written in the dd-MMM-yyyy
    // form.
    EXPECT_EQ(g->TextMatrix(2, 0), "19-Mar-2005");
    EXPECT_EQ(g->TextMatrix(1, 0), "16 Mar 05");
    w.DTPicker1->setValue(QDate(2005, 3, 23));
    click(w, "Command12");
    EXPECT_EQ(g->TextMatrix(1, 0), "23-Mar-2005");
    EXPECT_EQ(g->TextMatrix(2, 0), "23-Mar-2005");
}

TEST_F(ShowMyDrawsWTest, DeletingAndClosing)
{
    // With today fixed at 08 Mar 2005, only the 07 Mar entry counts as older than today.
    SetClockForTests(QDateTime(QDate(2005, 3, 8), QTime(12, 0)));
    writeLines(kSavedEntriesFile,
               {"07 Mar 05,1,2,3,4,5,6,,,UK Lotto,,dbase100.txt", "08-Mar-2005,1,2,3,4,5,6,,,UK Lotto,,dbase100.txt",
                "broken line"});
    {
        // The broken line is named in a box as the window loads, so its answer is queued before
        // construction.
        answer(vbOK); // the line that is no entry is named
        LoadedWindow<ShowMyDrawsW> w;
        answer(vbOK);
        click(w, "Command4");
        EXPECT_EQ(lastBox().text, "Delete all lottery entries    \n\rthat are older than today?    ");
        EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 0), "08-Mar-2005");
        EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 0), "");
        // Closing with changes asks; No keeps the window, also from the close box.
        answer(vbNo);
        click(w, "Command1");
        EXPECT_EQ(lastBoxText(), "Close without saving changes?    ");
        // No to the close question leaves the dialog without a result, from Command1 and from
        // reject alike.
        EXPECT_EQ(w.result(), 0);
        answer(vbNo);
        w.reject();
        EXPECT_EQ(lastBoxText(), "Close without saving changes?    ");
        // The window's close box asks too, and No keeps it open.
        w.show();
        const auto asked = boxes().size();
        answer(vbNo);
        w.close();
        EXPECT_EQ(boxes().size(), asked + 1);
        EXPECT_TRUE(w.isVisible());
        // Deleting the last entry and saving keeps the line that is no entry.
        w.MSFlexGrid1->setRow(1);
        answer(vbOK);
        click(w, "Command7");
        EXPECT_EQ(lastBoxText(), "Delete this lottery entry?   ");
        click(w, "Command13");
        // Deleting the only shown entry and saving leaves just the kept broken line in the file.
        EXPECT_EQ(fileLines(), QStringList({"broken line"}));
        const auto count = boxes().size();
        click(w, "Command1");
        // After a save nothing is unsaved, so Command1 closes without asking.
        EXPECT_EQ(boxes().size(), count);
    }
    {
        answer(vbOK);
        LoadedWindow<ShowMyDrawsW> w;
        answer(vbCancel);
        // Cancel to the delete-all question leaves the file in place.
        click(w, "Command9");
        EXPECT_TRUE(exists(kSavedEntriesFile));
        answer(vbOK);
        answer(vbOK); // nothing left to show
        click(w, "Command9");
        // OK removes the file itself, then the window says there is nothing to show and closes as
        // accepted.
        EXPECT_FALSE(exists(kSavedEntriesFile));
        EXPECT_EQ(lastBoxText(), "All entries deleted. Nothing to show!  ");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

// Every edit, date change, deletion and sort is a change Close asks about,
// and No keeps the window; a deletion the player cancelled is none.
TEST_F(ShowMyDrawsWTest, EveryChangeIsAskedAboutOnClose)
{
    SetClockForTests(QDateTime(QDate(2005, 3, 10), QTime(12, 0)));
    struct Case {
        const char* what;
        const char* button;
        int answer; // to the button's own question, 0 for none
        bool changes;
    };
    // Each case but the first sends a pending Text1 value to a button other than Command10, so a
    // change is counted only when that button itself changes something.
    const Case cases[] = {
        {"a cell changed", "Command10", 0, true},
        {"this row's date", "Command8", 0, true},
        {"every row's date", "Command12", 0, true},
        {"this row deleted", "Command7", vbOK, true},
        {"out-of-date rows deleted", "Command4", vbOK, true},
        {"sorted by date", "Command11", 0, true},
        {"sorted by name", "Command3", 0, true},
        {"sorted by lottery", "Command6", 0, true},
        {"deleting this row cancelled", "Command7", vbCancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh file and window, so one case's change cannot carry into
        // the next.
        writeLines(kSavedEntriesFile, {uk, bob});
        LoadedWindow<ShowMyDrawsW> w;
        w.show();
        w.MSFlexGrid1->setRow(2);
        w.MSFlexGrid1->setCol(1);
        w.MSFlexGrid1_Click();
        w.Text1->setText("7");
        if (c.answer)
            answer(c.answer);
        click(w, c.button);
        EXPECT_EQ(w.Changed, c.changes);
        const std::size_t asked = boxes().size();
        if (w.Changed)
            answer(vbNo); // asked after a change only; a case gone wrong leaves no answer behind
        click(w, "Command1");
        EXPECT_EQ(boxes().size(), asked + (c.changes ? 1 : 0));
        // The window stays visible only when the close question was asked and answered No.
        EXPECT_EQ(w.isVisible(), c.changes);
    }
}

TEST_F(ShowMyDrawsWTest, PrintOffersTheEntriesAndReturnsToTheFirstCell)
{
    writeLines(kSavedEntriesFile, {uk, bob});
    LoadedWindow<ShowMyDrawsW> w;
    QString lines;
    // The hook stands in for the modal print options dialog: it records the text shown in
    // PrintFrm's Text2 and cancels; any other dialog fails the test.
    SetModalHook([&](QDialog* dialog) {
        auto* options = qobject_cast<PrintFrm*>(dialog);
        if (!options)
            return Harness::UnexpectedWindow(dialog);
        lines = options->Text2->text();
        options->Command1->click(); // Cancel
        return int(QDialog::Rejected);
    });
    w.MSFlexGrid1->setRow(2);
    w.MSFlexGrid1->setCol(5);
    click(w, "Command5");
    EXPECT_EQ(lines, "2");
    // After printing, the selection goes back to row 1, column 1 and Text1 shows that cell's 3.
    EXPECT_EQ(w.MSFlexGrid1->Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1->Col(), 1);
    EXPECT_EQ(w.Text1->text(), "3");
}

TEST_F(ShowMyDrawsWTest, AQuotedNameWithACommaIsShownCheckedAndWrittenBackAsItWas)
{
    // The name field is quoted because it holds a comma; the window shows it without quotes and
    // still finds dbase100.txt in the field after it.
    const QString quoted = "09 Mar 05,3,11,19,27,38,45,,,UK Lotto,\"Smith, Ann\",dbase100.txt";
    writeLines(kSavedEntriesFile, {quoted, bob});
    LoadedWindow<ShowMyDrawsW> w;
    FlexGrid* g = w.MSFlexGrid1;
    ASSERT_EQ(g->TextMatrix(1, 10), "Smith, Ann");
    EXPECT_EQ(g->TextMatrix(1, 11), "dbase100.txt");
    EXPECT_EQ(g->TextMatrix(2, 10), "Bob");
    click(w, "Command2"); // the quoted row's file is found
    EXPECT_EQ(w.MatchCounts[13], 1);
    EXPECT_FALSE(w.Text2->toPlainText().contains("not checked"));

    edit(w, 2, 1, "69");
    click(w, "Command13");
    // The untouched quoted line is written back byte for byte, quotes included, while the edited
    // Powerball row is rewritten.
    EXPECT_EQ(fileLines(), QStringList({quoted, "09-Mar-2005,69,10,15,20,25,,,7,US Powerball,Bob,dbase069.txt"}));
}

TEST_F(ShowMyDrawsWTest, LinesThatCannotBeShownAreCountedOnceAndKept)
{
    // eleven has 11 comma fields and thirteen has 13, since its unquoted comma splits the name;
    // neither can be shown.
    const QString eleven = "09 Mar 05,1,2,3,4,5,6,,UK Lotto,,dbase100.txt";
    const QString thirteen = "09 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ann, Bob,dbase100.txt";
    writeLines(kSavedEntriesFile, {uk, eleven, bob, thirteen});
    answer(vbOK);
    LoadedWindow<ShowMyDrawsW> w;
    // The two unreadable lines are named once, in a single box, on load.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBoxText(),
              "Lines of ReVadirav.txt that could not be read: 2. They are not shown, and stay in the "
              "file as they are.  ");
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 10), "Bob");
    click(w, "Command2");
    click(w, "Command13");
    EXPECT_EQ(boxes().size(), 1u);
    // The check and save add no box, and the kept lines go back after the shown entries, in their
    // order.
    EXPECT_EQ(fileLines(), QStringList({uk, bob, eleven, thirteen}));
}

TEST_F(ShowMyDrawsWTest, AUtf16FileIsNamedOnceAndNeitherWrittenOverNorAddedTo)
{
    // Saved by an editor as UTF-16 or UTF-32 with its byte-order mark, in
    // either order, or as UTF-16 without one.
    const struct {
        QStringConverter::Encoding encoding;
        bool marked;
    } cases[] = {{QStringConverter::Utf16LE, true},  {QStringConverter::Utf16BE, true},
                 {QStringConverter::Utf32LE, true},  {QStringConverter::Utf32BE, true},
                 {QStringConverter::Utf16LE, false}, {QStringConverter::Utf16BE, false}};
    for (const auto& c : cases) {
        // The trace names the encoding by its enum value and whether a byte-order mark was
        // written.
        SCOPED_TRACE(std::to_string(int(c.encoding)) + (c.marked ? " marked" : " unmarked"));
        const QString text = uk + "\r\n" + bob + "\r\n";
        if (c.marked)
            writeMarked(kSavedEntriesFile, text, c.encoding);
        else
            writeBytes(kSavedEntriesFile, QStringEncoder(c.encoding)(text));
        const QByteArray bytes = readBytes(kSavedEntriesFile);

        const std::size_t before = boxes().size();
        answer(vbOK);
        {
            LoadedWindow<ShowMyDrawsW> w;
            // The box names the encoding problem, the grid stays empty and Save is disabled, so
            // nothing can be written over the file.
            EXPECT_EQ(lastBoxText(),
                      "Your saved lottery entries could not be read from ReVadirav.txt: it is saved as "
                      "UTF-16 or UTF-32 text, which the program does not read. The file is left as it is.  ");
            EXPECT_TRUE(w.MSFlexGrid1->TextMatrix(1, 0).isEmpty());
            EXPECT_FALSE(w.findChild<QPushButton*>("Command13")->isEnabled());
        }
        EXPECT_EQ(boxes().size(), before + 1);
        // What if says so when asked to load the saved lines.
        answer(vbYes);
        answer(vbOK);
        {
            LoadedWindow<WhatIf> w;
            w.List1->setCurrentRow(0);
            EXPECT_EQ(lastBox().text, boxAt(before).text);
            EXPECT_TRUE(w.MSFlexGrid1->TextMatrix(1, 1).isEmpty());
        }
        // Three boxes in all: one from this window and two from What if.
        EXPECT_EQ(boxes().size(), before + 3);
        // The other readers and the writers that add to it keep to the same rule.
        EXPECT_FALSE(SavedLinesOf("UK Lotto", 998));
        QString why;
        EXPECT_FALSE(AppendSavedEntries({ParseSavedEntry(uk)}, kSavedEntriesFile, &why));
        EXPECT_EQ(why, "it is saved as UTF-16 or UTF-32 text, which the program does not read");
        // The readers and the appending writer refuse the file too, and its bytes stay as they
        // were written.
        EXPECT_EQ(readBytes(kSavedEntriesFile), bytes);
    }
}

// Save writes the window's entries and the lines it keeps aside, read again
// from the file as it was read: a file that another program changed or
// replaced meanwhile is refused and left as that program wrote it, and the
// window keeps its edits.
TEST_F(ShowMyDrawsWTest, SaveRefusesAFileChangedSinceItWasRead)
{
    QStringList lines;
    for (int i = 1; i <= 1000; ++i)
        lines << QString("09 Mar 05,1,2,3,4,5,6,,,UK Lotto,Old %1,dbase100.txt").arg(i);
    // Truncates and rewrites the same file rather than replacing it, optionally setting its
    // modification time, so only content, size or time can give the change away.
    const auto rewriteInPlace = [this](const QByteArray& bytes, const QDateTime& when) {
        QFile f(path(kSavedEntriesFile));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate)); // the same file, not a new one
        f.write(bytes);
        f.flush();
        if (when.isValid())
            f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const auto modified = [this] { return QFileInfo(path(kSavedEntriesFile)).lastModified(); };
    // Only the line named Old 1 matches, as Old 10 is followed by a digit and not a comma, so the
    // text keeps its byte count.
    const QByteArray sameSize = QByteArray((lines.join("\r\n") + "\r\n").toUtf8()).replace("Old 1,", "New 1,");
    const struct {
        const char* how;
        std::function<void()> change;
    } cases[] = {
        {"rewritten in place with 20 new lines in front",
         [&] {
             QStringList more;
             for (int i = 1; i <= 20; ++i)
                 more << QString("10 Mar 05,1,2,3,4,5,6,,,UK Lotto,New %1,dbase100.txt").arg(i);
             rewriteInPlace(((more + lines).join("\r\n") + "\r\n").toUtf8(), {});
         }},
        {"changed in place, its size kept", [&] { rewriteInPlace(sameSize, modified().addSecs(2)); }},
        {"replaced by a file of the same size and date",
         [&] {
             // The new file takes the old one's size and time, and rename puts it in place, so
             // only the file's identity differs.
             const QDateTime when = modified();
             writeBytes("other.txt", sameSize);
             QFile other(path("other.txt"));
             ASSERT_TRUE(other.open(QIODevice::ReadWrite));
             other.setFileTime(when, QFileDevice::FileModificationTime);
             other.close();
             ASSERT_EQ(::rename(QFile::encodeName(path("other.txt")), QFile::encodeName(path(kSavedEntriesFile))), 0);
         }},
        {"deleted", [&] { QFile::remove(path(kSavedEntriesFile)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        writeLines(kSavedEntriesFile, lines);
        LoadedWindow<ShowMyDrawsW> w;
        // Saved twice, the file unchanged between: each save finds the file it left.
        click(w, "Command3");
        click(w, "Command13");
        click(w, "Command11");
        click(w, "Command13");
        EXPECT_FALSE(w.Changed);
        EXPECT_EQ(fileLines().size(), 1000);

        click(w, "Command3"); // By name: Old 1, Old 10, Old 100, ...
        c.change();
        // An empty array stands for a deleted file, so the comparison after the refused save
        // covers that case as well.
        const QByteArray theirs = exists(kSavedEntriesFile) ? readBytes(kSavedEntriesFile) : QByteArray();
        answer(vbOK);
        click(w, "Command13");
        EXPECT_EQ(lastBoxText(), "Your lottery entries could not be saved: the file changed while it was open.  ");
        EXPECT_EQ(exists(kSavedEntriesFile) ? readBytes(kSavedEntriesFile) : QByteArray(), theirs);
        EXPECT_TRUE(w.Changed);
        // Sorted by name, Old 1 comes first and Old 10 second, so the window still holds its
        // unsaved order.
        EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 10), "Old 10");
        EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 0), "09 Mar 05");
    }
}
