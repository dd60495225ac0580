// The main window built for real in a temporary program folder: start-up,
// panels, checklist and notes, the open syndicate, menus and toolbar.

#include "core/OpenLottery.h"
#include "core/Settings.h"
#include "app/Vantrel.h"
#include "analysis/ui/Biorhythm.h"
#include "app/WindowCatalog.h"
#include "core/Biorhythm.h"
#include "platform/ui/Chart.h"
#include "platform/Dates.h"
#include "platform/Folder.h"
#include "platform/ui/Shell.h"
#include "platform/TextFile.h"
#include "support/ChildProcess.h"
#include "support/MainWindowFixture.h"
#include "syndicates/SyndicateFile.h"
#include "syndicates/ui/SNotes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace {

// Fixture for the main-window tests. On top of MainWindowFixture it records every address the
// program hands to the desktop, so a test can check which links were followed without any browser
// starting.
class MainWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The base SetUp runs first, and then the shell hook is installed. The hook answers true,
        // so each request counts as taken, and it appends the URL's string form to opened_ in call
        // order. For example, picture 12 followed by web link 3 leaves exactly two entries, in
        // that order.
        SetShellHook([this](const QUrl& url) {
            opened_ << url.toString();
            return true;
        });
    }
    // Closes the window as its close box does.
    void closeWindow()
    {
        // close() goes through the window's own close handling, so whatever it saves on closing
        // reaches Notes.txt and vantrel.ini before the tests read them back.
        window_->close();
        // Destroys the window and leaves window_ empty. The tests that restart call start() again
        // after this.
        window_.reset();
    }

    template <typename T>
    T* child(const QString& name) const
    {
        // Looks up a named child of the current window. If the child is missing, the test is
        // marked failed with the name printed, and nullptr is returned to the caller.
        T* widget = window_->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QAction* action(MenuItem item) const
    {
        // The menu action for an item, taken from the window's Item(). If it is null, the failure
        // names the item.
        QAction* a = window_->Item(item);
        EXPECT_NE(a, nullptr) << MenuItemName(item).toStdString();
        return a;
    }

    // The lines of a settings file of defaults with one item changed.
    static QStringList settingsWith(SettingsItem item, const QString& value)
    {
        // Clearing the global settings first keeps values left over from an earlier step out of
        // the file. Only the defaults plus the one changed item are saved.
        ResetSettings();
        DefaultSettings();
        Settings.set(item, value);
        SaveSettings();
        // The file was saved on the line before, so the read result is dereferenced without a
        // check.
        QStringList lines = *ReadLines(kSettingsFile);
        // The global settings are cleared again, so the window built next reads its values from
        // the file the caller writes, not from memory.
        ResetSettings();
        return lines;
    }

    // The addresses passed to the shell hook, oldest first.
    QStringList opened_;
};

// Every menu item the window has, in menu order.
std::vector<MenuItem> menuItems(const Vantrel& window)
{
    std::vector<MenuItem> items;
    // Walks every QMenu under the menu bar and skips separators. Each action's object name is
    // mapped back to its MenuItem. An unknown name fails the test and is left out, so the size
    // comparison against kMenuItemCount also shows the miss.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) {
                const auto item = MenuItemNamed(a->objectName());
                EXPECT_TRUE(item.has_value()) << a->objectName().toStdString();
                if (item)
                    items.push_back(*item);
            }
    return items;
}

} // namespace

TEST_F(MainWindowTest, FirstStartWritesSettingsAndKeepsPanelsHidden)
{
    Vantrel& w = start();
    EXPECT_EQ(w.windowTitle(), "Vantrel");
    const auto ini = readBytes("vantrel.ini");
    // With no settings file, start-up writes the defaults, and the file has exactly 100 lines,
    // each ended by CR LF.
    EXPECT_EQ(ini.count("\r\n"), 100);
    // The Backup folder is made in the program folder on first start.
    EXPECT_TRUE(QDir(path("Backup")).exists());
    EXPECT_FALSE(w.PanelsVisible());
    EXPECT_TRUE(child<QGroupBox>("Label7")->isHidden());

    QStringList shown;
    // Only the links that are visible are collected. The expected list gives the captions shown by
    // default, in item order.
    for (int i = 0; i < kWebLinks; ++i) {
        QAction* link = action(WebLinkItem(i));
        if (link->isVisible())
            shown << link->text();
    }
    EXPECT_EQ(
        shown,
        QStringList({"Vantrel", "UK National Lottery", "Camelot (UK Lottery)", "US Powerball", "US Mega Millions"}));

    // Opens the panels. With no Notes.txt, items 0 to 5 take the default captions and the later
    // items stay empty, as item 6 shows.
    w.FileNotes_Click();
    EXPECT_EQ(w.ChecklistCaption(0), "Analyse lottery draws");
    EXPECT_EQ(w.ChecklistCaption(5), "Collect winnings!");
    EXPECT_EQ(w.ChecklistCaption(6), "");
    // The add box starts with its prompt text.
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "Type in an item and click Add");
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsInOrder)
{
    Vantrel& w = start();
    QStringList titles;
    // The captions keep their leading space and the & that marks each menu's access key.
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles,
              QStringList({" &File", " &Databases", " &Analyse", " &Play", " &Syndicates", " &WebLinks", " &Help"}));
    const std::vector<MenuItem> items = menuItems(w);
    EXPECT_EQ(items.size(), std::size_t(kMenuItemCount));
    EXPECT_EQ(items.size(), 13u - 3 + 12 - 2 + 11 - 1 + 23 - 3 + 8 - 1 + 10 + 9 - 2);
    EXPECT_EQ(action(MenuItem::DatabasesCreate)->text(), "Create  lottery database");
    EXPECT_EQ(action(MenuItem::PlayColdWheels)->text(), "ColdWheels");
    EXPECT_EQ(action(MenuItem::HelpAbout)->text(), "About...");
    // No menu item has a keyboard shortcut of its own.
    for (MenuItem item : items)
        EXPECT_TRUE(action(item)->shortcut().isEmpty()) << MenuItemName(item).toStdString();
    // The toolbar pictures carry tooltips padded with a space on each side.
    EXPECT_EQ(child<QLabel>("Image1_10")->toolTip(), " Lucky dip pick ");
    EXPECT_EQ(child<QLabel>("Image1_0")->toolTip(), " Show notes, checklist, etc. ");
}

