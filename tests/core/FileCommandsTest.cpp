// The data files as the copy commands see them, and the File menu's three
// commands between the program folder and a "removable disk" folder.

#include "core/DataFiles.h"
#include "core/ui/Backup.h"
#include "core/ui/FileCommands.h"
#include "platform/Folder.h"
#include "platform/ui/FolderDialog.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <unistd.h>

namespace {
// Records the label's text each time it is painted with some text, as the
// player sees it.
class PaintedTexts : public QObject {
public:
    // The filter is installed on construction, so every paint of the label from then on passes
    // through eventFilter. The recorder lives on the test's stack beside the label it watches.
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    // A text is kept only when a paint event reaches the watched label while it shows non-empty
    // text that differs from the last text kept. For example, paints of "Copied 1 files", "Copied
    // 1 files" and "" leave one entry.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint && !label_->text().isEmpty()
            && (texts.isEmpty() || texts.last() != label_->text()))
            texts << label_->text();
        // Returning false lets the paint go on to the label, so watching never changes what is
        // drawn.
        return false;
    }

private:
    QLabel* label_;
};

// Adds three things to ProgramFolderTest, whose writeFile, path, answer, boxes and lastBoxText
// helpers the tests use: a temporary folder playing the removable disk, a shown label for the copy
// progress, and the captions the folder dialog was opened with.
class FileCommandsTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so its program folder exists before any test writes into it.
        ProgramFolderTest::SetUp();
        // If the temporary disk folder could not be made, every copy would aim at an empty path,
        // so the test stops here.
        ASSERT_TRUE(disk_.isValid());
        // The label stands in for one of the main window, long on screen.
        status_.show();
        // Paint events reach PaintedTexts only once the label is exposed on screen. Without this
        // wait the progress texts could go unrecorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&status_));
    }
    // The folder dialog answers with the disk's folder (or cancels).
    void chooseDisk(bool cancel = false)
    {
        // The hook replaces the folder dialog for every later call in the test. Each call logs its
        // caption, so a test can count how often the dialog was opened. It returns the disk
        // folder, or an empty string when cancel is set, which the commands take as a cancel.
        SetFolderDialogHook([this, cancel](const QString& caption, const QString&) {
            captions_ << caption;
            return cancel ? QString() : disk_.path();
        });
    }
    // Writes raw bytes, with no line-end conversion, into a folder other than the program folder,
    // such as the disk. A failed open ends the current test through ASSERT.
    void writeTo(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Lists files only, so folders made on the disk in the failure cases are not counted.
    // QDir::Name without IgnoreCase sorts capitals first, which is why "Notes.txt" comes before
    // "dbase1.txt" at the check below.
    QStringList diskFiles() const { return QDir(disk_.path()).entryList(QDir::Files, QDir::Name); }

    // Deleted with its contents when the fixture is destroyed, so each test starts with an empty
    // disk.
    QTemporaryDir disk_;
    QLabel status_;
    QStringList captions_;
};
} // namespace

