// The syndicate checklist and notes: the "SNotes.txt" file and its window.

#include "platform/TextFile.h"
#include "support/TestSupport.h"
#include "syndicates/SyndicateNotes.h"
#include "syndicates/ui/SNotes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <unistd.h>

namespace {

// These are the eight built-in checklist captions in order. Tests expect them wherever the file
// gives no item for a place.
const char* const kDesign[] = {
    "Update members list", "Collect member payments", "Analyse lottery draws", "Generate lottery entries",
    "Fill in payslips",    "Buy lottery tickets",     "Check lottery results", "Distribute winnings to members!"};

// Each test gets a fresh temporary program folder from ProgramFolderTest.
class SyndicateNotesTest : public ProgramFolderTest {};

} // namespace

TEST_F(SyndicateNotesTest, FileRoundTripsTicksCaptionsAndNotes)
{
    // The file mixes ticks, commas inside a caption, an empty caption, kept blanks, an ampersand
    // and a UTF-8 pound sign. Three notes lines follow, one of them empty. The literal is split
    // after "\xc2\xa3" so the hex escape does not swallow the "5".
    const QByteArray file = " 0 ,Update members list\r\n"
                            " 1 ,Collect, then bank, payments\r\n"
                            " 0 ,\r\n"
                            " 0 ,  blanks kept  \r\n"
                            " 0 ,Fish & chips\r\n"
                            " 1 ,Buy lottery tickets\r\n"
                            " 0 ,\xc2\xa3"
                            "5 each\r\n"
                            " 0 ,Distribute winnings to members!\r\n"
                            "First line\r\n\r\n  third, indented\r\n";
    writeFile("SNotes.txt", QString::fromUtf8(file));
    const auto read = ReadSyndicateNotes();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->items[1].ticked);
    // Only the first comma separates the tick from the caption; the rest belong to the caption.
    EXPECT_EQ(read->items[1].caption, "Collect, then bank, payments");
    EXPECT_EQ(read->items[2].caption, "");
    EXPECT_EQ(read->items[3].caption, "  blanks kept  ");
    EXPECT_TRUE(read->items[5].ticked);
    EXPECT_EQ(read->items[6].caption,
              QString::fromUtf8("\xc2\xa3"
                                "5 each"));
    // Every line break of the notes comes back, the one at their end too.
    EXPECT_EQ(read->notes, "First line\n\n  third, indented\n");

    ASSERT_TRUE(WriteSyndicateNotes(*read));
    // Writing back must give the same bytes: the " n ," prefix, CR LF endings and the notes' final
    // line break.
    EXPECT_EQ(readBytes("SNotes.txt"), file);
}