// Every picture built into the program loads: each one its resource list
// names draws, and the main window shows its icon and every toolbar picture
// without a word from the picture reader.
TEST_F(MainWindowTest, EveryPictureLoads)
{
    QFile list(VANTREL_SOURCE_DATA_DIR "/../app/resources.qrc");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(list.readAll());
    QStringList pictures;
    for (const QRegularExpressionMatch& m : QRegularExpression("<file>([^<]+)</file>").globalMatch(text))
        pictures << ":/" + m.captured(1);
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& picture : pictures) {
        // Every listed picture must parse as SVG and also render to a 24 by 24 pixmap.
        QSvgRenderer renderer(picture);
        EXPECT_TRUE(renderer.isValid()) << picture.toStdString();
        EXPECT_FALSE(QIcon(picture).pixmap(24, 24).isNull()) << picture.toStdString();
    }

    // The list is static because a lambda that captures nothing is needed to convert to a
    // QtMessageHandler function pointer. Only messages whose category starts with qt.svg are kept.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& where, const QString& m) {
            if (QByteArray(where.category).startsWith("qt.svg"))
                warnings << m;
        });
    Vantrel& w = start();
    // The old handler is put back right after start(), so only the messages raised while the
    // window is built count.
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings, QStringList());
    EXPECT_FALSE(w.windowIcon().isNull());
    // Each of the kToolPictures labels, Image1_0 upward, holds a pixmap.
    for (int i = 0; i < kToolPictures; ++i)
        EXPECT_FALSE(child<QLabel>(QStringLiteral("Image1_%1").arg(i))->pixmap().isNull()) << i;
}

TEST_F(MainWindowTest, PanelsFollowItem19AndTheSwitch)
{
    // Settings with the panels switched on, so the window opens with the notes and the biorhythm
    // group showing.
    writeLines("vantrel.ini", settingsWith(PanelsShown, "1"));
    Vantrel& w = start();
    EXPECT_TRUE(w.PanelsVisible());
    EXPECT_FALSE(child<QPlainTextEdit>("Text1")->isHidden() || child<QGroupBox>("Label13")->isHidden());

    // Both the File menu item and picture 0 flip the panels, and each writes Settings[PanelsShown]
    // at once, as "0" or "1".
    action(MenuItem::FileNotes)->trigger();
    EXPECT_FALSE(w.PanelsVisible());
    EXPECT_EQ(Settings[PanelsShown], "0");
    w.Image1_Click(0);
    EXPECT_TRUE(w.PanelsVisible());
    EXPECT_EQ(Settings[PanelsShown], "1");

    // The switch reaches the file when the window closes.
    w.FileNotes_Click();
    closeWindow();
    // at(18) is the 19th line of the file. It holds the switch as it was when the window closed.
    EXPECT_EQ(ReadLines(path("vantrel.ini"))->at(18), "0");
}

