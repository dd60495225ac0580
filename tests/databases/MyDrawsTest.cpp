/*
 * Tests the saved-entries table: stable sorting by date, name or lottery, removing entries a full
 * day old at a given time, and loading and saving the saved-entries file. The checks show 499 rows
 * parsed as entries, while lines beyond them and unreadable lines are held as raw bytes and
 * written back after those rows. Entry builds one line with fixed numbers and parses it, and
 * Column pulls one field from every row so a whole order can be compared at once.
 */
#include "databases/MyDraws.h"
#include "support/TestSupport.h"

#include <QFile>

namespace {
// The line's fields are date (0), six numbers (1 to 6), two empty fields (7, 8), lottery (9), name
// (10) and file (11), which is why the tests read columns 0, 9 and 10.
SavedEntry Entry(const QString& date, const QString& lottery = "UK Lotto", const QString& name = QString())
{
    return ParseSavedEntry(date + ",1,2,3,4,5,6,,," + lottery + "," + name + ",dbase100.txt");
}

// Reads field column of each row through EntryField, in row order, so an order check is one list
// comparison.
QStringList Column(const QList<SavedEntry>& rows, int column)
{
    QStringList out;
    for (const SavedEntry& e : rows)
        out << EntryField(e, column);
    return out;
}
} // namespace

TEST(MyDrawsSortTest, SortsAreStableAndDatesGoNewestFirstInEitherForm)
{
    QList<SavedEntry> rows{Entry("01-Mar-2005", "A", "first"), Entry("not a date", "B"), Entry("05 Mar 05", "C"),
                           Entry("01 Mar 05", "D", "second"), Entry("12-Mar-2005", "E")};
    // Expected E (12 Mar), C (5 Mar), then A and D, both 1 Mar in different date forms, kept in
    // input order, and the unreadable date B last.
    SortMyDraws(rows, MyDrawsOrder::ByDate);
    EXPECT_EQ(Column(rows, 9), QStringList({"E", "C", "A", "D", "B"}));

    QList<SavedEntry> names{Entry("01 Mar 05", "L1", "bob"), Entry("01 Mar 05", "L2", "Alice"),
                            Entry("01 Mar 05", "L3", ""), Entry("01 Mar 05", "L4", "BOB")};
    // Plain case-sensitive ordering would put BOB before bob; the expected list shows case is
    // ignored and ties keep input order, with the empty name first.
    SortMyDraws(names, MyDrawsOrder::ByName);
    EXPECT_EQ(Column(names, 10), QStringList({"", "Alice", "bob", "BOB"}));
    // The lottery names are distinct and already ascending, so sorting by lottery gives L1 to L4
    // back in order.
    SortMyDraws(names, MyDrawsOrder::ByLottery);
    EXPECT_EQ(Column(names, 9), QStringList({"L1", "L2", "L3", "L4"}));
}

TEST(MyDrawsOutOfDateTest, AtNoonYesterdayGoesAndTodayStays)
{
    QList<SavedEntry> rows{Entry("07 Mar 05"), Entry("08-Mar-2005"), Entry("someday"), Entry("06 Mar 05"),
                           Entry("09 Mar 05")};
    // At noon on 8 Mar, 6 and 7 Mar are each at least a full day old and go (2 removed); the
    // unreadable date "someday" stays, and so do 8 and 9 Mar.
    EXPECT_EQ(RemoveOutOfDate(rows, QDateTime(QDate(2005, 3, 8), QTime(12, 0))), 2);
    EXPECT_EQ(Column(rows, 0), QStringList({"08-Mar-2005", "someday", "09 Mar 05"}));
    // At exactly midnight yesterday's entry is not yet a full day old.
    QList<SavedEntry> midnight{Entry("07 Mar 05")};
    EXPECT_EQ(RemoveOutOfDate(midnight, QDateTime(QDate(2005, 3, 8), QTime(0, 0))), 0);
}

class MyDrawsFileTest : public ProgramFolderTest {};

TEST_F(MyDrawsFileTest, EveryLineSurvivesALoadAndSave)
{
    QStringList lines;
    // 600 readable entries, plus a four-field line after P10 and a thirteen-field line after P20,
    // so 602 lines in all.
    for (int i = 1; i <= 600; ++i) {
        lines << QStringLiteral("05 Mar 05,%1,2,3,4,5,6,,,UK Lotto,P%1,dbase100.txt").arg(i);
        if (i == 10)
            lines << "05 Mar 05,1,2,3"; // short line
        if (i == 20)
            lines << "05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ann, Bob,dbase100.txt"; // thirteen fields
    }
    writeLines(kSavedEntriesFile, lines);

    MyDrawsTable table = LoadMyDrawsFile();
    // 499 rows shown; kept holds 103 lines: entries P500 to P600 (101) plus the two unreadable
    // lines.
    ASSERT_EQ(table.rows.size(), 499);
    EXPECT_EQ(table.kept.size(), 103);
    EXPECT_EQ(EntryField(table.rows[10], 10), "P11"); // the short line shifted nothing
    EXPECT_EQ(EntryField(table.rows[498], 10), "P499");

    ASSERT_TRUE(SaveMyDrawsFile(table));
    const QStringList after = QString::fromUtf8(readBytes(kSavedEntriesFile)).split("\r\n", Qt::SkipEmptyParts);
    // Nothing is lost on save: 600 entries plus 2 unreadable lines.
    EXPECT_EQ(after.size(), 602);
    QStringList expected = lines;
    expected.removeAll("05 Mar 05,1,2,3");
    expected.removeAll("05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ann, Bob,dbase100.txt");
    expected << "05 Mar 05,1,2,3"
             << "05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ann, Bob,dbase100.txt";
    // The unreadable lines come after the shown entries, before the entries beyond 499.
    EXPECT_EQ(after.mid(0, 499), expected.mid(0, 499));
    // In expected, the two unreadable lines sit at indexes 600 and 601, so this slice names them
    // directly.
    EXPECT_EQ(after.mid(499, 2), expected.mid(600, 2));
    EXPECT_EQ(after.mid(501), expected.mid(499, 101));

    // Saving a table with no rows and nothing kept removes the file rather than writing an empty
    // one.
    table.rows.clear();
    table.kept.clear();
    ASSERT_TRUE(SaveMyDrawsFile(table));
    EXPECT_FALSE(exists(kSavedEntriesFile));
}

