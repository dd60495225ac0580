// The Backup and Restore window between a temporary program folder and its
// "Backup" folder.

#include "core/DataFiles.h"
#include "core/OpenLottery.h"
#include "core/Settings.h"
#include "core/ui/Backup.h"
#include "core/ui/FileCommands.h"
#include "databases/DatabaseLoader.h"
#include "platform/Folder.h"
#include "platform/ui/FolderDialog.h"
#include "syndicates/SyndicateFile.h"
#include "support/ChildProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {
class BackupTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        QDir(path(".")).mkdir("Backup");
    }
    // Gives the file name behind each row through BackupRowFile, in display order, so tests can
    // compare names without the padded date text that each row shows.
    QStringList rows(const QListWidget* list) const
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << BackupRowFile(list, i);
        return names;
    }
    // Reads a file's content from the Backup folder, which lies under the program folder.
    QString backedUp(const QString& name) const { return readFile("Backup/" + name); }
};
} // namespace

// Shows which files the first list picks up, how a row lays out its name and date, and how the
// copy button behaves with no selection and with one row chosen.
TEST_F(BackupTest, ListsBothFoldersWithNamesAndDates)
{
    writeFile("vantrel.ini", "settings\r\n");
    writeFile("a very long database file name.txt", "long\r\n");
    writeFile("my.db.2005.txt", "dots\r\n");
    writeFile("SMEMBERS.001", "club\r\n");
    // PTemplate.100 and holiday.jpg are written so the test can show that the list leaves them
    // out, while PTemplate.012 is listed.
    writeFile("PTemplate.100", "not listed\r\n");
    writeFile("PTemplate.012", "slip\r\n");
    writeFile("Diary.003", "diary\r\n");
    writeFile("holiday.jpg", "not listed");
    QFile ini(path("vantrel.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
    // Sets the modification time to 7 March 2005 so that the row's date can be checked as
    // "07-03-05", day first.
    ini.setFileTime(QDateTime(QDate(2005, 3, 7), QTime(9, 0)), QFileDevice::FileModificationTime);
    ini.close();

    LoadedWindow<Backup> w;
    EXPECT_EQ(w.windowTitle(), "Backup and Restore");
    // The expected order is the window's own, not alphabetical: the two .txt files, then the .ini,
    // then the other listed files.
    EXPECT_EQ(rows(w.List1),
              QStringList({"a very long database file name.txt", "my.db.2005.txt", "vantrel.ini", "PTemplate.012",
                           "Diary.003", "SMEMBERS.001"}));
    // The name column is 27 characters wide: "vantrel.ini" takes 11 of them and 16 spaces pad it
    // out before the date.
    EXPECT_EQ(w.List1->item(2)->text(), "vantrel.ini                07-03-05");
    // A name longer than the column is cut at 27 characters, so its date still starts in the same
    // column.
    EXPECT_EQ(w.List1->item(0)->text().left(27), "a very long database file n");
    EXPECT_EQ(w.List2->count(), 0);
    EXPECT_EQ(w.Text1->text(), QDir::toNativeSeparators(ProgramFolder()));
    EXPECT_EQ(w.Text2->text(), QDir::toNativeSeparators(QDir(ProgramFolder()).filePath("Backup")));
    // Either the requested font or the font actually matched may report fixed pitch; QFont reports
    // the request, while QFontInfo reports what was resolved.
    EXPECT_TRUE(w.List1->font().fixedPitch() || QFontInfo(w.List1->font()).fixedPitch());

    // Nothing chosen: nothing copied. Restore all of an empty folder does nothing.
    w.Command1_Click();
    // With no row chosen, the copy does nothing, and restoring all from an empty Backup folder
    // leaves the second list empty.
    w.Command5_Click();
    EXPECT_EQ(w.List2->count(), 0);

    // The long name and the name with dots are copied as they are.
    w.List1->setCurrentRow(0);
    // One copy goes through a real mouse click and the other calls the slot directly, so both
    // routes to the handler are exercised.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    w.List1->setCurrentRow(1);
    w.Command1_Click();
    EXPECT_EQ(backedUp("a very long database file name.txt"), "long\r\n");
    EXPECT_EQ(backedUp("my.db.2005.txt"), "dots\r\n");
    EXPECT_EQ(rows(w.List2), QStringList({"a very long database file name.txt", "my.db.2005.txt"}));
    // Copying must leave the current directory at the program folder.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(ProgramFolder()).canonicalPath());
}

TEST_F(BackupTest, BackUpAllAndRestoreAllRoundTrip)
{
    writeFile("dbase1.txt", "draws\r\n");
    writeFile("ReVadirav.txt", "entries\r\n");
    writeFile("vantrel.ini", "settings\r\n");
    writeFile("Smembers.004", "club\r\n");
    LoadedWindow<Backup> w;
    // Back up all copies every listed file, so the second list ends with the same names in the
    // same order as the first.
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    EXPECT_EQ(rows(w.List2), rows(w.List1));
    EXPECT_EQ(w.List2->count(), 4);
    EXPECT_EQ(backedUp("vantrel.ini"), "settings\r\n");

    // The program's files change, then the backups come back over them.
    writeFile("dbase1.txt", "damaged");
    writeFile("vantrel.ini", "");
    QFile::remove(path("ReVadirav.txt"));
    writeFile("dbase2.txt", "new since\r\n");
    // Restore all overwrites the changed files and recreates the deleted one. It leaves dbase2.txt
    // alone because that file has no backup, so the first list grows to 5.
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    EXPECT_EQ(readFile("dbase1.txt"), "draws\r\n");
    EXPECT_EQ(readFile("vantrel.ini"), "settings\r\n");
    EXPECT_EQ(readFile("ReVadirav.txt"), "entries\r\n");
    EXPECT_EQ(readFile("dbase2.txt"), "new since\r\n");
    EXPECT_EQ(w.List1->count(), 5);

    // One file back.
    writeFile("Smembers.004", "changed");
    // The row is found by name because the list's order is not what this part tests.
    w.List2->setCurrentRow(rows(w.List2).indexOf("Smembers.004"));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(readFile("Smembers.004"), "club\r\n");
}

TEST_F(BackupTest, WhatARestoreOrADiskCopyReplacesIsReadAgainBeforeItCanBeSaved)
{
    // The open syndicate and the open lottery as the backup and the disk hold
    // them; then a member deleted and saved, and the lottery's draws changed.
    QTemporaryDir disk;
    // The saved syndicate holds a manager and the member Ann, and dbase1.txt holds one draw whose
    // first number is 1; these are the states every restore route must bring back.
    Settings.set(SyndicateFile, "SMembers.000");
    Syndicate[0][SyndicateNameField] = "Club";
    Syndicate[0][NameField] = "Manager";
    Syndicate[1][NameField] = "Ann";
    ASSERT_TRUE(SaveSyndicate());
    writeLines("dbase1.txt", DatabaseLines("UK Lotto", "6,49,0,0,1", {"05-Mar-2005,1,2,3,4,5,6,0,7"}));
    // Each file goes both into Backup and into the temporary disk folder, so the three routes
    // restore from identical sources.
    for (const QString name : {"SMembers.000", "dbase1.txt"}) {
        ASSERT_TRUE(QFile::copy(path(name), path("Backup/" + name)));
        ASSERT_TRUE(QFile::copy(path(name), QDir(disk.path()).filePath(name)));
    }
    const struct {
        const char* how;
        std::function<void()> restore;
    } cases[] = {
        {"the arrow",
         [] {
             LoadedWindow<Backup> w;
             for (int i = 0; i < w.List2->count(); ++i)
                 if (BackupRowFile(w.List2, i) == "SMembers.000" || BackupRowFile(w.List2, i) == "dbase1.txt") {
                     w.List2->setCurrentRow(i);
                     w.Command2_Click();
                 }
         }},
        {"Restore all", [] { LoadedWindow<Backup>().Command5_Click(); }},
        {"the disk copy",
         [this, &disk] {
             // The hook returns the disk folder without showing a dialog, and answer(vbOK) replies
             // OK to the message box this copy is expected to raise.
             SetFolderDialogHook([&disk](const QString&, const QString&) { return disk.path(); });
             answer(vbOK);
             CopyDataFilesFromDisk(nullptr, nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each round first makes memory and disk differ from the backup: Ann is cleared and saved,
        // and a newer draw starting with 9 is written and loaded. So Draws[1][1] reads 9 until a
        // restore reloads it.
        Syndicate[1][NameField].clear();
        ASSERT_TRUE(SaveSyndicate());
        writeLines("dbase1.txt", DatabaseLines("UK Lotto", "6,49,0,0,1", {"12-Mar-2005,9,10,11,12,13,14,0,15"}));
        ASSERT_TRUE(LoadDatabaseFile("dbase1.txt"));
        c.restore();
        // Ann back in memory and a first number of 1 show that the restore read the syndicate and
        // the database again, not merely copied them.
        EXPECT_EQ(Syndicate[1][NameField], "Ann");
        EXPECT_EQ(Draws[1][1], 1);
        // Saving now must write Ann again; if memory still held the cleared member, this save
        // would undo the restore on disk.
        ASSERT_TRUE(SaveSyndicate()); // as the payments window's Save does
        EXPECT_TRUE(readFile("SMembers.000").contains("\"Ann\""));
    }
}

TEST_F(BackupTest, BackUpAllShowsTheHourglassAndCountsTheFiles)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeFile(name, "x\r\n");
    LoadedWindow<Backup> w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* count = w.findChild<QLabel*>("Label6");
    ASSERT_TRUE(count);
    // What the label shows each time it is drawn, and whether the hourglass
    // was up then.
    struct Painted : QObject {
        QLabel* label;
        QStringList seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !label->text().isEmpty()) {
                const QCursor* cursor = QApplication::overrideCursor();
                seen << label->text() + (cursor && cursor->shape() == Qt::WaitCursor ? " (hourglass)" : "");
            }
            return false;
        }
    } painted;
    painted.label = count;
    count->installEventFilter(&painted);
    w.Command4_Click();
    // Three files give three paints, each with its running count and the hourglass up. Afterwards
    // the label is cleared and no override cursor remains.
    EXPECT_EQ(painted.seen,
              QStringList({"\r\nCopied 1 files (hourglass)", "\r\nCopied 2 files (hourglass)",
                           "\r\nCopied 3 files (hourglass)"}));
    EXPECT_EQ(count->text(), "");
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(BackupTest, BackUpAllCopiesPastFailuresAndNamesEachOne)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        writeFile(name, QString(name));
    // A folder in the way of "b.txt" in the backup folder, and "c.txt"
    // removed after the window listed it: both copies fail.
    ASSERT_TRUE(QDir(path("Backup")).mkdir("b.txt"));
    LoadedWindow<Backup> w;
    ASSERT_TRUE(QFile::remove(path("c.txt")));
    answer(vbOK);
    w.Command4_Click();
    // Both failures are reported in a single box rather than one box each.
    ASSERT_EQ(boxes().size(), 1u);
    const QString text = boxAt(0).text;
    // Each failed name is followed by its reason in parentheses, in list order, after a heading
    // line.
    EXPECT_TRUE(text.startsWith("These files could not be copied:\r\nb.txt (")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nc.txt (")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\r\nEvery other file was copied.")) << text.toStdString();
    EXPECT_EQ(backedUp("a.txt"), "a.txt");
    EXPECT_EQ(backedUp("d.txt"), "d.txt");
    // After the reread, the second list holds only the two copies that succeeded; the folder named
    // b.txt is not listed.
    EXPECT_EQ(rows(w.List2), QStringList({"a.txt", "d.txt"}));
}

TEST_F(BackupTest, CopiesThatCannotFinishLeaveTheOldFilesAndSayWhy)
{
    // Files may not grow past 4 KiB, as on a full disk: each big copy fails
    // whole, in either direction, and the small one is still copied.
    const QString big = QString(8000, 'x');
    struct Case {
        const char* name;
        QString from, to;
        bool restore;
    };
    // One case copies from the program folder into Backup, and the other copies the other way with
    // Restore all.
    for (const Case& c : {Case{"Back up all", ".", "Backup", false}, Case{"Restore all", "Backup", ".", true}}) {
        SCOPED_TRACE(c.name);
        writeFile(c.from + "/dbase1.txt", big);
        writeFile(c.to + "/dbase1.txt", "old\r\n");
        writeFile(c.from + "/small.txt", "small\r\n");
        // The window is opened and clicked inside the limited run; ExpectBox(vbOK) answers the box
        // there, and the box's text is handed back out.
        const auto said = RunUnderFileSizeLimit(4096, [&c] {
            LoadedWindow<Backup> w;
            Harness::ExpectBox(vbOK);
            c.restore ? w.Command5_Click() : w.Command4_Click();
            return Harness::LastBoxText();
        });
        ASSERT_TRUE(said);
        // The 8000-byte file exceeds the 4096-byte limit, so the message names it together with
        // the system's "File too large" reason.
        EXPECT_TRUE(said->contains("dbase1.txt (") && said->contains("File too large")) << said->toStdString();
        // The old destination content survives whole, so a failed copy must not leave a truncated
        // dbase1.txt behind.
        EXPECT_EQ(readFile(c.to + "/dbase1.txt"), "old\r\n");
        EXPECT_EQ(readFile(c.to + "/small.txt"), "small\r\n");
        // Hidden entries are included so that a leftover temporary or partial file would also fail
        // this check.
        EXPECT_EQ(QDir(path(c.to)).entryList(QDir::Files | QDir::Hidden), QStringList({"dbase1.txt", "small.txt"}));
        // Clears both folders so the next direction starts from the same state.
        QFile::remove(path("dbase1.txt"));
        QFile::remove(path("small.txt"));
        QFile::remove(path("Backup/dbase1.txt"));
        QFile::remove(path("Backup/small.txt"));
    }
}

TEST_F(BackupTest, DatesLineUpEvenWhereMonospaceMeansAProportionalFont)
{
    // The names mix very narrow and very wide letters and a space, whose widths differ in any
    // proportional font.
    for (const char* name : {"iiiiiiii.txt", "WWWWWWWW.txt", "vantrel.ini", "Mm 1.txt"})
        writeFile(name, "x\r\n");
    LoadedWindow<Backup> w;
    // Every row's date starts where the list's font ends the padded name.
    const QFontMetricsF metrics(w.List1->font());
    ASSERT_EQ(w.List1->count(), 4);
    // Every row's padded name must measure the same width within 0.01. With a fixed-pitch font,
    // equal character counts give this; with a proportional one, the padding has to be measured in
    // the font.
    const qreal dates = metrics.horizontalAdvance(w.List1->item(0)->text().left(kBackupNameWidth));
    for (int i = 1; i < w.List1->count(); ++i)
        EXPECT_NEAR(metrics.horizontalAdvance(w.List1->item(i)->text().left(kBackupNameWidth)), dates, 0.01)
            << w.List1->item(i)->text().toStdString();

    // Once more in a run of this test whose font settings put a proportional
    // font first under "monospace", as some font packages do.
    constexpr const char* kProportional = "VANTREL_PROPORTIONAL_MONOSPACE";
    // Inside the child run, the check above is the whole test; returning here stops the run from
    // starting another child.
    if (qEnvironmentVariableIsSet(kProportional))
        return;
    QString proportional;
    // The first installed family that is scalable and not fixed pitch becomes the font that
    // "monospace" is mapped onto.
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isFixedPitch(family) && QFontDatabase::isSmoothlyScalable(family)) {
            proportional = family;
            break;
        }
    if (proportional.isEmpty())
        GTEST_SKIP() << "no proportional font installed";
    // The fontconfig file prepends that family with a strong binding whenever "monospace" is asked
    // for, then includes the system configuration for everything else.
    writeFile("fonts.conf",
              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
              "<fontconfig>\n<match target=\"pattern\">\n"
              "<test name=\"family\"><string>monospace</string></test>\n"
              "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>"
                  + proportional.toHtmlEscaped()
                  + "</string></edit>\n</match>\n"
                    "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n</fontconfig>\n");
    // Runs this same test again in a child process with the marker variable set and
    // FONTCONFIG_FILE pointing at the new file.
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kProportional, "1");
    env.insert("FONTCONFIG_FILE", path("fonts.conf"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=BackupTest.DatesLineUpEvenWhereMonospaceMeansAProportionalFont"});
    // Waits up to 60 seconds. Both the exit code and the gtest summary must show that the one test
    // passed.
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

// The count is drawn whole while the files copy, though the window is not
// laid out again meanwhile.
TEST_F(BackupTest, TheCountShowsWholeWhileTheFilesCopy)
{
    writeFile("a.txt", "x\r\n");
    LoadedWindow<Backup> w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // On every non-empty paint, checks that the label is wide enough for its text. The text is
    // trimmed because the count begins with a line break, which has no width.
    struct Painted : QObject {
        QLabel* label = nullptr;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !label->text().isEmpty()) {
                ++paints;
                const int need = label->fontMetrics().horizontalAdvance(label->text().trimmed());
                EXPECT_GE(label->contentsRect().width(), need) << label->text().toStdString();
            }
            return false;
        }
    } painted;
    painted.label = w.Label6;
    w.Label6->installEventFilter(&painted);
    w.Command4_Click();
    // One file gives exactly one paint of the count, and that paint must already fit.
    EXPECT_EQ(painted.paints, 1);
}

// The data folder deleted while the program runs: the window names it by the
// path it had, not by the handle the program still holds it through.
TEST_F(BackupTest, ADeletedDataFolderIsNamedByThePathItHad)
{
    const QString folder = path("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Points the program folder at a new "data" subfolder for this test.
    SetProgramFolder(folder);
    // On scope exit, even after an early assertion return, Held stops holding the descriptor,
    // closes it, and points the program folder back at the test folder.
    const struct Held {
        int fd;
        QString back;
        ~Held()
        {
            HoldProgramFolder(-1);
            ::close(fd);
            SetProgramFolder(back);
            MakeProgramFolderCurrent();
        }
    } held{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), dir_.path()};
    ASSERT_GE(held.fd, 0);
    HoldProgramFolder(held.fd);
    ProgramFolder(); // found where it was named
    // After removal, only the held descriptor still reaches the folder.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    LoadedWindow<Backup> w;
    // The window shows the path the folder had, with " (deleted)" appended, and the Backup folder
    // shown beneath that name.
    EXPECT_EQ(w.Text1->text(), QDir::toNativeSeparators(folder + " (deleted)"));
    EXPECT_EQ(w.Text2->text(), QDir::toNativeSeparators(folder + " (deleted)/Backup"));
}