// Items are read while the lines are item lines; the first line that is none
// (no comma, or a tick that is no whole number) starts the notes, and every
// line of the file is read as one or the other.
TEST_F(SyndicateNotesTest, ALineThatIsNoItemStartsTheNotes)
{
    // These are seven item lines with captions a to g; only the sixth is ticked.
    const QString seven = " 0 ,a\r\n 0 ,b\r\n 0 ,c\r\n 0 ,d\r\n 0 ,e\r\n 1 ,f\r\n 0 ,g\r\n";
    const struct {
        const char* name;
        QString text;
        int items; // the lines read as items
        QString notes;
    } cases[] = {
        {"seven items, two notes lines", seven + "Pay Bob back 5 pounds\r\nRenew the club licence", 7,
         "Pay Bob back 5 pounds\nRenew the club licence"},
        {"five items, one notes line", " 1 ,a\r\n 0 ,b\r\n 0 ,c\r\n 0 ,d\r\n 0 ,e\r\nA note", 5, "A note"},
        {"a tick that is no number", " 1 ,a\r\njunk,First\r\n 1 ,b", 1, "junk,First\n 1 ,b"},
        {"a line without a comma", " 1 ,a\r\n 1 \r 2 ,Second\r\n", 1, " 1 \n 2 ,Second\n"},
        {"an empty line", " 1 ,a\r\n\r\n 1 ,b", 1, "\n 1 ,b"},
        {"a tick of -1 and blanks", " 1 ,a\r\n\t-1\t,b\r\n 2 ,c", 3, ""},
        {"eight items, then one alike", seven + " 0 ,h\r\n 1 ,i", 8, " 1 ,i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SyndicateNotes read = ParseSyndicateNotes(c.text);
        for (int i = 0; i < kSyndicateChecklistItems; ++i) {
            const bool fromFile = i < c.items;
            // Items read from the file have captions 'a' + i; the rest keep the built-in caption
            // of their place.
            EXPECT_EQ(read.items[i].caption, fromFile ? QString(QChar('a' + i)) : kDesign[i]) << i;
            // Only a line starting " 1 " counts as ticked here, so the -1 and 2 ticks read as
            // unticked.
            EXPECT_EQ(read.items[i].ticked, fromFile && c.text.section("\r\n", i, i).startsWith(" 1 ")) << i;
        }
        EXPECT_EQ(read.notes, c.notes);
        // Written back, the notes lines follow the eight items.
        EXPECT_TRUE(SyndicateNotesText(read).endsWith(QString(c.notes).replace("\n", "\r\n")));
    }

    // A caption cannot break its line in the file.
    SyndicateNotes notes = DefaultSyndicateNotes();
    notes.items[0].caption = "two\r\nlines";
    const SyndicateNotes back = ParseSyndicateNotes(SyndicateNotesText(notes));
    // The line break becomes one space, and the next item keeps its built-in caption, so the file
    // still holds eight item lines.
    EXPECT_EQ(back.items[0].caption, "two lines");
    EXPECT_EQ(back.items[1].caption, kDesign[1]);
}

TEST_F(SyndicateNotesTest, FirstOpeningShowsTheDesignChecklistAndClosesWithoutAsking)
{
    // With no SNotes.txt in the fresh folder, loading shows the built-in checklist and empty
    // notes.
    LoadedWindow<SNotes> w;
    EXPECT_EQ(w.windowTitle(), "Syndicate Notes");
    for (int i = 0; i < kSyndicateChecklistItems; ++i) {
        EXPECT_EQ(w.Caption(i), kDesign[i]);
        EXPECT_FALSE(w.Check1[i]->isChecked());
    }
    EXPECT_EQ(w.Text1->toPlainText(), "");
    EXPECT_EQ(w.Text2->text(), "Clear an item and add your own checklist");
    EXPECT_FALSE(w.Changed);
    // Every built-in caption shows whole.
    OpenAndLook(&w, [&w] {
        for (int i = 0; i < kSyndicateChecklistItems; ++i)
            EXPECT_GE(w.Check1[i]->width(), w.Check1[i]->sizeHint().width()) << kDesign[i];
    });
    w.show();
    QTest::mouseClick(w.Command2, Qt::LeftButton); // no warning: the harness fails on any box
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SyndicateNotesTest, SaveWritesTheTicksAndNotesAndReopeningShowsThem)
{
    {
        LoadedWindow<SNotes> w;
        w.show();
        // Ticking item 5, "Buy lottery tickets", marks the window changed.
        QTest::mouseClick(w.Check1[5], Qt::LeftButton);
        EXPECT_TRUE(w.Changed);
        w.Text1->setPlainText("one\ntwo, three\nfour");
        // The harness answers boxes in the order queued, so the OK for the "saved" box is queued
        // before the click that shows it.
        answer(vbOK);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxAt(0).text, "  Notes and checklist saved...  ");
        EXPECT_EQ(boxAt(0).title, "Vantrel");
        EXPECT_EQ(boxAt(0).style, vbInformation);
        EXPECT_FALSE(w.Changed);
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(w.Command2, Qt::LeftButton); // saved: no warning
        EXPECT_FALSE(w.isVisible());
    }
    const auto lines = ReadLines(path("SNotes.txt"));
    ASSERT_TRUE(lines);
    // The file holds eight item lines and three notes lines; the notes end with no line break, so
    // neither does the file.
    ASSERT_EQ(lines->size(), 11);
    EXPECT_EQ(lines->at(5), " 1 ,Buy lottery tickets");
    EXPECT_EQ(lines->at(0), " 0 ,Update members list");
    EXPECT_TRUE(readBytes("SNotes.txt").endsWith("two, three\r\nfour"));

    // A second window loads the file just written, and loading does not count as a change.
    LoadedWindow<SNotes> again;
    EXPECT_TRUE(again.Check1[5]->isChecked());
    EXPECT_EQ(again.Text1->toPlainText(), "one\ntwo, three\nfour");
    EXPECT_FALSE(again.Changed);
}