TEST_F(MainWindowTest, NotesFileRoundTripsByteForByte)
{
    // Eight checklist lines, each " 0 ," or " 1 ," followed by a caption, and then free notes. The
    // spaces, the ampersand, the no-break space and U+2028 must all come back unchanged.
    const QByteArray notes = " 0 ,Analyse lottery draws\r\n"
                             " 0 ,  Generate, then filter  \r\n"
                             " 1 ,Fill in payslips\r\n"
                             " 0 ,Buy lottery tickets\r\n"
                             " 0 ,Check results\r\n"
                             " 0 ,Fish & chips\r\n"
                             " 0 ,\r\n"
                             " 1 ,\r\n"
                             "First line\r\n\r\n  indented second\u00a0line\u2028\r\n\r\n";
    writeFile("Notes.txt", QString::fromUtf8(notes));
    Vantrel& w = start();
    EXPECT_FALSE(child<QCheckBox>("Check1_0")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check1_2")->isChecked());
    EXPECT_EQ(w.ChecklistCaption(1), "  Generate, then filter  ");
    // The checkbox doubles the & so it shows as a literal character instead of marking an access
    // key. The caption itself stays "Fish & chips", as the byte comparison after closing shows.
    EXPECT_EQ(child<QCheckBox>("Check1_5")->text(), "Fish && chips");
    // CR LF pairs in the file read as \n in the notes box.
    EXPECT_TRUE(child<QPlainTextEdit>("Text1")->toPlainText().startsWith("First line\n\n  indented second"));
    closeWindow();
    // Closing writes the file back byte for byte, CR LF line ends included.
    EXPECT_EQ(readBytes("Notes.txt"), notes);
}

TEST_F(MainWindowTest, ShortOrOddNotesFileLoadsWhatItCan)
{
    // Lines that are no items are notes.
    writeFile("Notes.txt", " 1 ,First\r\njunk,Second\r\n 1 \r\n");
    // The first line is a valid checked item. "junk,Second" is not an item line, so it and every
    // line after it, " 1 " included, go to the notes. Items 1 onward then keep their defaults.
    Vantrel& w = start();
    EXPECT_EQ(w.ChecklistCaption(0), "First");
    EXPECT_TRUE(child<QCheckBox>("Check1_0")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("Check1_1")->isChecked());
    EXPECT_EQ(w.ChecklistCaption(1), "Generate lottery entries");
    EXPECT_EQ(w.ChecklistCaption(2), "Fill in payslips");
    // The notes keep the trailing line end of the last line.
    EXPECT_EQ(child<QPlainTextEdit>("Text1")->toPlainText(), "junk,Second\n 1 \n");
}

TEST_F(MainWindowTest, NotesFileThatCannotBeReadIsNamedOnceAndKept)
{
    const QByteArray notes = " 1 ,Analyse lottery draws\r\nMy own notes";
    // The notes are encoded as UTF-16 LE and one byte is chopped off, so the file has an odd
    // length.
    const QByteArray cutUtf16 =
        QByteArray(QStringEncoder(QStringConverter::Utf16LE)(QString::fromUtf8(notes))).chopped(1);
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* reason;
        QByteArray kept;
    } cases[] = {
        {"write-only",
         [&] {
             writeFile("Notes.txt", QString::fromUtf8(notes));
             QFile::setPermissions(path("Notes.txt"), QFileDevice::WriteOwner);
             // Returns false when the process can still open the file, for example with root
             // rights. The case is then skipped.
             return !QFile(path("Notes.txt")).open(QIODevice::ReadOnly); // not when run with root rights
         },
         "Permission denied", notes},
        {"named pipe", [&] { return makePipe("Notes.txt"); }, "it is not a regular file", {}},
        {"UTF-16 with a byte missing", [&] { return writeBytes("Notes.txt", cutUtf16), true; },
         "it is text in UTF-16 with its last byte missing", cutUtf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the previous case's file.
        QFile::remove(path("Notes.txt"));
        if (!c.make())
            continue;
        const std::size_t before = boxes().size();
        answer(vbOK);
        start();
        // Exactly one box appears at start-up, naming the file and the reason.
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(lastBoxText().toStdString(),
                  std::string("Your checklist and notes file Notes.txt could not be read (") + c.reason
                      + "). It is left as it is, and nothing is written over it.");
        // Text typed into the notes must not be written over the unreadable file. The save reports
        // that instead, which gives the second box.
        child<QPlainTextEdit>("Text1")->setPlainText("Typed over nothing");
        answer(vbOK);
        window_->SaveSession(); // as File > Backup does when it opens
        EXPECT_EQ(lastBoxText().toStdString(),
                  std::string("Your checklist and notes were not saved: Notes.txt could not be read (") + c.reason
                      + "), so it is left as it was.");
        closeWindow();
        // Closing adds no third box, so the refusal is said once per save and not again on exit.
        EXPECT_EQ(boxes().size(), before + 2);
        const QFileInfo file(path("Notes.txt"));
        EXPECT_EQ(file.isFile(), std::string(c.name) != "named pipe");
        if (file.isFile()) {
            // Read rights are given back so the write-only file can be compared with what it held.
            QFile::setPermissions(path("Notes.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            EXPECT_EQ(readBytes("Notes.txt"), c.kept);
        }
    }
}

// Files saved in UTF-16, with a byte-order mark or without (as some Windows
// editors save them), are read as the text they hold, by the main window and
// the syndicate notes alike, and a save writes that same text back (in UTF-8).
TEST_F(MainWindowTest, FilesSavedInUtf16AreReadAsTheirText)
{
    // The second character lies beyond 16 bits, so UTF-16 writes it as a surrogate pair.
    const QString zoe = QString::fromUtf8("Zo\xc3\xab \xf0\x9d\x84\x9e"); // a character beyond 16 bits too
    const QString notes = " 1 ," + zoe
        + "\r\n 0 ,Buy tickets\r\n 0 ,\r\n 0 ,\r\n 0 ,\r\n 0 ,\r\n 0 ,\r\n 0 ,\r\n"
          "Line one\r\n\u0a0a\u0d0a, " // the bytes of these characters are those of line ends
        + zoe;
    const struct {
        const char* name;
        QStringConverter::Encoding encoding;
        bool marked;
    } cases[] = {{"UTF-16 LE", QStringConverter::Utf16LE, true},
                 {"UTF-16 BE", QStringConverter::Utf16BE, true},
                 {"UTF-16 LE without a mark", QStringConverter::Utf16LE, false},
                 {"UTF-16 BE without a mark", QStringConverter::Utf16BE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ini = settingsWith(BirthDate, "04-Jul-1931");
        // Settings items are numbered from 1 and the list from 0, hence the minus one.
        ini[PlayerName - 1] = zoe;
        // The download address is kept so the test can check that it also comes through the UTF-16
        // read.
        const QString url = ini[UKDownloadURL - 1];
        ASSERT_FALSE(url.isEmpty());
        auto write = [&](const QString& name, const QString& text) {
            // With a mark, the file starts with a byte-order mark. Without one, the raw encoder
            // output is written, and the reader has to tell the byte order from the text.
            if (c.marked)
                writeMarked(name, text, c.encoding);
            else
                writeBytes(name, QStringEncoder(c.encoding)(text));
        };
        write("vantrel.ini", ini.join("\r\n") + "\r\n");
        write("Notes.txt", notes);
        write("SNotes.txt", notes);

        Vantrel& w = start();
        EXPECT_EQ(child<QDateEdit>("DTPicker1")->date(), QDate(1931, 7, 4));
        EXPECT_EQ(Settings[PlayerName], zoe);
        EXPECT_EQ(Settings[UKDownloadURL], url);
        EXPECT_TRUE(child<QCheckBox>("Check1_0")->isChecked());
        EXPECT_EQ(w.ChecklistCaption(0), zoe);
        EXPECT_EQ(w.ChecklistCaption(1), "Buy tickets");
        EXPECT_EQ(child<QPlainTextEdit>("Text1")->toPlainText(), "Line one\n\u0a0a\u0d0a, " + zoe);
        closeWindow();
        // The settings file written back holds the same lines.
        EXPECT_EQ(ReadLines(path("vantrel.ini")), ini);
        // The notes come back as the same text, now in UTF-8.
        EXPECT_EQ(readBytes("Notes.txt"), notes.toUtf8());

        {
            // The syndicate notes window reads SNotes.txt the same way. The scope destroys it
            // before the saved file is read.
            LoadedWindow<SNotes> s;
            EXPECT_TRUE(s.Check1[0]->isChecked());
            EXPECT_EQ(s.Caption(0), zoe);
            EXPECT_EQ(s.Text1->toPlainText(), "Line one\n\u0a0a\u0d0a, " + zoe);
            answer(vbOK);
            s.Command1_Click();
            EXPECT_EQ(lastBoxText(), "  Notes and checklist saved...  ");
        }
        EXPECT_EQ(readBytes("SNotes.txt"), notes.toUtf8());
    }
}

TEST_F(MainWindowTest, AddFillsTheFirstEmptyItemAndClearEmptiesOne)
{
    Vantrel& w = start();
    auto* text2 = child<QLineEdit>("Text2");
    text2->setText("Pay syndicate");
    // Add fills the first empty item, which is item 6 after the six defaults, and leaves the text
    // in the box.
    QTest::mouseClick(child<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(w.ChecklistCaption(6), "Pay syndicate");
    EXPECT_EQ(text2->text(), "Pay syndicate");

    child<QCheckBox>("Check1_3")->setChecked(true);
    // The clear button of item 3 empties its caption and unchecks it.
    QTest::mouseClick(child<QPushButton>("Command4_3"), Qt::LeftButton);
    EXPECT_EQ(w.ChecklistCaption(3), "");
    EXPECT_FALSE(child<QCheckBox>("Check1_3")->isChecked());

    text2->setText("Second");
    // Item 3 is now the first empty one, so it is filled before item 7.
    w.Command3_Click();
    EXPECT_EQ(w.ChecklistCaption(3), "Second");
    // This press fills item 7, so the one after it finds no empty item.
    w.Command3_Click();
    w.Command3_Click(); // all eight are filled now: nothing changes
    for (int i = 0; i < kChecklistItems; ++i)
        EXPECT_FALSE(w.ChecklistCaption(i).isEmpty()) << i;
    EXPECT_EQ(w.ChecklistCaption(0), "Analyse lottery draws");
}

TEST_F(MainWindowTest, PastedLineBreaksStayOutOfTheChecklistFile)
{
    Vantrel& w = start();
    auto* text2 = child<QLineEdit>("Text2");
    text2->clear();
    // The CR LF pair ends up as a single space. The item stays on one line, and Notes.txt keeps
    // exactly kChecklistItems lines.
    QApplication::clipboard()->setText("Buy\r\nmore");
    text2->paste();
    w.Command3_Click();
    EXPECT_EQ(w.ChecklistCaption(6), "Buy more");
    closeWindow();
    const auto lines = ReadLines(path("Notes.txt"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), kChecklistItems);
    EXPECT_EQ(lines->at(6), " 0 ,Buy more");
}

TEST_F(MainWindowTest, DatabasesAreListed)
{
    // One database file with one draw. The list shows its game name.
    writeLines("dbase1.txt", DatabaseLines("UK Lotto", "6,49,0,0,1", {"05-Mar-2005,1,2,3,4,5,6,0,7"}));
    start();
    auto* list = child<QListWidget>("List1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "UK Lotto");
}

TEST_F(MainWindowTest, BiorhythmPanelValues)
{
    // The clock is fixed, so today is 10 Mar 2024. With the birth date on the same day, every row
    // is 0.
    SetClockForTests(QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    writeLines("vantrel.ini", settingsWith(BirthDate, "10 Mar 2024"));
    Vantrel& w = start();
    auto* chart = child<Chart>("MSChart1");
    ASSERT_EQ(chart->rowCount(), 4);
    EXPECT_EQ(chart->rowLabel(1), "Intellectual");
    EXPECT_EQ(chart->rowLabel(4), "Luck");
    for (int r = 1; r <= 4; ++r)
        EXPECT_DOUBLE_EQ(chart->value(r, 1), 0.0) << r;

    // 33 days: a whole intellectual cycle.
    child<QDateEdit>("DTPicker1")->setDate(QDate(2024, 2, 6));
    QTest::mouseClick(child<QPushButton>("Command1_8"), Qt::LeftButton);
    EXPECT_NEAR(chart->value(1, 1), 0.0, 1e-12);
    // The date is stored as dd-MMM-yyyy once the button redraws the chart.
    EXPECT_EQ(Settings[BirthDate], "06-Feb-2024");

    auto* tomorrow = child<QRadioButton>("Option1_1");
    tomorrow->setChecked(true);
    w.Option1_Click(1);
    EXPECT_NEAR(chart->value(1, 1), 1.8928, 1e-4);
    const double mean = (chart->value(1, 1) + chart->value(2, 1) + chart->value(3, 1)) / 3;
    // The fourth row, Luck, is the mean of the other three rows.
    EXPECT_DOUBLE_EQ(chart->value(4, 1), mean);

    // The birth date survives a restart with its four-digit year.
    child<QDateEdit>("DTPicker1")->setDate(QDate(1931, 7, 4));
    w.DoBiorhythm();
    closeWindow();
    // The stored date keeps its four-digit year, and the restart shows it in the picker.
    EXPECT_EQ(ReadLines(path("vantrel.ini"))->at(14), "04-Jul-1931");
    start();
    EXPECT_EQ(child<QDateEdit>("DTPicker1")->date(), QDate(1931, 7, 4));
}

// A stored birth date the pickers cannot show (they run from 1900 to 2100) is
// kept as read through the panel, the Biorhythm window and the exit, and both
// chart it.
TEST_F(MainWindowTest, ABirthDateOutsideThePickersIsKeptAsRead)
{
    const QDate today(2024, 3, 10);
    SetClockForTests(QDateTime(today, QTime(12, 0)));
    const struct {
        const char* stored;
        QDate date;
    } cases[] = {{"01/01/1850", QDate(1850, 1, 1)}, {"31-Dec-2150", QDate(2150, 12, 31)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeLines("vantrel.ini", settingsWith(BirthDate, c.stored));
        Vantrel& w = start();
        // The expected value comes from the core biorhythm functions for the date as read, not as
        // the picker could hold it.
        const double intellectual = BiochartValues(BiorhythmDay(c.date, today, false))[0];
        QTest::mouseClick(child<QPushButton>("Command1_8"), Qt::LeftButton);
        EXPECT_NEAR(child<Chart>("MSChart1")->value(1, 1), intellectual, 1e-12);
        LoadedWindow<Biorhythm> more;
        // The Biorhythm window charts the same stored date.
        EXPECT_NEAR(more.MSChart3->value(1, 1), intellectual, 1e-12);
        w.SaveSession();
        // SaveSession writes the stored string untouched, in whatever form it was read.
        EXPECT_EQ(ReadLines(path("vantrel.ini"))->at(BirthDate - 1), c.stored);
    }
}

TEST_F(MainWindowTest, BirthDateThatIsNotADateStillStarts)
{
    writeLines("vantrel.ini", settingsWith(BirthDate, "not a date"));
    start();
    // An unparseable date leaves the picker at 1 Jan 1970, and start-up goes on.
    EXPECT_EQ(child<QDateEdit>("DTPicker1")->date(), QDate(1970, 1, 1));
}

TEST_F(MainWindowTest, SyndicateViewItemsNeedNameAndManager)
{
    const std::vector<MenuItem> views = {MenuItem::SyndicateManager, MenuItem::SyndicateMembers,
                                         MenuItem::SyndicatePayments, MenuItem::SyndicatesNotes};
    std::vector<MenuItem> calls;
    std::vector<std::unique_ptr<WindowOverride>> fakes;
    // Each view item is faked so that triggering it only records the item.
    for (MenuItem item : views)
        fakes.push_back(std::make_unique<WindowOverride>(item, [&calls, item](QWidget*) { calls.push_back(item); }));
    QString nextFile;
    // The open item is faked to point the settings at nextFile, as choosing a file would.
    WindowOverride open(MenuItem::SyndicateOpen, [&nextFile](QWidget*) { Settings.set(SyndicateFile, nextFile); });

    // Builds a syndicate file: a first row of 11 quoted fields with the manager in field 0 and the
    // name in field 10, then 100 rows of empty fields.
    auto syndicateFile = [](const QString& manager, const QString& name) {
        QStringList lines;
        QStringList empty(11, QString("\"\""));
        QStringList first = empty;
        first[0] = '"' + manager + '"';
        first[10] = '"' + name + '"';
        lines << first.join(',');
        for (int r = 1; r <= 100; ++r)
            lines << empty.join(',');
        return lines;
    };
    // A syndicate with no manager shows its name, but the views stay disabled.
    writeLines("SMembers.000", syndicateFile("", "Friday Club"));
    // The comma sits inside quotes, so the whole name is read as one field.
    writeLines("SMembers.001", syndicateFile("Ann Lee", "Office, 2nd floor"));

    start();
    for (MenuItem item : views)
        EXPECT_FALSE(action(item)->isEnabled()) << MenuItemName(item).toStdString();
    EXPECT_EQ(child<QLabel>("Label3")->text(), "");

    nextFile = "SMembers.000";
    action(MenuItem::SyndicateOpen)->trigger();
    EXPECT_EQ(child<QLabel>("Label3")->text(), "Friday Club");
    EXPECT_EQ(child<QLabel>("Label6")->text(), "");
    for (MenuItem item : views)
        EXPECT_FALSE(action(item)->isEnabled()) << MenuItemName(item).toStdString();

    nextFile = "SMembers.001";
    action(MenuItem::SyndicateOpen)->trigger();
    EXPECT_EQ(child<QLabel>("Label3")->text(), "Office, 2nd floor");
    EXPECT_EQ(child<QLabel>("Label6")->text(), "Ann Lee");
    // The manager label is plain text, so a name is never read as markup.
    EXPECT_EQ(child<QLabel>("Label6")->textFormat(), Qt::PlainText);
    for (MenuItem item : views) {
        EXPECT_TRUE(action(item)->isEnabled()) << MenuItemName(item).toStdString();
        action(item)->trigger();
    }
    EXPECT_EQ(calls, views);

    // A syndicate file deleted behind the program's back closes the syndicate.
    QFile::remove(path("SMembers.001"));
    window_->UpdateSyndicate();
    EXPECT_EQ(Settings[SyndicateFile], "");
    EXPECT_FALSE(action(MenuItem::SyndicateManager)->isEnabled());
}

TEST_F(MainWindowTest, ASyndicateFileThatCannotBeReadIsNamedOnceAtStart)
{
    writeLines(kSettingsFile, settingsWith(SyndicateFile, "SMembers.000"));
    // A folder with the file's name makes the read fail.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("SMembers.000")); // a folder cannot be read as a file
    answer(vbOK);
    start();
    EXPECT_TRUE(lastBoxText().startsWith("The syndicate file SMembers.000 could not be read."))
        << lastBoxText().toStdString();
    EXPECT_FALSE(action(MenuItem::SyndicateManager)->isEnabled());
    // The failure is reported only once, so a later update adds no box.
    window_->UpdateSyndicate(); // after a syndicate window: not said again
    EXPECT_EQ(boxes().size(), 1u);
}

// The shipped files that could not be copied in (here no file may grow past
// a few bytes) are named to the player as the window starts.
TEST_F(MainWindowTest, TheShippedFilesNotCopiedAreNamedAtStart)
{
    // The settings file is written before the size limit applies, so only the copies of the
    // shipped files fail.
    writeLines(kSettingsFile, settingsWith(PanelsShown, "0")); // only the copies fail
    const auto said = RunUnderFileSizeLimit(16, [this] {
        Harness::ExpectBox(vbOK);
        start();
        QString out;
        // One line per box, as title|text, so a count of line ends gives the number of boxes.
        for (const MsgBoxCall& box : Harness::Boxes())
            out += box.title + "|" + box.text + "\n";
        return out;
    });
    ASSERT_TRUE(said);
    EXPECT_TRUE(said->startsWith("Vantrel|These files Vantrel ships could not be copied into "
                                 + QDir::toNativeSeparators(ProgramFolder()) + ": "))
        << said->toStdString();
    EXPECT_TRUE(said->contains("LotteryTemplates.txt")) << said->toStdString();
    EXPECT_EQ(said->count("\n"), 1) << said->toStdString();
}

TEST_F(MainWindowTest, EveryItemAndPictureReachesItsHandler)
{
    // Fake openers for every item the window does not handle itself.
    auto ownItem = [](MenuItem item) {
        // Notes, Exit and the web links are handled by the window itself, so they get no fake
        // opener.
        return item == MenuItem::FileNotes || item == MenuItem::FileExit || WebLinkIndex(item) >= 0;
    };
    std::vector<MenuItem> all;
    {
        // A throwaway window lists the items. It is destroyed at the end of the scope, before the
        // fakes are installed.
        LoadedWindow<Vantrel> probe;
        all = menuItems(probe);
    }
    std::vector<MenuItem> calls;
    std::vector<std::unique_ptr<WindowOverride>> fakes;
    for (MenuItem item : all)
        if (!ownItem(item))
            fakes.push_back(std::make_unique<WindowOverride>(item, [&calls, item](QWidget* main) {
                EXPECT_EQ(main->objectName(), "Vantrel");
                calls.push_back(item);
            }));
    // These files give the window saved entries and an open syndicate for the items that need
    // them. Every faked item must be enabled.
    writeFile("ReVadirav.txt", "");
    // 101 rows with manager Ann and syndicate name Club.
    writeLines("SMembers.000", QStringList(101, R"("Ann","","","","","","","","","","Club")"));
    writeLines("vantrel.ini", settingsWith(SyndicateFile, "SMembers.000"));
    Vantrel& w = start();

    for (MenuItem item : all) {
        if (ownItem(item))
            continue;
        calls.clear();
        ASSERT_TRUE(action(item)->isEnabled()) << MenuItemName(item).toStdString();
        action(item)->trigger();
        EXPECT_EQ(calls, std::vector<MenuItem>{item}) << MenuItemName(item).toStdString();
    }

    // Pictures run their menu items.
    const std::map<int, MenuItem> expected = {
        {2, MenuItem::wDatabaseView},  {3, MenuItem::DatabaseCheck},    {4, MenuItem::DatabaseStoreDrawsW},
        {5, MenuItem::AnalysisCommon}, {6, MenuItem::AnalyseNumStats},  {7, MenuItem::AnalyseOddEven},
        {8, MenuItem::PlayFullSel},    {9, MenuItem::PlayHot},          {10, MenuItem::PlayLucky},
        {11, MenuItem::PlayDIYWheels}, {13, MenuItem::HelpLotteryInfo}, {14, MenuItem::HelpHelp}};
    for (const auto& [i, item] : expected) {
        calls.clear();
        QTest::mouseClick(child<QLabel>(QStringLiteral("Image1_%1").arg(i)), Qt::LeftButton);
        EXPECT_EQ(calls, std::vector<MenuItem>{item}) << i;
    }
    // Picture 1: the UK download window on a day-first English locale.
    calls.clear();
    // With the UK locale, picture 1 opens the UK download. Under the US locale it opens the US
    // window. The UK locale is then restored.
    w.Image1_Click(1);
    EXPECT_EQ(calls, std::vector<MenuItem>{MenuItem::DatabaseUpdate});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    calls.clear();
    w.Image1_Click(1);
    EXPECT_EQ(calls, std::vector<MenuItem>{MenuItem::DatabaseUS});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Picture 12 and the web links open their addresses.
    w.Image1_Click(12);
    action(WebLinkItem(3))->trigger();
    EXPECT_EQ(opened_, QStringList({Settings[LinkAddress], Settings[LinkAddress + 3]}));
    // Picture 0 switches the panels, an index out of range does nothing.
    w.Image1_Click(0);
    EXPECT_TRUE(w.PanelsVisible());
    calls.clear();
    // 16 and -1 both lie outside the pictures, and neither reaches a handler.
    w.Image1_Click(16);
    w.Image1_Click(-1);
    EXPECT_TRUE(calls.empty());
    // "More" opens the biorhythm window.
    QTest::mouseClick(child<QPushButton>("Command1_17"), Qt::LeftButton);
    EXPECT_EQ(calls, std::vector<MenuItem>{MenuItem::AnalyseBiorhythms});

    // Picture 15 ends the program, saving on the way.
    QFile::remove(path("Notes.txt"));
    w.Image1_Click(15);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(exists("Notes.txt"));
}

TEST_F(MainWindowTest, FollowUpsAfterWindowsClose)
{
    // Preferences: the WebLinks and the skin show the settings it left.
    WindowOverride preferences(MenuItem::FilePreferences, [](QWidget*) {
        // Sets what Preferences would leave: a caption for link 6, a skin and a background colour.
        // The window must apply them once the item returns.
        Settings.set(LinkCaption + 6, "My club");
        Settings.set(SkinFlags, "2");
        Settings.set(BackgroundColour, "&HFF");
    });
    // Backup leaves another folder current.
    WindowOverride backup(MenuItem::FileBackup, [this](QWidget*) { QDir::setCurrent(path("Backup")); });
    Vantrel& w = start();
    action(MenuItem::FilePreferences)->trigger();
    EXPECT_TRUE(action(WebLinkItem(6))->isVisible());
    EXPECT_EQ(action(WebLinkItem(6))->text(), "My club");
    // The colour is given as &HFF, and the window shows it as pure red.
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));

    action(MenuItem::FileBackup)->trigger();
    // The window puts the program folder back as the current folder after Backup returns.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(path(".")).canonicalPath());
}

TEST_F(MainWindowTest, WindowsNotBuiltAreDisabled)
{
    // An override with no function means the window is not built, so its menu item is disabled.
    WindowOverride none1(MenuItem::PlayLuckyDip, {});
    WindowOverride none2(MenuItem::PlayLucky, {});
    Vantrel& w = start();
    EXPECT_FALSE(action(MenuItem::PlayLuckyDip)->isEnabled());
    EXPECT_TRUE(action(MenuItem::FileNotes)->isEnabled());
    EXPECT_TRUE(action(MenuItem::FileExit)->isEnabled());
    // The picture keeps its tip but does nothing.
    EXPECT_FALSE(w.ItemAvailable(Vantrel::PictureItem(10)));
    EXPECT_EQ(child<QLabel>("Image1_10")->toolTip(), " Lucky dip pick ");
    // Clicking the picture of a window that is not built does nothing and shows no box.
    w.Image1_Click(10);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MainWindowTest, ShowMyEntriesWithoutSavedEntriesSaysOops)
{
    bool opened = false;
    WindowOverride check(MenuItem::DatabaseCheck, [&opened](QWidget*) { opened = true; });
    WindowOverride view(MenuItem::DatabaseViewCheck, [&opened](QWidget*) { opened = true; });
    start();
    answer(vbOK);
    // With no stored entries, the item shows one Oops box and opens neither window.
    action(MenuItem::DatabaseViewCheck)->trigger();
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxAt(0).text, "You do not have any stored lottery entries!");
    EXPECT_EQ(boxAt(0).title, "Oops!  ");
    EXPECT_EQ(boxAt(0).icon(), int(vbExclamation));
}

TEST_F(MainWindowTest, OnlyWebAddressesAreOpened)
{
    // Link 1 gets a file: address. Another settings line gets an address with a space, a quote and
    // shell text.
    QStringList lines = settingsWith(LinkAddress + 1, "file:///etc/passwd");
    lines[31] = "http://example.org/a b\" & rm -rf ~";
    writeLines("vantrel.ini", lines);
    Vantrel& w = start();
    answer(vbOK);
    w.LinksLink_Click(1);
    answer(vbOK);
    w.LinksLink_Click(2);
    // Neither address reaches the shell, and each click shows one box.
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_EQ(boxes().size(), 2u);
    w.LinksLink_Click(0);
    // The default address of link 0 does open.
    EXPECT_EQ(opened_, QStringList(Settings[LinkAddress]));
}

TEST_F(MainWindowTest, HoverBorderFollowsTheMouse)
{
    start();
    auto* p3 = child<QLabel>("Image1_3");
    auto* p4 = child<QLabel>("Image1_4");
    // A move goes to the widget under the mouse and, unless taken, on to its
    // parents, as the desktop's mouse moves do.
    auto moveOver = [](QWidget* widget, QPoint at) {
        // The event carries both the local and the global position, so sendEvent delivers it as a
        // desktop mouse move would.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    // Hovering over picture 3 gives it a frame and leaves picture 4 without one.
    moveOver(p3, {13, 13});
    EXPECT_NE(p3->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(p4->frameShape(), QFrame::NoFrame);
    moveOver(p4, {13, 13});
    EXPECT_EQ(p3->frameShape(), QFrame::NoFrame);
    EXPECT_NE(p4->frameShape(), QFrame::NoFrame);
    // A move far to the side, over Label1, clears the frame.
    moveOver(child<QLabel>("Label1"), {1000, 10});
    EXPECT_EQ(p4->frameShape(), QFrame::NoFrame);
}

TEST_F(MainWindowTest, BrowsePictureOpensTheFirstAddressWithoutACaption)
{
    writeLines("vantrel.ini", settingsWith(LinkCaption, ""));
    start();
    // An empty caption hides link 0 in the menu.
    EXPECT_FALSE(action(WebLinkItem(0))->isVisible());
    QTest::mouseClick(child<QLabel>("Image1_12"), Qt::LeftButton);
    // Picture 12 still opens the first address.
    EXPECT_EQ(opened_, QStringList(Settings[LinkAddress]));
}
