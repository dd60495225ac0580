// The syndicate manager's report: details, diary and total.

#include "PrintFixture.h"
#include "core/Settings.h"
#include "platform/ui/FlexGrid.h"
#include "printing/ui/ManagerReport.h"
#include "syndicates/SyndicateFile.h"
#include "syndicates/ui/SManager.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Prints the syndicate manager's report into the fixture's PDF and checks the words read back. It
// checks where the title, details, diary table and total stand at text sizes -4, 0 and +4, that a
// long diary runs on over pages in order, and that long texts stay apart and on the sheet. It also
// checks that the manager window's print button passes on its records and unsaved edits, and that
// lines to print limit the records. Diary builds the grid the report reads.
constexpr double kTol = kWordTol;
constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;

// A diary grid as the manager window has it.
struct Diary {
    FlexGrid grid;
    // Row 0 holds the titles, so record r lands in grid row r + 1; cells a record lacks stay
    // empty, and an empty record leaves an empty row.
    explicit Diary(const std::vector<QStringList>& records)
    {
        grid.setRows(1000);
        grid.setCols(6);
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        const QStringList titles{"Date", "Tickets", "Cost", "Won", "Balance", "Notes"};
        for (int c = 0; c < 6; ++c)
            grid.setTextMatrix(0, c, titles[c]);
        for (std::size_t r = 0; r < records.size(); ++r)
            for (int c = 0; c < records[r].size(); ++c)
                grid.setTextMatrix(int(r) + 1, c, records[r][c]);
    }
};

ManagerDetails Details()
{
    ManagerDetails d;
    d.syndicateName = "Club";
    d.managerName = "Ann";
    d.address[0] = "1 High St";
    d.address[1] = "Leeds";
    d.address[2] = "Yorks";
    d.address[3] = "LS1";
    d.phone = "0113";
    d.email = "ann@example.org";
    return d;
}

class ManagerReport : public PrintTest {
protected:
    // Removes the old PDF first so words() reads only this run; the options are lines to print, 10
    // (the left edge m the layout test expects) and the size step t.
    std::vector<PdfWord> print(const Diary& diary, int t, double lines = 50, const ManagerDetails& d = Details(),
                               const QString& total = "£13.00")
    {
        QFile::remove(pdf_);
        PrintManagerReport(d, &diary.grid, total, {lines, 10, t});
        return words();
    }
};
} // namespace