TEST_F(SyndicateNotesTest, AddFillsTheFirstEmptyItemAndClearEmptiesOne)
{
    LoadedWindow<SNotes> w;
    w.Check1[2]->setChecked(true);
    // Clearing item 2 empties its caption and unticks it.
    QTest::mouseClick(w.Command4[2], Qt::LeftButton);
    EXPECT_EQ(w.Caption(2), "");
    EXPECT_FALSE(w.Check1[2]->isChecked());
    EXPECT_TRUE(w.Changed);
    w.Command4_Click(5);
    w.Text2->setText("Pay the newsagent & the bank");
    // Add fills the lowest empty item, 2 rather than 5, and leaves the typed text in Text2.
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(w.Caption(2), "Pay the newsagent & the bank");
    // The box's text doubles the ampersand so Qt shows it literally instead of as a shortcut mark.
    EXPECT_EQ(w.Check1[2]->text(), "Pay the newsagent && the bank");
    EXPECT_EQ(w.Caption(5), "");
    EXPECT_EQ(w.Text2->text(), "Pay the newsagent & the bank");

    w.Command3_Click(); // fills item 5
    w.Changed = false;
    // With all eight filled, Add changes no caption, yet still marks the window changed.
    w.Command3_Click(); // all eight are filled: nothing changes, but it counts
    EXPECT_TRUE(w.Changed);
    EXPECT_EQ(w.Caption(0), kDesign[0]);
    EXPECT_EQ(w.Caption(5), "Pay the newsagent & the bank");
}

TEST_F(SyndicateNotesTest, CloseAndTheTitleBarWarnAboutChanges)
{
    LoadedWindow<SNotes> w;
    w.show();
    QTest::keyClicks(w.Text1, "Buy a bigger wallet");
    EXPECT_TRUE(w.Changed);

    // Cancel on the warning keeps the window open and the typed text in place.
    answer(vbCancel); // the warning of every syndicate window (DiaryTest)
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxAt(0).title, "Warning!");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1->toPlainText(), "Buy a bigger wallet");

    answer(vbOK);
    w.Command2_Click();
    EXPECT_FALSE(w.isVisible());
    // The window was closed unsaved, so no file was ever written.
    EXPECT_FALSE(exists("SNotes.txt")); // closed without saving

    LoadedWindow<SNotes> other;
    other.show();
    other.Text1->setPlainText("changed");
    answer(vbCancel);
    QTest::keyClick(&other, Qt::Key_Escape); // Escape asks as Close does
    EXPECT_EQ(lastBoxText(), boxAt(0).text);
    EXPECT_TRUE(other.isVisible());
    answer(vbCancel);
    other.close(); // the title bar's close box asks too
    EXPECT_TRUE(other.isVisible());
    answer(vbOK);
    other.close();
    EXPECT_FALSE(other.isVisible());
    // That makes five boxes: Cancel and OK on Close, then Cancel on Escape, Cancel and OK on the
    // close box.
    EXPECT_EQ(boxes().size(), 5u);
}

