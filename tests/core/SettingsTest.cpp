/*
 * Tests how the settings file, one item a line, is read and written: the defaults a first start
 * writes, partial files, text kept after the last item, the change count and load hook, and files
 * whose line ends are LF alone or doubled. Each test runs in a ProgramFolderTest folder and goes
 * through LoadSettings, SaveSettings and the Settings object, checking the bytes on disk with the
 * fixture's read and write helpers.
 */
#include "core/ChecklistFile.h"
#include "core/Settings.h"
#include "support/TestSupport.h"

using SettingsFile = ProgramFolderTest;

TEST_F(SettingsFile, FirstStartWritesTheDefaultsByteForByte)
{
    LoadSettings();
    const QByteArray bytes = readBytes("vantrel.ini");
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at LF gives one piece more than there are line ends, so 100 ended lines give 101
    // pieces, the last one empty.
    ASSERT_EQ(lines.size(), 101); // 100 lines, each ended by CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    // Lines are numbered from 1 as in the file; chopped(1) drops the CR that the split at LF
    // leaves on each line.
    auto line = [&](int k) { return QString::fromUtf8(lines[k - 1].chopped(1)); };
    EXPECT_EQ(line(1), "&H000000");
    EXPECT_EQ(line(3), "&H800000");
    EXPECT_EQ(line(4), "&H000080");
    EXPECT_EQ(line(5), "&H8000000F");
    EXPECT_EQ(line(10), "1 Skinning/colours");
    EXPECT_EQ(line(13), "1 History  filter");
    EXPECT_EQ(line(14), "3 Long Run filter");
    EXPECT_EQ(line(15), "01/01/1970");
    EXPECT_EQ(line(16), "");
    EXPECT_EQ(line(19), "0");
    EXPECT_EQ(line(20), "Vantrel");
    EXPECT_EQ(line(24), "US Mega Millions");
    EXPECT_EQ(line(25), "");
    EXPECT_EQ(line(44), "UK Lotto Hot Picks");
    // Some default addresses are built on others: item 50 begins with item 31, item 68 with item
    // 34, and item 69 with item 33 followed by /powerball/.
    EXPECT_TRUE(line(50).startsWith(line(31)));
    EXPECT_TRUE(line(50).endsWith("/player/files/Lotto.csv"));
    EXPECT_TRUE(line(54).endsWith("/player/files/HotPicks.csv"));
    EXPECT_TRUE(line(68).startsWith(line(34)));
    EXPECT_TRUE(line(69).startsWith(line(33) + "/powerball/"));
    EXPECT_TRUE(line(71).endsWith("/Games/FantasyFive/WinningNumbers/DownloadNumbers.htm"));
    EXPECT_EQ(line(72), "");
    for (int k : {30, 31, 32, 33, 34, 63, 67, 70})
        EXPECT_TRUE(line(k).startsWith("http://")) << k;
    EXPECT_EQ(Settings[SkinFlags], "1 Skinning/colours");
}

TEST_F(SettingsFile, ShortFilesFillWhatTheyHave)
{
    QStringList twenty;
    for (int k = 1; k <= 20; ++k)
        twenty << QString("item %1").arg(k);
    writeLines("vantrel.ini", twenty);
    Settings.set(UKDownloadURL, "kept in memory");
    LoadSettings();
    // The twenty lines fill items 1 to 20, LinkCaption being the twentieth; items past them keep
    // what memory held, so the address set just before survives, and LinkCaption + 1, not set
    // here, reads empty.
    EXPECT_EQ(Settings[LinkCaption], "item 20");
    EXPECT_EQ(Settings[LinkCaption + 1], "");
    EXPECT_EQ(Settings[UKDownloadURL], "kept in memory");
}

