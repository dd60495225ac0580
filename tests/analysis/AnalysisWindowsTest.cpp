// The analysis windows driven as the player drives them, on the twelve
// hand-worked draws of AnalysisData.h, an empty database, no database and a
// database that cannot be read.

#include "AnalysisData.h"
#include "analysis/ui/AAverages.h"
#include "analysis/ui/ACommonNumbers.h"
#include "analysis/ui/ANumberStats.h"
#include "analysis/ui/AOddEven.h"
#include "analysis/ui/ARange.h"
#include "analysis/ui/ASums.h"
#include "app/WindowCatalog.h"
#include "core/OpenLottery.h"
#include "databases/DatabaseLoader.h"
#include "core/Settings.h"
#include "core/ui/Skinning.h"
#include "platform/ui/Chart.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Printer.h"

#include <QApplication>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Fixture for every test below: before each test it writes three databases into the program
// folder. The tests pick them by List1 row: 0 for dbase1, 1 for dbase2, 2 for dbase3, and 3 for a
// dbase4 that a test writes itself.
class AnalysisWindows : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // In the definition, the fourth field is the powerball range and the fifth the bonus flag.
        // So "6,49,0,0,1" is six numbers from 49 with a bonus ball, drawn as the twelve draws of
        // kTwelveDraws.
        writeLines("dbase1.txt", DatabaseLines("Twelve draws", "6,49,0,0,1", DrawLinesOf(kTwelveDraws)));
        // A database with a definition but no draw lines, for the windows' zero and no-draws
        // cases.
        writeLines("dbase2.txt", DatabaseLines("No draws yet", "6,49,0,0,1", {}));
        // Five numbers from 39 and a powerball from 14. The powerballs 14, 14 and 2 give a highest
        // count of 2, which the cold checks of CommonNumbersHotAndCold rely on.
        writeLines(
            "dbase3.txt",
            DatabaseLines("Five and a powerball", "5,39,0,14,0",
                          DrawLinesOf({{{1, 2, 3, 4, 5}, 14}, {{30, 31, 32, 33, 39}, 14}, {{6, 8, 9, 10, 11}, 2}})));
    }
    // Reads a label by its object name, for the labels the window offers no member for.
    static QString text(const QDialog& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
    // Chart rows are numbered from 1, so this collects rows 1 to rowCount in order.
    static QStringList labels(const Chart* chart)
    {
        QStringList all;
        for (int r = 1; r <= chart->rowCount(); ++r)
            all << chart->rowLabel(r);
        return all;
    }
};

} // namespace