TEST(DataFiles, PatternsListItemsAndFolders)
{
    QTemporaryDir dir;
    // The names mix letter cases and numbered extensions of one and three digits, and add
    // "notes.md", which no pattern takes. An empty file is enough, since only the names are
    // matched.
    for (const char* name : {"b.txt", "A.TXT", "vantrel.ini", "SMEMBERS.001", "SMembers.100", "PTemplate.100",
                             "PTemplate.012", "Diary.003", "notes.md", "Diary.txt"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    // The expected order shows files grouped by pattern: "A.TXT", "b.txt" and "Diary.txt" sort
    // together ignoring case before the numbered groups. "SMembers.100" appears in neither list.
    EXPECT_EQ(DataFilesIn(dir.path(), DiskCopyPatterns()),
              QStringList({"A.TXT", "b.txt", "Diary.txt", "vantrel.ini", "SMEMBERS.001", "PTemplate.012",
                           "PTemplate.100", "Diary.003"}));
    // The backup patterns drop "PTemplate.100", which the disk patterns take, and put the SMEMBERS
    // group last instead of right after vantrel.ini.
    EXPECT_EQ(
        DataFilesIn(dir.path(), BackupPatterns()),
        QStringList({"A.TXT", "b.txt", "Diary.txt", "vantrel.ini", "PTemplate.012", "Diary.003", "SMEMBERS.001"}));

    const QDateTime when(QDate(2005, 3, 7), QTime(12, 0));
    // The name is padded or cut to 27 characters and then followed by the date as
    // day-month-two-digit-year. "vantrel.ini" is 11 characters plus 16 spaces, and the long name
    // keeps only "a very long database file n".
    EXPECT_EQ(BackupListItem("vantrel.ini", when), "vantrel.ini                07-03-05");
    EXPECT_EQ(BackupListItem("a very long database file name.txt", when), "a very long database file n07-03-05");

    // The first removable disk: the first folder by name under the first
    // root that has one.
    QTemporaryDir media;
    QDir(media.path()).mkpath("empty");
    QDir(media.path()).mkpath("user/STICK B");
    QDir(media.path()).mkpath("user/KEY A");
    QFile(media.filePath("user/0 a file")).open(QIODevice::WriteOnly);
    // "missing" does not exist and "empty" holds no folder, so the search moves on to "user".
    // There "KEY A" sorts before "STICK B", and the plain file "0 a file", though first by name,
    // is not a folder.
    EXPECT_EQ(FirstFolderIn({media.filePath("missing"), media.filePath("empty"), media.filePath("user")}),
              media.filePath("user/KEY A"));
    // When no listed root exists, the result is an empty string rather than a path.
    EXPECT_EQ(FirstFolderIn({media.filePath("missing")}), "");
}

TEST(DataFiles, CopyReplacesThroughANewFileAndKeepsTheDate)
{
    QTemporaryDir from, to;
    QFile source(from.filePath("dbase1.txt"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("new\r\n");
    source.flush();
    const QDateTime when(QDate(2004, 2, 29), QTime(10, 30));
    // The time is set after the bytes are flushed and before closing, so no later write moves it.
    // The copy is expected to carry exactly this time.
    source.setFileTime(when, QFileDevice::FileModificationTime);
    source.close();
    QFile old(to.filePath("dbase1.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer file\r\n");
    old.close();

    const CopyOutcome outcome = CopyDataFiles(from.path(), to.path(), {"dbase1.txt"});
    EXPECT_TRUE(outcome.ok());
    QFile copied(to.filePath("dbase1.txt"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "new\r\n");
    EXPECT_EQ(QFileInfo(copied).lastModified(), when);

    // The list names dbase1.txt twice plus a file that does not exist. copied holds dbase1.txt
    // once, failed holds only gone.txt, and the single error message names it.
    const CopyOutcome missing = CopyDataFiles(from.path(), to.path(), {"dbase1.txt", "gone.txt", "dbase1.txt"});
    EXPECT_EQ(missing.copied, QStringList({"dbase1.txt"}));
    EXPECT_EQ(missing.failed, QStringList({"gone.txt"}));
    ASSERT_EQ(missing.errors.size(), 1);
    EXPECT_TRUE(missing.errors[0].contains("gone.txt")) << missing.errors[0].toStdString();
}

TEST_F(FileCommandsTest, CopyToDiskCountsEveryFileAndEmptiesTheLabel)
{
    // Four text data files plus vantrel.ini and a numbered SMembers file make six data files.
    // picture.jpg matches no pattern and stays behind.
    for (const char* name : {"dbase1.txt", "dbase2.txt", "Notes.txt", "ReVadirav.txt"})
        writeFile(name, QString(name) + "\r\n");
    writeFile("vantrel.ini", "settings\r\n");
    writeFile("SMembers.002", "club\r\n");
    writeFile("picture.jpg", "not a data file");
    PaintedTexts painted(&status_);
    chooseDisk();
    // Queues the OK for the one question box asked before the folder dialog. The check below finds
    // exactly one box was shown.
    answer(vbOK);
    CopyDataFilesToDisk(nullptr, &status_);

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxAt(0).title, "Copy to removable disk");
    EXPECT_EQ(boxAt(0).style, vbOKCancel + vbExclamation);
    EXPECT_EQ(captions_, QStringList({"Copy to removable disk"}));
    EXPECT_EQ(diskFiles(),
              QStringList({"Notes.txt", "ReVadirav.txt", "SMembers.002", "dbase1.txt", "dbase2.txt", "vantrel.ini"}));
    // The label is painted once per file with a running count, from 1 up to 6. It is emptied again
    // once the copy ends.
    EXPECT_EQ(painted.texts,
              QStringList({"\r\nCopied 1 files", "\r\nCopied 2 files", "\r\nCopied 3 files", "\r\nCopied 4 files",
                           "\r\nCopied 5 files", "\r\nCopied 6 files"}));
    EXPECT_EQ(status_.text(), "");

    // A disk without data files says so.
    QDir(disk_.path()).removeRecursively();
    QDir().mkpath(disk_.path());
    // Two OKs are queued: one for the question and one for the message that the disk holds no data
    // files.
    answer(vbOK);
    answer(vbOK);
    EXPECT_TRUE(CopyDataFilesFromDisk(nullptr, &status_).isEmpty());
    // The message gives the disk folder with native separators and keeps its trailing spaces, so
    // it is compared whole.
    EXPECT_EQ(lastBoxText(), "There are no data files in " + QDir::toNativeSeparators(disk_.path()) + ".    ");
}

TEST_F(FileCommandsTest, CancellingTheQuestionOrTheFolderCopiesNothing)
{
    writeFile("dbase1.txt", "x\r\n");
    status_.setText("before");
    // Cancelling the question ends the command before the dialog. The caption count of 2 below
    // comes from the next two calls only.
    answer(vbCancel); // the folder dialog is not even shown
    CopyDataFilesToDisk(nullptr, &status_);
    // The dialog now returns an empty path, which both copy commands treat as a cancel.
    chooseDisk(true);
    answer(vbOK);
    CopyDataFilesToDisk(nullptr, &status_);
    answer(vbOK);
    EXPECT_TRUE(CopyDataFilesFromDisk(nullptr, &status_).isEmpty());
    EXPECT_EQ(captions_.size(), 2);
    EXPECT_TRUE(diskFiles().isEmpty());
    // None of the three cancelled calls wrote to the label, so its earlier text survives.
    EXPECT_EQ(status_.text(), "before");
}

TEST_F(FileCommandsTest, AFailedCopyNamesTheFileTheReasonAndWhatWasNotCopied)
{
    // "c.txt" cannot be copied: a folder stands where its copy should go (as
    // with a full or write-protected disk), or it is a named pipe. The copy
    // stops there; the message names the file, why, and every file left.
    const struct {
        const char* how;
        bool pipe;
        QString reason;
    } cases[] = {
        {"a folder in the way", false, QDir::toNativeSeparators(disk_.filePath("c.txt")) + " could not be written: "},
        {"a named pipe", true,
         QDir::toNativeSeparators(path("c.txt")) + " could not be read: It is a named pipe, not a file."},
    };
    // Each pass starts from a.txt to d.txt in the program folder. The copy goes in name order, so
    // it reaches c.txt after two files.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        for (const char* name : {"a.txt", "b.txt", "d.txt"})
            writeFile(name, "x\r\n");
        if (c.pipe)
            ASSERT_TRUE(makePipe("c.txt"));
        else {
            writeFile("c.txt", "x\r\n");
            // A folder named c.txt on the disk blocks the copy's target. The expected reason ends
            // at the colon, so the system's wording after it is not checked.
            ASSERT_TRUE(QDir(disk_.path()).mkdir("c.txt"));
        }
        chooseDisk();
        answer(vbOK);
        answer(vbOK);
        CopyDataFilesToDisk(nullptr, &status_);
        const QString text = lastBoxText();
        EXPECT_TRUE(text.startsWith("  Removable disk error!  \r\n\r\n" + c.reason)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(".\r\n\r\nThese files were not copied:\r\nc.txt\r\nd.txt")) << text.toStdString();
        EXPECT_EQ(lastBox().title, "Error");
        EXPECT_EQ(lastBox().style, vbOKCancel + vbCritical);
        // After a failure the label keeps the count reached, "Copied 2 files", instead of being
        // emptied.
        EXPECT_EQ(status_.text(), "\r\nCopied 2 files");
        EXPECT_EQ(diskFiles(), QStringList({"a.txt", "b.txt"}));
        // Both folders are reset and c.txt is removed, because the next case makes c.txt again, as
        // a pipe or a file.
        QDir(disk_.path()).removeRecursively();
        QDir().mkpath(disk_.path());
        QFile::remove(path("c.txt"));
    }
}

TEST_F(FileCommandsTest, AWriteProtectedDiskGivesTheError)
{
    // Folder permissions do not stop the superuser, so the copy would succeed and the expected
    // error would never come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes to a write-protected folder";
    writeFile("a.txt", "x\r\n");
    // The owner keeps read and search rights but loses write, so no file can be made on the disk.
    QFile::setPermissions(disk_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    chooseDisk();
    answer(vbOK);
    answer(vbOK);
    CopyDataFilesToDisk(nullptr, &status_);
    // Write permission is given back before any check, so the temporary folder can still be
    // removed whatever the checks find.
    QFile::setPermissions(disk_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(lastBoxText().startsWith("  Removable disk error!  ")) << lastBoxText().toStdString();
    EXPECT_TRUE(diskFiles().isEmpty());
}

TEST_F(FileCommandsTest, CopyFromDiskReplacesTheProgramsFiles)
{
    writeFile("dbase1.txt", "old\r\n");
    writeFile("mine.txt", "kept\r\n");
    writeTo(disk_.path(), "dbase1.txt", "from disk\r\n");
    writeTo(disk_.path(), "vantrel.ini", "settings\r\n");
    writeTo(disk_.path(), "Diary.001", "diary\r\n");
    // The disk holds three data files and a picture. Only the data files are copied, and mine.txt,
    // which the disk lacks, stays as it was.
    writeTo(disk_.path(), "holiday.jpg", "picture");
    chooseDisk();
    answer(vbOK);
    const QStringList copied = CopyDataFilesFromDisk(nullptr, &status_);
    EXPECT_EQ(boxAt(0).title, "Copy from removable disk");
    EXPECT_EQ(copied, QStringList({"dbase1.txt", "vantrel.ini", "Diary.001"}));
    EXPECT_EQ(readFile("dbase1.txt"), "from disk\r\n");
    EXPECT_EQ(readFile("mine.txt"), "kept\r\n");
    EXPECT_TRUE(exists("Diary.001"));
    EXPECT_FALSE(exists("holiday.jpg"));
    EXPECT_EQ(status_.text(), "");
}

TEST_F(FileCommandsTest, DeleteSavedEntriesAsksFirst)
{
    // With no saved entries file, an error is shown and nothing is asked.
    answer(vbOK);
    AskToDeleteSavedEntries();
    EXPECT_EQ(boxAt(0).text, "No lottery entries saved!    ");
    EXPECT_EQ(boxAt(0).title, "Error!");
    EXPECT_EQ(boxAt(0).style, vbOKOnly + vbExclamation);

    writeFile("ReVadirav.txt", "05-Mar-2005,1,2,3,4,5,6,,,UK Lotto,Ann,dbase1.txt\r\n");
    // No keeps the file, and the next call's Yes deletes it.
    answer(vbNo);
    AskToDeleteSavedEntries();
    EXPECT_EQ(boxAt(1).text, " Are you sure you want to delete     \r\n all your saved lottery entries?    \r\n");
    EXPECT_EQ(boxAt(1).title, "Warning!");
    EXPECT_EQ(boxAt(1).style, vbYesNo + vbQuestion);
    EXPECT_TRUE(exists("ReVadirav.txt"));
    answer(vbYes);
    AskToDeleteSavedEntries();
    EXPECT_FALSE(exists("ReVadirav.txt"));
}

// A disk written where names are kept in upper case: each data file replaces
// the file of its name in any letters, or comes in under the name the program
// reads it by; a second file of one name in other letters is refused, naming
// the first.
TEST_F(FileCommandsTest, NamesInOtherLettersOnADiskComeInUnderTheProgramsNames)
{
    writeFile("vantrel.ini", "old\r\n");
    // The program folder already holds "Smembers.004" in its own letters. The disk's
    // "SMEMBERS.004" replaces it under that name, while other files take the program's spelling.
    // "MyList.TXT" has no program spelling and keeps its disk name.
    writeFile("Smembers.004", "old\r\n");
    const QStringList onDisk{"VANTREL.INI",  "NOTES.TXT", "DBASE1.TXT",    "REVADIRAV.TXT", "SMEMBERS.001",
                             "SMEMBERS.004", "DIARY.001", "PTEMPLATE.000", "MyList.TXT"};
    const QStringList asRead{"vantrel.ini",  "Notes.txt", "dbase1.txt",    "ReVadirav.txt", "SMembers.001",
                             "Smembers.004", "Diary.001", "PTemplate.000", "MyList.TXT"};
    for (const QString& name : onDisk)
        writeTo(disk_.path(), name, (name + "\r\n").toUtf8());
    chooseDisk();
    answer(vbOK);
    const QStringList copied = CopyDataFilesFromDisk(nullptr, &status_);
    // Compared as sets because only the names count here, not their order.
    EXPECT_EQ(QSet<QString>(copied.begin(), copied.end()), QSet<QString>(asRead.begin(), asRead.end()));
    QStringList held = QDir(path(".")).entryList(QDir::Files);
    // The program folder ends with exactly these names, so no upper-case twin was written beside a
    // replaced file.
    EXPECT_EQ(QSet<QString>(held.begin(), held.end()), QSet<QString>(asRead.begin(), asRead.end()));
    // Each file holds its disk name, which shows which disk file landed under which program name.
    for (qsizetype i = 0; i < onDisk.size(); ++i)
        EXPECT_EQ(readFile(asRead[i]), onDisk[i] + "\r\n");

    // A lower-case "vantrel.ini" now sits on the disk beside "VANTREL.INI". Two OKs are queued:
    // one for the question and one for the refusal message.
    writeTo(disk_.path(), "vantrel.ini", "lower\r\n");
    answer(vbOK);
    answer(vbOK);
    CopyDataFilesFromDisk(nullptr, &status_);
    EXPECT_TRUE(lastBoxText().contains(QDir::toNativeSeparators(disk_.filePath("vantrel.ini"))
                                       + " was not copied: VANTREL.INI, copied before it, has the same name in "
                                         "other letters."))
        << lastBoxText().toStdString();
    // The program's file still holds the upper-case disk file's text, so the refused file wrote
    // nothing.
    EXPECT_EQ(readFile("vantrel.ini"), "VANTREL.INI\r\n");
}

// A folder the player picks, and the backup folder, are not the program's: a
// link there is never followed. The copies take regular files only from them
// and replace a link there rather than write through it; the program folder's
// own links are followed, so a data file kept elsewhere stays so.
TEST_F(FileCommandsTest, ALinkInAFolderThatIsNotTheProgramsIsNeverFollowed)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("profile");
    const QString backup = path("Backup");
    // Each link points at one file outside both the program folder and the disk, so writing
    // through the link would change that file.
    const auto linkTo = [&outside](const QString& link) { ASSERT_TRUE(QFile::link(outside, link)); };
    const auto restoreAll = [this] {
        // One OK is queued for the message that names the refused link.
        answer(vbOK); // the link is named
        LoadedWindow<Backup> w;
        w.Command5_Click();
    };
    const struct {
        const char* how;
        std::function<void()> prepare;
        std::function<void()> copy;
        // copied is the path read after the copy and holds is the bytes expected there. refusal is
        // the path the message must name, or empty when no message is checked.
        QString copied; // where the copy lands, and what it holds there
        QByteArray holds;
        QString refusal; // the message's part naming a refused link, or empty
    } cases[] = {
        {"to a disk holding a link",
         [&] { linkTo(disk_.filePath("vantrel.ini")); },
         [&] {
             chooseDisk();
             answer(vbOK);
             // The link on the disk is replaced by a regular file holding the program's settings,
             // and the outside file keeps its text.
             CopyDataFilesToDisk(nullptr, &status_);
         },
         disk_.filePath("vantrel.ini"),
         "settings\r\n",
         {}},
        {"from a disk holding a link", [&] { linkTo(disk_.filePath("vantrel.ini")); },
         [&] {
             chooseDisk();
             answer(vbOK);
             // Two OKs are queued: one for the question and one for the message naming the disk's
             // link as not a file.
             answer(vbOK);
             CopyDataFilesFromDisk(nullptr, &status_);
         },
         path("vantrel.ini"), "settings\r\n", disk_.filePath("vantrel.ini")},
        {"back up into a link",
         [&] { linkTo(QDir(backup).filePath("vantrel.ini")); },
         [&] {
             LoadedWindow<Backup> w;
             // The backup folder's link is replaced by a regular copy rather than written through.
             w.Command4_Click();
         },
         QDir(backup).filePath("vantrel.ini"),
         "settings\r\n",
         {}},
        {"restore from a link", [&] { linkTo(QDir(backup).filePath("vantrel.ini")); }, restoreAll, path("vantrel.ini"),
         "settings\r\n", QDir(backup).filePath("vantrel.ini")},
        {"restore through the program folder's own link",
         [&] {
             // The program folder's own vantrel.ini becomes a link to the outside file. Restoring
             // writes through it, so the outside file gets "restored" and the link stays.
             QFile::remove(path("vantrel.ini"));
             linkTo(path("vantrel.ini"));
             writeTo(backup, "vantrel.ini", "restored\r\n");
         },
         [&] {
             LoadedWindow<Backup> w;
             w.Command5_Click();
         },
         outside,
         "restored\r\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QDir(backup).removeRecursively();
        QDir(disk_.path()).removeRecursively();
        QDir().mkpath(backup);
        QDir().mkpath(disk_.path());
        // The previous case may have left a link here. Removing it first keeps writeFile from
        // writing through that link into the outside file.
        QFile::remove(path("vantrel.ini"));
        writeFile("vantrel.ini", "settings\r\n");
        // The outside file is reset on every pass, because the last case writes into it.
        writeTo(elsewhere.path(), "profile", "the player's own\r\n");
        c.prepare();
        c.copy();
        if (!c.refusal.isEmpty()) {
            EXPECT_TRUE(lastBoxText().contains(QDir::toNativeSeparators(c.refusal)
                                               + " could not be read: It is a symbolic link, not a file"))
                << lastBoxText().toStdString();
        }
        QFile copied(c.copied);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll(), c.holds);
        // When the copy should land outside through the program's link, that link must still be a
        // link. Otherwise the target must be a regular file and the outside file unchanged.
        if (c.copied == outside) {
            EXPECT_TRUE(QFileInfo(path("vantrel.ini")).isSymLink());
        } else {
            EXPECT_FALSE(QFileInfo(c.copied).isSymLink());
            QFile untouched(outside);
            ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
            EXPECT_EQ(untouched.readAll(), "the player's own\r\n");
        }
    }
}
