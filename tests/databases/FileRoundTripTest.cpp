// Every file a window rewrites, opened and saved without an edit, is written
// back as it was read, hostile but readable fields included.

#include "core/ChecklistFile.h"
#include "core/Settings.h"
#include "databases/DrawDatabase.h"
#include "databases/MyDraws.h"
#include "printing/PlaySlipTemplate.h"
#include "support/TestSupport.h"
#include "syndicates/Diary.h"
#include "syndicates/SyndicateFile.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {
// Joins with CR LF and ends the last line with one too, so each content matches files written with
// CR LF ends.
QString crLf(const QStringList& lines) { return lines.join("\r\n") + "\r\n"; }

QString membersFile()
{
    QStringList lines{R"("quote "inside" here","  ab","a, b",""x"","","","","Cash","","","Club")"};
    // Pads to kSyndicateFileRows rows of eleven empty quoted fields; only the first row carries
    // quotes, blanks, a comma and doubled quotes.
    while (lines.size() < kSyndicateFileRows)
        lines << R"("","","","","","","","","","","")";
    return crLf(lines);
}

QString templateFile()
{
    QStringList lines{"  My slip, \"A\"  ", " UK Lotto ", " 1 ",      "3,2",    "5,1",     "12,4",          "38.2,71.5",
                      "42.1,27.3",          "3.8,6.39",   "3.8,6.39", "28.1,0", "3.0,5.5", "38.205,71.50,,"};
    // 72 lines; the opening ones carry blanks, inner quotes and coordinates of uneven precision,
    // so a save that reformats text or numbers changes the bytes.
    while (lines.size() < 72)
        lines << ",,,";
    return crLf(lines);
}

QString settingsFile()
{
    QStringList lines{"  lead", "\"quoted\"", "a,b", "trail  ", "ab\"cd"};
    // 100 lines, the first five with leading or trailing blanks, quotes and a comma.
    while (lines.size() < 100)
        lines << "";
    return crLf(lines);
}
} // namespace

class FileRoundTrip : public ProgramFolderTest {};

TEST_F(FileRoundTrip, OpeningAndSavingWritesBackWhatWasRead)
{
    struct Case {
        QString file;
        QString content;
        // Loads the file and saves it again with no edit; each assertion inside stops that case.
        std::function<void(const QString&)> roundTrip;
    };
    const std::vector<Case> cases{
        {"SMembers.000", membersFile(),
         [](const QString& file) {
             Settings.set(SyndicateFile, file);
             LoadSyndicate();
             ASSERT_TRUE(SaveSyndicate());
         }},
        {"Diary.000",
         crLf({R"("12 Mar 05","2","£2.00","£0.00","-£2.00","quote "inside" here")",
               R"("13 Mar 05","  1","","","",""x" y, z")"}),
         [](const QString& file) { ASSERT_TRUE(WriteDiary(file, *ReadDiary(file))); }},
        {"SNotes.txt",
         crLf({" 1 ,  Buy, \"tickets\"", " 0 ,", " 0 , b", " 0 ,c", " 0 ,d", " 0 ,e", " 0 ,f", " 1 ,g"})
             + "first\r\n\"q\", b",
         [](const QString& file) {
             ASSERT_TRUE(WriteTextFile(file, ChecklistNotesText(ParseChecklistNotes(*ReadTextFile(file), {}))));
         }},
        {"ReVadirav.txt",
         crLf({"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,\"  ab\",dbase100.txt",
               "05 Mar 05,1,2,3,4,5,6,,,UK Lotto,ab\"cd,dbase100.txt",
               "05-Mar-2005,1,2,3,4,5,6,,,\"Lotto, UK\",  Bob ,dbase100.txt", "not, an, entry"}),
         [](const QString& file) {
             // The table must also keep "not, an, entry", which is no entry, for the save to
             // match.
             auto table = ReadMyDraws(file);
             ASSERT_TRUE(table && SaveMyDrawsFile(*table));
         }},
        {"PTemplate.000", templateFile(),
         [](const QString& file) {
             const PlaySlipRead read = ReadPlaySlipTemplate(file);
             ASSERT_TRUE(read.slip) << read.error.toStdString();
             ASSERT_TRUE(WritePlaySlipTemplate(file, *read.slip));
         }},
        {"vantrel.ini", settingsFile(),
         [](const QString&) {
             // The lambda ignores the file name and works through LoadSettings and SaveSettings.
             LoadSettings();
             ASSERT_TRUE(SaveSettings());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        writeFile(c.file, c.content);
        c.roundTrip(c.file);
        // Compares the whole text after the round trip with what was written before it.
        EXPECT_EQ(readFile(c.file), c.content);
    }
}

// A data file kept elsewhere through a symbolic link in the program folder is
// saved into the file the link names, and the link stays a link.
TEST_F(FileRoundTrip, ASaveThroughALinkWritesTheLinkedFile)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    SavedEntry entry = ParseSavedEntry("05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Zoe,dbase1.txt");
    // With the line cleared, the check below looks for the entry's fields in the saved file.
    entry.line.clear();
    const struct {
        QString file;
        QString content;
        std::function<bool()> save;
        QString saved; // what the saved file holds after it
    } cases[] = {
        {"dbase1.txt", crLf(DatabaseLines("UK Lotto", "6,49,0,0,1", {"12-Mar-2005,1,2,3,4,5,6,0,7"})),
         [] {
             // 19 Mar is newer than the only draw, 12 Mar.
             return InsertDrawByDate("dbase1.txt", "19-Mar-2005,8,9,10,11,12,13,0,14", QDate(2005, 3, 19))
                 == RewriteResult::Done;
         },
         "19-Mar-2005,8,9,10,11,12,13,0,14"},
        {kSavedEntriesFile, crLf({"05 Mar 05,7,8,9,10,11,12,,,UK Lotto,Ann,dbase1.txt"}),
         [&entry] { return AppendSavedEntries({entry}); }, "UK Lotto,Zoe,dbase1.txt"},
        {kSettingsFile, settingsFile(),
         [] {
             LoadSettings();
             Settings.set(PlayerName, "Zoe");
             return SaveSettings();
         },
         "\r\nZoe\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString target = QDir(elsewhere.path()).filePath(c.file);
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content.toUtf8());
        }
        // The program-folder name becomes a link to the file written in the other directory.
        ASSERT_TRUE(QFile::link(target, path(c.file)));
        ASSERT_TRUE(c.save());
        // The save must not replace the link with a plain file, and the link must still point at
        // the same target.
        EXPECT_TRUE(QFileInfo(path(c.file)).isSymLink());
        EXPECT_EQ(QFileInfo(path(c.file)).symLinkTarget(), target);
        QFile linked(target);
        ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
        EXPECT_TRUE(linked.readAll().contains(c.saved.toUtf8())) << c.saved.toStdString();
    }
}