TEST_F(SettingsFile, WhatFollowsTheHundredthLineIsWrittenBackAsRead)
{
    // Each case writes 100 items, then a tail; after a load and a save, the file must hold the
    // items ended by CR LF, followed by the tail byte for byte.
    const QString items = QString("item\r\n").repeated(kSettingsCount);
    struct Case {
        const char* what;
        QString head; // the 100 items, as the file ends them
        QString tail; // what follows
    };
    // The third case ends its items with LF alone, yet the save writes them with CR LF; its tail
    // begins with a CR LF, holds 300000 characters, a bare LF and a bare CR, and has no final line
    // end.
    const Case cases[] = {
        {"one more line", items, "line 101\r\n"},
        {"no more", items, ""},
        {"items ended by LF, a long tail of mixed line ends without a last one", QString("item\n").repeated(100),
         "\r\n" + QString(300000, 'x') + "\nLF\rCR\r\n\r\nlast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(kSettingsFile, (c.head + c.tail).toUtf8());
        LoadSettings();
        EXPECT_EQ(Settings[LinkCaption + 9], "item");
        ASSERT_TRUE(SaveSettings());
        EXPECT_TRUE(readBytes(kSettingsFile) == (items + c.tail).toUtf8());
    }
    // A shorter file read after it has nothing to write back.
    writeLines(kSettingsFile, {"short"});
    LoadSettings();
    ASSERT_TRUE(SaveSettings());
    // The last tail held three CR LF pairs, so a count of 103 here would mean it was carried over;
    // only the 100 item ends may be counted.
    EXPECT_EQ(readBytes(kSettingsFile).count("\r\n"), kSettingsCount);
}

TEST_F(SettingsFile, SavedItemsSurviveAReloadAndTheHookRuns)
{
    LoadSettings();
    // Every change moves the change count; setting the same text does not.
    const auto before = Settings.generation();
    Settings.set(PlayerName, "Jo, the player");
    const auto changed = Settings.generation();
    EXPECT_NE(changed, before);
    Settings.set(PlayerName, "Jo, the player");
    EXPECT_EQ(Settings.generation(), changed);
    Settings.set(BirthDate, "05-Mar-1999");
    ASSERT_TRUE(SaveSettings());
    // ResetSettings clears memory, so the checks below can pass only through what the reload reads
    // from disk.
    ResetSettings();
    int runs = 0;
    // The hook is removed after the load so that later loads do not run it.
    SetSettingsLoadedHook([&] { ++runs; });
    LoadSettings();
    SetSettingsLoadedHook({});
    EXPECT_EQ(runs, 1);
    // A reload moves the change count too, even when it ends with the same texts.
    EXPECT_NE(Settings.generation(), changed);
    // The comma in the name survives, as each item is a whole line.
    EXPECT_EQ(Settings[PlayerName], "Jo, the player");
    EXPECT_EQ(Settings[BirthDate], "05-Mar-1999");
}

TEST_F(SettingsFile, ALinuxEditedFileLoads)
{
    writeFile("vantrel.ini", "&H000000\n&H111111\n");
    LoadSettings();
    // BodyTextColour is the second item; an LF alone ends a line.
    EXPECT_EQ(Settings[BodyTextColour], "&H111111");
}

// Line ends doubled by a conversion end one item each in the files of one item
// a line (the settings, the checklist and notes), so no item shifts, and the
// next save writes them with CR LF.
TEST_F(SettingsFile, DoubledLineEndsEndOneItemEach)
{
    QStringList items;
    for (int k = 1; k <= kSettingsCount; ++k)
        items << QString("item %1").arg(k);
    // One item gets a distinct text, so a shift by one line would show at SyndicateFile.
    items[SyndicateFile - 1] = "SMembers.000";
    const QStringList checklist = {" 0 ,Analyse lottery draws",
                                   " 1 ,Generate, then filter",
                                   " 0 ,",
                                   " 0 ,Buy",
                                   " 1 ,Check results",
                                   " 0 ,Collect",
                                   " 1 ,Seven",
                                   " 0 ,Eight"};
    const QStringList notes = {"First notes line", "", "Third, after an empty one"};
    // The three ends are CR CR LF, CR CR CR LF and LF CR; the trace names each one in hex.
    for (const char* end : {"\r\r\n", "\r\r\r\n", "\n\r"}) {
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        writeFile("vantrel.ini", items.join(end) + end);
        // Reset first, so no value from the previous pass can satisfy the checks.
        ResetSettings();
        ASSERT_TRUE(LoadSettings());
        EXPECT_EQ(Settings[SyndicateFile], "SMembers.000");
        // The last item is checked too, so no item was lost at the end.
        EXPECT_EQ(Settings[SettingsItem(kSettingsCount)], items.last());
        ASSERT_TRUE(SaveSettings());
        EXPECT_EQ(readFile("vantrel.ini"), items.join("\r\n") + "\r\n");

        // The checklist holds a comma inside an entry's text and an entry with empty text, and the
        // notes hold an empty line that must stay a line of its own; the rebuilt text is joined by
        // CR LF, with no final one.
        const ChecklistNotes read = ParseChecklistNotes((checklist + notes).join(end), {});
        EXPECT_EQ(ChecklistNotesText(read), (checklist + notes).join("\r\n"));
    }
}