TEST_F(MyDrawsFileTest, LinesBeyondTheShownOnesAreCountedAndKeptAsTheyStand)
{
    // Beyond the 499 shown, lines of every kind: plain, quoted, not ASCII,
    // blank in several ways, short, long, and with each kind of line end.
    QByteArray bytes;
    // These 499 lines fill the shown rows exactly, so every line in beyond lands in kept or is
    // dropped.
    for (int i = 1; i <= 499; ++i)
        bytes += QByteArray("05 Mar 05,1,2,3,4,5,6,,,UK Lotto,P") + QByteArray::number(i) + ",dbase100.txt\r\n";
    // Five lines are marked unreadable, yet the check expects 4: the non-ASCII blank is dropped
    // like a blank line and is not counted.
    const QList<std::pair<QByteArray, bool>> beyond{
        // line, readable
        {"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ann,dbase100.txt", true},
        {"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,\"Ann, Bob\",dbase100.txt", true},
        {"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,\"Ann, Bob,dbase100.txt", false},
        {"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ren\xC3\xA9,dbase100.txt", true},
        {"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ren\xE9,Bob,dbase100.txt", false},
        {"05 Mar 05,1,2,3", false},
        {"05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Ann,Bob,dbase100.txt", false},
        {"\xC2\xA0", false}, // a blank that is not ASCII
    };
    const char* const ends[] = {"\r\n", "\n", "\r"};
    int e = 0;
    const QByteArray shown = bytes;
    for (const auto& [line, readable] : beyond) {
        // e advances twice per pass, so the line ends rotate through CR LF, LF and CR across both
        // the line and the blank " \t" line after it.
        bytes += line + ends[e++ % 3];
        bytes += QByteArray(" \t") + ends[e++ % 3];
    }
    // With no line end, this line still has to be read and kept.
    const QByteArray last = "05 Mar 05,1,2,3,4,5,6,,,UK Lotto,Last,dbase100.txt"; // no line end
    bytes += last;
    writeBytes(kSavedEntriesFile, bytes);

    auto table = ReadMyDraws();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows.size(), 499);
    QByteArray kept;
    for (const auto& [line, readable] : beyond)
        if (line != "\xC2\xA0")
            kept += line + "\r\n";
    kept += last + "\r\n";
    EXPECT_EQ(table->kept.bytes(), kept);
    EXPECT_EQ(table->unreadable, 4);
    // Saved, they follow the shown entries as they were read, each ended by CR LF.
    ASSERT_TRUE(SaveMyDrawsFile(*table));
    EXPECT_EQ(readBytes(kSavedEntriesFile), shown + kept);
}

TEST_F(MyDrawsFileTest, LinesAcrossTheReadersPiecesReadAsTheyStand)
{
    // Over a megabyte of lines with each kind of line end, one of them ending
    // with its first line-end byte as the first megabyte's last byte (a CR LF
    // among LF lines as well).
    const auto line = [](int i, int pad) {
        // pad adds x characters to the name field so one line's length can be set to the byte.
        return "05 Mar 05,1,2,3,4,5,6,,,UK Lotto,P" + QByteArray(pad, 'x') + QByteArray::number(i) + ",dbase100.txt";
    };
    // Each pair is the end used on ordinary lines and the end used on the line cut at the megabyte
    // boundary.
    const std::pair<QByteArray, QByteArray> cases[] = {{"\r\n", "\r\n"}, {"\r", "\r"}, {"\n", "\n"}, {"\n", "\r\n"}};
    for (const auto& [end, cutEnd] : cases) {
        SCOPED_TRACE(end.toHex().toStdString() + " " + cutEnd.toHex().toStdString());
        QByteArray bytes, kept;
        const auto add = [&](int i, int pad, const QByteArray& lineEnd) {
            bytes += line(i, pad) + lineEnd;
            if (i >= 499)
                kept += line(i, pad) + "\r\n";
        };
        int i = 0;
        for (; bytes.size() < (1 << 20) - 200; ++i)
            add(i, 0, end);
        // The padded line runs from the current size to byte (1<<20)-2, so its first line-end byte
        // is byte (1<<20)-1; with a CR LF end its LF lands in the next megabyte.
        add(i, int((1 << 20) - 1 - bytes.size() - line(i, 0).size()), cutEnd);
        for (const int last = i + 1000; ++i < last;)
            add(i, 0, end);
        writeBytes(kSavedEntriesFile, bytes);

        const auto table = ReadMyDraws();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows.size(), 499);
        EXPECT_EQ(table->kept.bytes(), kept);
        // Nothing here is unreadable, so a line split across the two megabytes and read as two
        // would show up as a wrong kept text or a nonzero count.
        EXPECT_EQ(table->unreadable, 0);
    }
}