TEST_F(SyndicateNotesTest, ASaveThatFailsSaysSoAndLosesNothing)
{
    const QByteArray before(" 1 ,Kept\r\nold notes");
    LoadedWindow<SNotes> w;
    w.Text1->setPlainText("new notes");
    // Each failed save must show the error box, keep Changed set and keep the typed notes.
    auto saveFails = [&] {
        answer(vbOK);
        w.Command1_Click();
        EXPECT_TRUE(lastBoxText().startsWith("The file SNotes.txt could not be written: "));
        EXPECT_EQ(lastBox().title, "Error!");
        EXPECT_TRUE(w.Changed);
        EXPECT_EQ(w.Text1->toPlainText(), "new notes");
    };
    // A folder in the file's place: the new file cannot be put there.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("SNotes.txt"));
    saveFails();
    ASSERT_TRUE(QDir(dir_.path()).rmdir("SNotes.txt"));

    // The superuser can write into a read-only folder, so the second case cannot fail as root and
    // is skipped.
    if (::geteuid() == 0)
        return; // the superuser writes to a read-only folder
    writeFile("SNotes.txt", QString::fromUtf8(before));
    // The old file stays in a read-only folder; the save must still fail, and the old bytes are
    // checked afterwards.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    saveFails();
    // Write access is given back so the temporary folder can be removed when the test ends.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes("SNotes.txt"), before);
}

TEST_F(SyndicateNotesTest, SaveWithoutAnEditWritesTheNotesAsRead)
{
    QByteArray file;
    for (const char* caption : kDesign)
        file += QByteArray(" 0 ,") + caption + "\r\n";
    // The notes hold non-breaking spaces, a Unicode line separator and a tab. A save without edits
    // must keep all of them byte for byte.
    file += "Fish\u00a0&\u00a0chips\u2028second part\r\nnext\tline";
    writeFile("SNotes.txt", QString::fromUtf8(file));
    LoadedWindow<SNotes> w;
    EXPECT_FALSE(w.Changed);
    answer(vbOK);
    w.Command1_Click();
    EXPECT_EQ(readBytes("SNotes.txt"), file);
}

TEST_F(SyndicateNotesTest, AFileThatCouldNotBeReadIsNamedOnceAndNeverWrittenOver)
{
    struct Case {
        const char* what;
        std::function<bool()> make; // false when the case cannot be made here
    };
    const Case cases[] = {
        {"a named pipe", [&] { return makePipe("SNotes.txt"); }},
        {"no read permission",
         [&] {
             writeFile("SNotes.txt", " 1 ,Mine\r\nmy notes");
             // The file is left write-only. The superuser could still read it, so the case is not
             // made as root.
             return ::geteuid() != 0 && QFile::setPermissions(path("SNotes.txt"), QFileDevice::WriteOwner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's pipe or file is removed first.
        QFile::remove(path("SNotes.txt"));
        if (!c.make())
            continue;
        const QFileInfo before(path("SNotes.txt"));
        // The read error box appears while the window loads, so its answer is queued before the
        // window is built.
        answer(vbOK);
        LoadedWindow<SNotes> w;
        EXPECT_EQ(lastBoxText(), "The notes and checklist in SNotes.txt could not be read.    ");
        w.Text1->setPlainText("typed");
        answer(vbOK);
        w.Command1_Click();
        EXPECT_EQ(lastBoxText(),
                  "The file SNotes.txt could not be read when it was opened,    \r\n"
                  "so it is not written over. Nothing was saved.    ");
        EXPECT_TRUE(w.Changed);
        const QFileInfo after(path("SNotes.txt"));
        // The file's kind, size and permissions after the refused save match those before it.
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.permissions(), before.permissions());
    }
}

TEST_F(SyndicateNotesTest, ResetDeletesTheFileAndCloses)
{
    writeFile("SNotes.txt", " 1 ,Mine\r\nnotes");
    LoadedWindow<SNotes> w;
    w.show();
    // Even with unsaved edits, Reset asks nothing and shows no warning.
    w.Text1->setPlainText("unsaved"); // no warning, no question
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(exists("SNotes.txt"));

    LoadedWindow<SNotes> fresh;
    fresh.show();
    fresh.Command5_Click(); // no file: it only closes
    EXPECT_FALSE(fresh.isVisible());
}