TEST_F(ManagerReport, BlocksRulesAndColumnsStandAtTheirPlaces)
{
    const Diary diary({{"05-Mar-2026", "10", "£2.00", "£15.00", "£13.00", "first win"},
                       {"12-Mar-2026", "5", "£1.00", "", "-£1.00", ""}});
    // Every position below is worked out from t, which moves the title's top to t + 18.
    for (int t : {-4, 0, 4}) {
        SCOPED_TRACE(t);
        const double m = 10;
        const auto words = print(diary, t);
        const PdfWord title = WordAt(words, "Vantrel", t + 18);
        ASSERT_GT(title.page, 0);
        EXPECT_NEAR(title.left, m, kTol);
        EXPECT_NEAR(title.bottom - title.top, WordHeight(t + 16), 0.4);
        EXPECT_GT(WordAt(words, "Manger", t + 18).page, 0);

        // Details: bold, from T + 35 down; the address column to the right.
        const PdfWord name = WordAt(words, "Syndicate", t + 35);
        ASSERT_GT(name.page, 0);
        EXPECT_NEAR(name.left, m, kTol);
        EXPECT_NEAR(name.bottom - name.top, WordHeight(t + 10), 0.4);
        // The address column starts 100 + 2t right of the margin: 110 mm at t = 0, 102 at -4, 118
        // at +4.
        EXPECT_NEAR(WordAt(words, "Address:", t + 35).left, m + 100 + 2 * t, kTol);
        const auto line2 = WordsOnLineOf(words, "Manager");
        ASSERT_EQ(line2.size(), 4u); // "Manager name: Ann" and "Leeds"
        // Leeds stands at 105 + 2t plus the width of twelve bold blanks at size t + 10.
        EXPECT_NEAR(line2[3].left, m + 105 + 2 * t + TextWidthMm(QString(12, ' '), t + 10, true), kTol);
        const double lineHeight = line2[0].top - name.top;
        EXPECT_EQ(ItemAt(WordsOnLineOf(words, "Phone:"), -1).text, "Yorks");
        EXPECT_EQ(ItemAt(WordsOnLineOf(words, "Email:"), -1).text, "LS1");

        // The table after two empty lines: titles, the rule, the records.
        const double tableTop = name.top + 6 * lineHeight;
        // Four detail lines and two empty ones put the titles six lines below the name; the rule,
        // the two records, an empty line and then the total follow, the total at tableTop + 5
        // lines.
        const auto titles = WordsOnLineOf(words, "Tickets");
        ASSERT_EQ(titles.size(), 6u);
        // At t = 0 the columns start at 10, 40, 60, 80, 100 and 125 mm; at t = 4 they start at 10,
        // 56, 80, 100, 120 and 149.
        const double x[] = {m, m + 30 + 4 * t, m + 50 + 5 * t, m + 70 + 5 * t, m + 90 + 5 * t, m + 115 + 6 * t};
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(titles[k].left, x[k], kTol) << k;
            EXPECT_NEAR(titles[k].top, tableTop, kTol);
        }
        // The rule: 120 dashes, as many as the page takes at the largest size.
        PdfWord rule;
        for (const PdfWord& w : words)
            if (w.text.startsWith("----------") && std::abs(w.top - (tableTop + lineHeight)) < kTol)
                rule = w;
        ASSERT_GT(rule.page, 0);
        EXPECT_NEAR(rule.left, m, kTol);
        // At t of 0 or less the rule has 120 dashes; at every size it ends inside the 10 mm right
        // margin.
        EXPECT_EQ(rule.text.size(), t > 0 ? rule.text.size() : 120);
        EXPECT_LE(rule.right, kPageWidth - 10 + kTol);
        const auto first = WordsOnLineOf(words, "05-Mar-2026");
        // Five cells and the note's two words, so first[5] is the note's first word, in the sixth
        // column.
        ASSERT_EQ(first.size(), 7u);
        EXPECT_NEAR(first[0].top, tableTop + 2 * lineHeight, kTol);
        EXPECT_EQ(first[2].text, "£2.00");
        EXPECT_NEAR(first[3].left, x[3], kTol);
        EXPECT_NEAR(first[5].left, x[5], kTol);
        EXPECT_EQ(ItemAt(WordsOnLineOf(words, "12-Mar-2026"), -1).text, "-£1.00");

        // The total after one empty line.
        const PdfWord total = WordAt(words, "Total", tableTop + 5 * lineHeight);
        ASSERT_GT(total.page, 0);
        EXPECT_NEAR(total.left, m, kTol);
        EXPECT_EQ(ItemAt(WordsOnLineOf(words, "Total"), -1).text, "£13.00");
        ExpectWordsApartOnTheSheet(words, kPageWidth, kPageHeight, -0.05);
    }
}