TEST_F(AnalysisWindows, CommonNumbersHotAndCold)
{
    ACommonNumbers w;
    // Load lists the lotteries and shows row 0, the twelve draws, in the hot view.
    w.Load();
    EXPECT_EQ(w.windowTitle(), "Most Common Numbers");
    EXPECT_EQ(w.List1->currentRow(), 0);
    // Ties go to the lower number: 7, 14 and 24 were drawn four times, 3, 19 and 49 three times,
    // then the lowest numbers drawn twice.
    EXPECT_EQ(w.Label3->text(), "7, 14, 24, 3, 19, 49, 1, 2, 12, 22");
    EXPECT_EQ(w.MSChart1->rowCount(), 49);
    // Rows are indexed by the ball number itself, so row 7 holds the count of 7.
    EXPECT_EQ(w.MSChart1->value(7, 1), 4);
    EXPECT_EQ(w.MSChart1->title(), "Number frequency");
    EXPECT_EQ(w.MSChart1->seriesBrushStyle(1), Chart::BrushPattern);
    EXPECT_EQ(w.MSChart1->seriesPatternColour(1), QColor(255, 0, 0));
    EXPECT_EQ(w.MSChart1->seriesFillColour(1), QColor(128, 0, 0));
    // A bonus ball: both charts, the bonus counts below.
    EXPECT_FALSE(w.MSChart2->isHidden());
    // With a second chart shown the main chart is 4155 twips high, against 7000 when it stands
    // alone.
    EXPECT_EQ(w.MSChart1->heightTwips(), 4155);
    EXPECT_EQ(w.MSChart2->title(), " Bonus frequency (hot nums) ");
    // The bonus ball was 10 in three of the twelve draws.
    EXPECT_EQ(w.MSChart2->value(10, 1), 3);

    // Option1[1] is the cold view: the click retitles the window and recolours the heading and
    // list labels as well as the chart.
    w.Option1[1]->click();
    EXPECT_EQ(w.windowTitle(), "Cold numbers");
    EXPECT_EQ(w.Heading->text(), "Cold numbers");
    EXPECT_EQ(w.Label2->text(), "Cold numbers");
    EXPECT_EQ(w.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(w.MSChart1->title(), " Least common (cold) numbers ");
    EXPECT_TRUE(w.Label5->text().startsWith("These charts show which numbers appear the least often."));
    EXPECT_EQ(w.Label3->text(), "13, 23, 4, 5, 6, 8, 9, 10, 11, 15");
    // A cold bar is the highest count (4) minus the number's count, so 7, drawn four times, drops
    // to 0.
    EXPECT_EQ(w.MSChart1->value(7, 1), 0);
    EXPECT_EQ(w.MSChart1->seriesPatternColour(1), QColor(0, 0, 255));
    EXPECT_EQ(w.MSChart2->title(), " Bonus frequency (cold nums) ");

    // A powerball lottery: its own range in the second chart.
    w.List1->setCurrentRow(2);
    // The cold view stays chosen across the change of lottery. The highest powerball count is 2,
    // so 14 (drawn twice) gives 0 and 1 (never drawn) gives 2.
    EXPECT_EQ(w.MSChart2->title(), " Powerball frequency (cold nums) ");
    EXPECT_EQ(w.MSChart2->rowCount(), 14);
    EXPECT_EQ(w.MSChart2->value(14, 1), 0); // the hottest
    EXPECT_EQ(w.MSChart2->value(1, 1), 2);

    // In the powerball lottery, every number shown was drawn once, so the hot list is simply
    // ascending and 7, never drawn, is left out.
    w.Option1[0]->click();
    EXPECT_EQ(w.windowTitle(), "Hot numbers");
    EXPECT_EQ(w.Label2->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_EQ(w.MSChart1->title(), " Most common (hot) numbers ");
    EXPECT_EQ(w.Label3->text(), "1, 2, 3, 4, 5, 6, 8, 9, 10, 11");

    // No extra ball: the main chart alone, taller.
    writeLines("dbase4.txt", DatabaseLines("Plain", "6,49,0,0,0", DrawLinesOf(kTwelveDraws)));
    // This window is loaded after dbase4 exists, so it lists four lotteries and row 3 is the plain
    // one.
    ACommonNumbers plain;
    plain.Load();
    plain.List1->setCurrentRow(3);
    EXPECT_TRUE(plain.MSChart2->isHidden());
    EXPECT_EQ(plain.MSChart1->heightTwips(), 7000);
}

TEST_F(AnalysisWindows, TheColdMenuItemOpensTheColdView)
{
    // Registration lets OpenWindow and HasWindow find the analysis windows by menu item.
    RegisterAllWindows();
    QString title, list;
    // The hook stands in for the modal run. It records what the window shows, and Rejected lets
    // OpenWindow return at once.
    SetModalHook([&](QDialog* dialog) {
        auto* w = qobject_cast<ACommonNumbers*>(dialog);
        if (w) {
            title = w->windowTitle();
            list = w->Label3->text();
        }
        return int(QDialog::Rejected);
    });
    // The cold menu item opens the common-numbers window already switched to the cold view.
    EXPECT_TRUE(OpenWindow(MenuItem::AnalyseColdNums, nullptr));
    EXPECT_EQ(title, "Cold numbers");
    EXPECT_EQ(list, "13, 23, 4, 5, 6, 8, 9, 10, 11, 15");
    EXPECT_TRUE(OpenWindow(MenuItem::AnalysisCommon, nullptr));
    // The hot view opened from the menu keeps the Load title, not the "Hot numbers" title a click
    // on Option1[0] gives.
    EXPECT_EQ(title, "Most Common Numbers");
    // These items are only checked to be registered; none of them is opened.
    for (MenuItem item :
         {MenuItem::AnalysisSums, MenuItem::AnalyseLowHigh, MenuItem::AnalysisAverages, MenuItem::AnalyseRange,
          MenuItem::AnalyseNumStats, MenuItem::AnalyseOddEven, MenuItem::AnalyseBiorhythms})
        EXPECT_TRUE(HasWindow(item)) << MenuItemName(item).toStdString();
}

// Opened from the menu (filled, then switched to cold, before it shows), the
// chart draws no label left over from its first filling.
TEST_F(AnalysisWindows, TheColdViewLeavesNoStrayLabel)
{
    RegisterAllWindows();
    QStringList elided;
    SetModalHook([&elided](QDialog* dialog) {
        // Showing the dialog and running pending events lets the chart lay out its scene before
        // its text items are read.
        dialog->show();
        QApplication::processEvents();
        for (QGraphicsItem* item : dialog->findChild<Chart*>("MSChart1")->view()->scene()->items()) {
            auto* label = dynamic_cast<QGraphicsTextItem*>(item);
            // A visible text item with "..." is counted as a label left over from the hot filling.
            if (label && label->isVisible() && label->toPlainText().contains("..."))
                elided << label->toPlainText();
        }
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(OpenWindow(MenuItem::AnalyseColdNums, nullptr));
    EXPECT_EQ(elided, QStringList());
}

TEST_F(AnalysisWindows, SumsAndTheFourNewestDraws)
{
    ASums w;
    w.Load();
    EXPECT_EQ(w.windowTitle(), "Analyse sums");
    // Smallest, largest and average sum; the average 142 is 1711 / 12 with the fraction dropped.
    EXPECT_EQ(w.Label2->text(), "104");
    EXPECT_EQ(w.Label9->text(), "165");
    EXPECT_EQ(w.Label10->text(), "142");
    EXPECT_EQ(w.MSChart1->title(), " Sums of most recent lottery draws ");
    EXPECT_EQ(w.MSChart1->value(1, 1), 104);
    // The sums chart runs to at least row 50, labelled R1 upwards.
    EXPECT_EQ(w.MSChart1->rowLabel(50), "R50");
    // Eight rows for a six-ball lottery: the seven low:high splits, then a row with no label.
    EXPECT_EQ(labels(w.MSChart3), QStringList({"0:6", "1:5", "2:4", "3:3", "4:2", "5:1", "6:0", ""}));
    // Row 4 is "3:3": seven of the twelve draws have three numbers below 24.5.
    EXPECT_EQ(w.MSChart3->value(4, 1), 7);
    EXPECT_EQ(text(w, "Label20"), "Last 4 draws     ");
    EXPECT_EQ(text(w, "Label19"), " 3, 7, 14, 19, 26, 35");
    EXPECT_EQ(text(w, "Label17"), "4:2");
    // The four-newest panel uses a different low rule from the distribution chart, so 24 is
    // counted high there.
    EXPECT_EQ(text(w, "Label16"), "2:4"); // 24 is high among the four newest
    EXPECT_TRUE(w.StatusLabel->isHidden());

    // No draws: zeros, no phantom draw, and the window says why.
    w.List1->setCurrentRow(1);
    // The empty lottery gives 0 for every figure rather than a sum from missing draws.
    EXPECT_EQ(w.Label2->text(), "0");
    EXPECT_EQ(w.Label10->text(), "0");
    EXPECT_EQ(w.MSChart3->value(7, 1), 0);
    EXPECT_FALSE(w.StatusLabel->isHidden());
    EXPECT_EQ(w.StatusLabel->text(), "There are no draws in this lottery database yet.");
    // Rows for draws that do not exist show zeros.
    EXPECT_EQ(text(w, "Label3"), " 0, 0, 0, 0, 0, 0");

    // The same lottery again gives the same window.
    w.List1->setCurrentRow(0);
    // Going back to the first lottery recomputes everything; nothing from the empty one remains.
    EXPECT_EQ(w.Label10->text(), "142");
    EXPECT_TRUE(w.StatusLabel->isHidden());
}

TEST_F(AnalysisWindows, AveragesPerPosition)
{
    AAverages w;
    w.Load();
    // The average of the smallest numbers is 53 / 12, shown as 4.
    EXPECT_EQ(w.Label3->text(), " 4");
    EXPECT_EQ(w.MSChart1->rowCount(), 12);
    // Row 1 is the newest draw, whose smallest number once sorted is 3.
    EXPECT_EQ(w.MSChart1->value(1, 1), 3); // the sorted draw's smallest number
    EXPECT_EQ(w.MSChart1->title(), " Value of 1st number over last 12 draws");
    // MSChart2 counts how often each value held this position; 1 was smallest twice.
    EXPECT_EQ(w.MSChart2->value(1, 1), 2);
    // Only positions 1 to 6 have visible options in a six-ball lottery.
    EXPECT_FALSE(w.Option3[5]->isHidden());
    EXPECT_TRUE(w.Option3[6]->isHidden());

    // Option3[5] picks position 6, the largest number of each sorted draw.
    w.Option3[5]->click();
    EXPECT_EQ(w.NumberPosition, 6);
    // The largest numbers sum to 541 over twelve draws, giving 45.
    EXPECT_EQ(w.Label3->text(), " 45");
    EXPECT_EQ(w.MSChart1->title(), " Value of 6th number over last 12 draws");
    EXPECT_EQ(w.MSChart2->value(49, 1), 3);

    // Another lottery starts again at the smallest number, with its own
    // positions only.
    w.List1->setCurrentRow(2);
    // A new lottery resets to position 1 and hides the positions it lacks. MSChart2 gets one row
    // per ball, 39 here.
    EXPECT_EQ(w.NumberPosition, 1);
    EXPECT_TRUE(w.Option3[0]->isChecked());
    EXPECT_TRUE(w.Option3[5]->isHidden());
    EXPECT_FALSE(w.Option3[4]->isHidden());
    EXPECT_EQ(w.MSChart2->rowCount(), 39);

    w.List1->setCurrentRow(1);
    // With no draws the average is 0 and the title counts 0 draws.
    EXPECT_EQ(w.Label3->text(), " 0");
    EXPECT_EQ(w.MSChart1->title(), " Value of 1st number over last 0 draws");
}

TEST_F(AnalysisWindows, RangesAndOddEven)
{
    ARange range;
    range.Load();
    EXPECT_EQ(range.windowTitle(), "Analyse Number Range");
    // Twelve ranges summing to 488 give 40.
    EXPECT_EQ(range.Label3->text(), "Average range is 40");
    // The newest draw runs from 3 to 35, a range of 32.
    EXPECT_EQ(range.MSChart1->value(1, 1), 32);
    EXPECT_EQ(range.MSChart2->rowCount(), 49);
    // MSChart2 counts draws by range: four draws span 39.
    EXPECT_EQ(range.MSChart2->value(39, 1), 4);
    range.List1->setCurrentRow(1);
    EXPECT_EQ(range.Label3->text(), "Average range is 0");

    AOddEven odd;
    odd.Load();
    EXPECT_EQ(odd.CloseButton->toolTip(), " Close window ");
    // The newest draw has 3, 7, 19 and 35 odd and 14 and 26 even.
    EXPECT_EQ(odd.MSChart1->value(1, 1), 4);
    EXPECT_EQ(odd.MSChart1->value(1, 2), 2);
    // 35 odd and 37 even make the 72 numbers of twelve six-ball draws.
    EXPECT_EQ(odd.MSChart2->value(1, 1), 35);
    EXPECT_EQ(odd.MSChart2->value(2, 1), 37);
    EXPECT_EQ(odd.MSChart2->rowLabel(2), "Even");
    EXPECT_EQ(labels(odd.MSChart3), QStringList({"0:6", "1:5", "2:4", "3:3", "4:2", "5:1", "6:0", ""}));
    // Row 3 is "2:4": five draws have two odd numbers.
    EXPECT_EQ(odd.MSChart3->value(3, 1), 5);
    EXPECT_EQ(text(odd, "Label6"), "Last 4 draws     ");
    EXPECT_EQ(text(odd, "Label2"), " 3, 7, 14, 19, 26, 35");
    EXPECT_EQ(text(odd, "Label9"), "4:2");
    EXPECT_EQ(text(odd, "Label14"), "2:4");

    // A five-number lottery drawn three times: rows past BallsDrawn + 1
    // have no label; the missing fourth draw counts no odd number.
    odd.List1->setCurrentRow(2);
    // Five balls give six labelled rows; the chart keeps its eight rows with the last two blank.
    EXPECT_EQ(labels(odd.MSChart3), QStringList({"0:5", "1:4", "2:3", "3:2", "4:1", "5:0", "", ""}));
    EXPECT_EQ(text(odd, "Label13"), " 0, 0, 0, 0, 0");
    // The missing fourth draw shows zeros, and zero counts as even, so its ratio is 0:5.
    EXPECT_EQ(text(odd, "Label14"), "0:5");
    odd.List1->setCurrentRow(1);
    // The empty database counts no even numbers, so no phantom draw of zeros is added.
    EXPECT_EQ(odd.MSChart1->value(1, 2), 0); // no draw of zeros
    EXPECT_EQ(odd.MSChart2->value(2, 1), 0);
}

// Every bar of the chart of ranges is its draw's highest number less its
// lowest, 0 past the last draw, whichever lottery was shown before.
TEST_F(AnalysisWindows, EveryRangeBarIsItsDrawsRange)
{
    // Lowest 1 + i % 3, highest 44 + i % 6. For i = 4 that is 2 to 48, a range of 46, so
    // neighbouring bars differ.
    std::vector<TestDraw> sixty;
    for (int i = 0; i < 60; ++i)
        sixty.push_back({{1 + i % 3, 10, 20, 30, 40, 44 + i % 6}, 0});
    writeLines("dbase4.txt", DatabaseLines("Sixty draws", "6,49,0,0,0", DrawLinesOf(sixty)));
    const std::vector<TestDraw> none;
    // The order sixty, twelve, none, sixty makes each switch overwrite bars left by a lottery with
    // more or fewer draws.
    const struct {
        int lottery; // row of List1
        const std::vector<TestDraw>& draws;
    } shown[] = {{3, sixty}, {0, kTwelveDraws}, {1, none}, {3, sixty}};
    ARange w;
    w.Load();
    for (const auto& s : shown) {
        w.List1->setCurrentRow(s.lottery);
        // The range chart always has 50 rows, whatever the number of draws.
        ASSERT_EQ(w.MSChart1->rowCount(), 50);
        for (int r = 1; r <= 50; ++r) {
            int range = 0;
            if (r <= int(s.draws.size())) {
                // Each range is worked from the unsorted numbers with minmax, so the window must
                // give it without the draws being sorted first.
                const auto [low, high] =
                    std::minmax_element(s.draws[r - 1].numbers.begin(), s.draws[r - 1].numbers.end());
                range = *high - *low;
            }
            EXPECT_EQ(w.MSChart1->value(r, 1), range) << "lottery " << s.lottery << ", R" << r;
        }
    }
}

TEST_F(AnalysisWindows, NumberStatisticsGridAndSorts)
{
    ANumberStats w;
    w.Load();
    FlexGrid* g = w.MSFlexGrid1;
    EXPECT_EQ(g->TextMatrix(0, 2), "Times Drawn");
    // Rows follow number order after Load; 7 was drawn 4 times in 12, once every 3.00 draws.
    EXPECT_EQ(g->rowTexts(7), QStringList({"7", "1 draws ago", "4 / 12 draws", "3.00 draws"}));
    // Row 50 is empty for a lottery of 49 numbers.
    EXPECT_EQ(g->TextMatrix(50, 0), "");

    // A sort's longer message keeps the grid and the buttons in place.
    w.show();
    QApplication::processEvents();
    const QRect gridAt = g->geometry();
    const QPoint sortAt = w.Command1->mapTo(&w, QPoint());
    // Command1 is the overdue sort.
    w.Command1->click();
    QApplication::processEvents();
    EXPECT_EQ(g->geometry(), gridAt);
    EXPECT_EQ(w.Command1->mapTo(&w, QPoint()), sortAt);
    EXPECT_EQ(w.Label4->text(),
              "These numbers haven't appeared for a long time and are overdue: 10, 17, 18, 32, 39, 4, 15, 37, 46, 6");
    // 10 was last seen longest ago among the numbers drawn; the never-drawn 13 and 23 end the
    // grid.
    EXPECT_EQ(g->TextMatrix(1, 0), "10");
    EXPECT_EQ(g->TextMatrix(49, 0), "23");
    for (QPushButton* b : {w.Command1, w.Command2, w.Command4, w.CloseButton, w.Command6})
        EXPECT_TRUE(b->isEnabled());
    // Ties keep the order the last sort left.
    w.Command2->click();
    // The most-common sort keeps the overdue order among ties, so 24 stands before 7, and 7 drops
    // to row 2.
    EXPECT_EQ(g->TextMatrix(1, 0), "24");
    EXPECT_EQ(g->rowTexts(2), QStringList({"7", "1 draws ago", "4 / 12 draws", "3.00 draws"}));
    w.Command4->click();
    EXPECT_EQ(g->TextMatrix(1, 0), "13");
    // After the expected sort the never-drawn 13 and 23 lead; 10, drawn once and longest ago,
    // comes next.
    EXPECT_EQ(g->TextMatrix(3, 0), "10"); // drawn once, and longest ago
    EXPECT_TRUE(w.Label4->text().startsWith("These numbers are expected soon to improve their average: 13, 23, 10,"));

    // The first call disables the buttons and the second enables them again.
    w.ToggleButtons();
    EXPECT_FALSE(w.Command6->isEnabled());
    w.ToggleButtons();

    // Choosing a lottery shows the numbers in order again.
    w.List1->setCurrentRow(1);
    // A lottery change reloads the grid in number order and resets the hint text.
    EXPECT_EQ(g->rowTexts(1), QStringList({"1", "Never", "0 / 0 draws", "Never"}));
    EXPECT_EQ(w.Label4->text(), "Use the sort buttons to see overdue, most common, and expected numbers");
    w.List1->setCurrentRow(2);
    // For a lottery of 39 numbers, rows 40 and on are cleared.
    EXPECT_EQ(g->TextMatrix(39, 0), "39");
    EXPECT_EQ(g->TextMatrix(40, 0), ""); // the rows of the bigger lottery are gone
}

TEST_F(AnalysisWindows, NoDatabaseOrAnUnreadableOneShowsNothingStale)
{
    // Another window left a lottery open; then its file went.
    ASSERT_TRUE(LoadDatabaseFile("dbase1.txt"));
    // The files go after the lottery is loaded, so Draws still holds the twelve draws while no
    // database exists.
    for (const char* name : {"dbase1.txt", "dbase2.txt", "dbase3.txt"})
        QFile::remove(path(name));
    ASums sums;
    sums.Load();
    EXPECT_EQ(sums.List1->count(), 0);
    EXPECT_EQ(sums.StatusLabel->text(), "There is no lottery database to choose from.");
    // The window shows zeros, not the draws still held in memory.
    EXPECT_EQ(sums.MSChart1->value(1, 1), 0);
    EXPECT_EQ(sums.Label2->text(), "0");
    EXPECT_EQ(text(sums, "Label19"), "");
    EXPECT_EQ(text(sums, "Label17"), "");
    // The window leaves the in-memory table untouched; the newest draw still starts with 3.
    EXPECT_EQ(Draws[1][1], 3); // left as it was
    ACommonNumbers common;
    common.Load();
    EXPECT_EQ(common.Label3->text(), "");
    common.Option1[1]->click();
    EXPECT_EQ(common.MSChart1->value(1, 1), 0);
    ANumberStats stats;
    stats.Load();
    EXPECT_EQ(stats.MSFlexGrid1->TextMatrix(1, 0), "");
    // The sort is clicked with nothing shown; the test needs only that it returns.
    stats.Command1->click();

    // The only database file now, with a definition line that is not numbers.
    writeLines("dbase9.txt", {"Broken", "http://example.org", "six,forty-nine", "01 Jan 05,1,2,3,4,5,6,,7"});
    AOddEven odd;
    odd.Load();
    EXPECT_EQ(odd.StatusLabel->text(), "This lottery database cannot be read, so there is nothing to analyse.");
    EXPECT_EQ(odd.MSChart2->value(1, 1), 0);
    // All eight split rows lose their labels.
    EXPECT_EQ(labels(odd.MSChart3), QStringList(8, QString()));
}

TEST_F(AnalysisWindows, PrintingTheWindowsImageTurnsThePageAndBack)
{
    Printer().Reset();
    // The tests choose the last printer, which writes printout.pdf in the program folder.
    Printer().SelectPrinter(Printer().PrinterCount() - 1);
    ARange w;
    w.Load();
    w.Command6->click();
    EXPECT_TRUE(exists("printout.pdf"));

    // A printout that cannot start says so; the page is turned back all the
    // same.
    SetPdfFileHook([this] { return path("no such folder/out.pdf"); });
    // Queues the OK answer for the error box the failed printout raises.
    answer(vbOK);
    w.Command6->click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxAt(0).title, "Error");
    // The print turns the page, and it is back in portrait after the failure too.
    EXPECT_EQ(Printer().Orientation(), vbPRORPortrait);
}

TEST_F(AnalysisWindows, ColoursGoToTheLabelsEachWindowNames)
{
    // Colours are &H values in blue-green-red order, so &HFF is red and &H800000 is QColor(0, 0,
    // 128).
    Settings.set(TitleColour, "&HFF");          // red
    Settings.set(BodyTextColour, "&HFF00");     // green
    Settings.set(LabelColour, "&H800000");      // dark blue
    Settings.set(OtherTextColour, "&H000080");  // dark red
    Settings.set(BackgroundColour, "&HC0FFFF"); // light yellow
    Settings.set(SkinFlags, "2");
    auto colour = [](const QDialog& w, const char* name) {
        return w.findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
    };
    ASums sums;
    // The design-time colour is read before Load, to show that Load leaves this label alone.
    const QColor design = colour(sums, "Label19");
    sums.Load();
    // &HC0FFFF read blue-green-red gives QColor(255, 255, 192).
    EXPECT_EQ(SkinBackground(&sums), QColor(255, 255, 192));
    EXPECT_EQ(colour(sums, "Label12"), QColor(255, 0, 0));
    EXPECT_EQ(colour(sums, "Label11"), QColor(0, 255, 0));
    EXPECT_EQ(colour(sums, "Label1"), QColor(0, 0, 128));
    EXPECT_EQ(colour(sums, "Label8"), QColor(0, 0, 128));
    EXPECT_EQ(colour(sums, "Label10"), QColor(128, 0, 0));
    EXPECT_EQ(colour(sums, "Label19"), design); // the four newest draws keep theirs

    ANumberStats stats;
    stats.Load();
    EXPECT_EQ(colour(stats, "Label1"), QColor(255, 0, 0));
    EXPECT_EQ(colour(stats, "Label6"), QColor(0, 255, 0));
    EXPECT_EQ(colour(stats, "Label3"), QColor(0, 0, 128));

    ARange range;
    range.Load();
    EXPECT_EQ(colour(range, "Label2"), QColor(0, 255, 0));
    EXPECT_EQ(colour(range, "Label3"), QColor(128, 0, 0));
}

TEST_F(AnalysisWindows, TheStatisticsPrintAsAReport)
{
    Printer().Reset();
    Printer().SelectPrinter(Printer().PrinterCount() - 1);
    ANumberStats w;
    w.Load();
    // Sorting by most common first makes the printed order differ from number order.
    w.Command2->click();
    QStringList shown;
    // Accepting PrintFrm goes ahead with the options as offered; the list records every modal
    // dialog opened.
    SetModalHook([&](QDialog* dialog) {
        shown << dialog->metaObject()->className();
        return int(QDialog::Accepted); // the print options as offered
    });
    w.Command6->click();
    EXPECT_EQ(shown, QStringList{"PrintFrm"});
    ASSERT_TRUE(exists("printout.pdf"));
    QProcess text;
    // pdftotext with -layout writes the page text to standard output, read below.
    text.start("pdftotext", {"-layout", path("printout.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Lottery Number Statistics")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Lottery: Twelve draws")) << printed.toStdString();
    // The rows as sorted, each cell by the report's number rule (its leading
    // number in two digits).
    EXPECT_TRUE(printed.simplified().contains("07: 01 04 03 14: 01 04 03 24: 02 04 03")) << printed.toStdString();
    // Printing leaves the grid in its sorted order.
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 0), "7");
}