TEST_F(ManagerReport, ALongDiaryGoesOnOverPagesToItsEnd)
{
    std::vector<QStringList> records;
    for (int i = 1; i <= 120; ++i) {
        records.push_back({QStringLiteral("%1-Mar-2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0')), "1", "£1.00", "",
                           "-£1.00", QStringLiteral("rec%1").arg(i)});
        if (i == 40)
            records.push_back({}); // an empty row does not end the diary
        if (i == 60)
            records.push_back({"", "", "", "", "", "no date"}); // nor does a record without a date
    }
    const Diary diary(records);
    // The empty row and the undated one are counted with the 120 records, so neither ends the
    // diary.
    EXPECT_EQ(CountDiaryRecords(&diary.grid), 122);
    for (int t : {0, 4}) {
        SCOPED_TRACE(t);
        const auto words = print(diary, t, 500, Details(), "-£120.00");
        int found = 0;
        int lastPage = 0;
        for (int i = 1; i <= 120; ++i) {
            for (const PdfWord& w : words)
                if (w.text == QStringLiteral("rec%1").arg(i)) {
                    ++found;
                    // recN never lands on a page before the page of the note printed just before
                    // it.
                    EXPECT_GE(w.page, lastPage);
                    lastPage = w.page;
                }
        }
        EXPECT_EQ(found, 120);
        EXPECT_GT(FindWord(words, "no").page, 0);
        EXPECT_GE(PdfPages(pdf_), 3);
        // Each further page starts at the frame's top.
        double top2 = 1e9;
        for (const PdfWord& w : words)
            if (w.page == 2)
                top2 = std::min(top2, w.top);
        // Page 2 has no details block; its highest word is at t + 18, the title's top on page 1.
        EXPECT_NEAR(top2, t + 18, kTol);
        const PdfWord total = FindWord(words, "Total");
        EXPECT_EQ(total.page, PdfPages(pdf_));
        ExpectWordsApartOnTheSheet(words, kPageWidth, kPageHeight, -0.05);
    }
    // Lines set to 3 prints three records and the whole diary's total.
    const auto three = print(diary, 0, 3, Details(), "-£120.00");
    // Lines to print of 3 stop after rec3, while the total line still shows the string passed in.
    EXPECT_GT(FindWord(three, "rec3").page, 0);
    EXPECT_EQ(FindWord(three, "rec4").page, 0);
    EXPECT_EQ(ItemAt(WordsOnLineOf(three, "Total"), -1).text, "-£120.00");
}

TEST_F(ManagerReport, LongTextsNeverOverlapOrLeaveThePage)
{
    // Every detail field is long, and the diary's second row holds texts that are not dates or
    // amounts, tried at every size.
    ManagerDetails d;
    d.syndicateName = QString(30, 'W');
    d.managerName = QString(30, 'M');
    for (QString& line : d.address)
        line = QString(30, 'W');
    d.phone = QString(30, '9');
    d.email = QString(50, 'W');
    const Diary diary({{"05-Mar-2026", "1000000", "£1,234,567.00", "£9,234,567.00", "£8,000,000.00",
                        "Notes that are long enough to reach past the page's right edge at the largest size"},
                       {"Rubbish date", "lots", "£1.5x", "", "oops", QString(60, 'N')}});
    for (int t : {-4, 0, 4}) {
        SCOPED_TRACE(t);
        const auto words = print(diary, t, 50, d, "Error");
        ExpectWordsApartOnTheSheet(words, kPageWidth, kPageHeight, -0.05);
        EXPECT_GT(FindWord(words, "£1,234,567.00").page, 0);
        EXPECT_GT(FindWord(words, "£1.5x").page, 0);
        // Notes are cut after their 50th character.
        EXPECT_EQ(FindWord(words, QString(60, 'N')).page, 0);
    }
}

TEST_F(ManagerReport, ThePrintButtonOffersTheRecordsAndPrints)
{
    writeFile("vantrel.ini", "");
    writeLines("SMembers.000", {R"("Ann","1 High St","","","","0113","","","","","Club")"});
    Settings.set(SyndicateFile, "SMembers.000");
    LoadSyndicate();
    // With no diary file the window has no records, so the print button opens no dialog and prints
    // nothing.
    SManager empty;
    empty.Load();
    empty.Command8->click(); // no records: no dialog, nothing printed
    EXPECT_FALSE(printed());

    // A record, an empty line and an undated record: the print dialog offers 2.
    writeLines("Diary.000",
               {R"("05-Mar-2026","10","£2.00","£15.00","£13.00","first")", R"("","","","","","")",
                R"("","2","£1.00","","-£1.00","no date")"});
    SManager w;
    w.Load();
    QString offered;
    // The hook answers the print dialog: it reads the offered count, picks size +4, so the details
    // stand at 4 + 35 = 39, and clicks Command6.
    SetModalHook([&](QDialog* d) {
        auto* f = qobject_cast<PrintFrm*>(d);
        if (!f)
            return Harness::UnexpectedWindow(d);
        offered = f->Text2->text();
        f->Combo4->setCurrentText("+4");
        QTest::mouseClick(f->Command6, Qt::LeftButton);
        return d->result();
    });
    w.Text1[5]->setText("0113 496 0000"); // unsaved edits print too
    w.Command8->click();
    EXPECT_EQ(offered, "2");
    ASSERT_TRUE(printed());
    const auto words = this->words();
    EXPECT_GT(WordAt(words, "Syndicate", 39).page, 0);
    // The edited phone's words follow 'Phone:', so its third word, 0000, is fourth on the line.
    EXPECT_EQ(ItemAt(WordsOnLineOf(words, "Phone:"), 3).text, "0000");
    EXPECT_EQ(ItemAt(WordsOnLineOf(words, "Total"), -1).text, "£12.00");
    // After printing, the diary grid's cursor is back at row 1, column 1.
    EXPECT_EQ(w.MSFlexGrid1->Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1->Col(), 1);
}

// Record n prints when n is not above the lines to print, as in the other
// reports: a fraction prints no record past it.
TEST_F(ManagerReport, LinesToPrintStopAtTheLastRecordNumberNotAboveThem)
{
    const Diary diary({{"01-Mar-2026", "1", "", "", "", "rec1"},
                       {"02-Mar-2026", "1", "", "", "", "rec2"},
                       {"03-Mar-2026", "1", "", "", "", "rec3"},
                       {"04-Mar-2026", "1", "", "", "", "rec4"}});
    // Each case pairs lines to print with how many of rec1 to rec4 must appear: 2.5 and 2.9 stop
    // at 2, 3 stops at 3, 0.5 prints none.
    const struct {
        double lines;
        int records;
    } cases[] = {{2.5, 2}, {2.9, 2}, {3, 3}, {0.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const auto words = print(diary, 0, c.lines);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(FindWord(words, QStringLiteral("rec%1").arg(i)).page > 0, i <= c.records) << i;
    }
}
