/*
 * Odd/Even analysis window. Analyse takes AnalyseOddEven's result into oddEven_ and fills three
 * charts from it. The top chart shows the odd and even counts of each newest draw as two series,
 * the small chart shows the odd and even totals, and the third chart shows how many draws had each
 * odd:even split. ShowAnalysis runs Analyse and then fills the Latest panel, using IsOdd to mark
 * each number. Latest is built in the initialiser list from the names of its caption labels and
 * value labels.
 */
#include "analysis/ui/AOddEven.h"

#include "platform/ui/Chart.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// These pattern and fill colours make the odd series blue and the even series green, as MSChart1's
// title says.
const QColor kOddPattern(60, 120, 255);
const QColor kOddFill(0, 40, 170);
const QColor kEvenPattern(60, 200, 60);
const QColor kEvenFill(0, 120, 0);
} // namespace

AOddEven::AOddEven(QWidget* parent)
    : AnalysisFrame(
        {.name = "AOddEven", .caption = "Analyse Odd/Even", .heading = "Odd:Even ratios", .closeTip = " Close window "},
        parent),
      Latest(this, "Label6", {"Label2", "Label3", "Label12", "Label13"}, {"Label9", "Label10", "Label11", "Label14"})
{
    Label5 = Explanation(this, "Label5",
                         "These charts examine the ratio of odd to even numbers in lottery draws. Although it is "
                         "possible for the draw result to contain all odd numbers or all even numbers, this rarely "
                         "happens. It is best for your lottery entries to have roughly equal numbers of odd and even "
                         "numbers.");
    MSChart1 = new Chart(this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setTitle(" Odd (blue):Even (green) numbers in recent draws ");
    // The chart has a fixed kNewestRows rows in two columns: column 1 holds the odd counts and
    // column 2 the even counts.
    MSChart1->setRowCount(kNewestRows);
    MSChart1->setColumnCount(2);
    for (int r = 1; r <= kNewestRows; ++r)
        MSChart1->setRowLabel(r, "R" + QString::number(r));
    MSChart1->setSeriesBrush(1, Chart::BrushPattern, kOddPattern, kOddFill);
    MSChart1->setSeriesBrush(2, Chart::BrushPattern, kEvenPattern, kEvenFill);
    MSChart1->setMinimumHeight(160);
    MSChart2 = new Chart(this);
    MSChart2->setObjectName("MSChart2");
    MSChart2->setTitle(" Totals");
    MSChart2->setRowCount(2);
    MSChart2->setRowLabel(1, "Odd");
    MSChart2->setRowLabel(2, "Even");
    MSChart2->setSeriesBrush(1, Chart::BrushPattern, QColor(255, 170, 0), QColor(170, 100, 0));
    MSChart2->setMinimumSize(150, 160);
    Label7 = Explanation(this, "Label7",
                         "<---- This shows the total number of odd and even numbers in the lottery draw results. They "
                         "are roughtly equal, showing no bias.");
    // Shown as plain text so that the leading "<----" is never read as markup.
    Label7->setTextFormat(Qt::PlainText);
    MSChart3 = new Chart(this);
    MSChart3->setObjectName("MSChart3");
    MSChart3->setTitle(" Ratio of odd:even numbers ");
    MSChart3->setRowCount(8);
    MSChart3->setSeriesBrush(1, Chart::BrushPattern, QColor(230, 60, 160), QColor(140, 0, 90));
    MSChart3->setMinimumSize(200, 160);
    Label8 = Explanation(this, "Label8",
                         "This shows the ratio of odd to even numbers in each draw. It is rare for all odd or all even "
                         "numbers to be drawn. The most common result is when roughtly half the numbers are odd and "
                         "half are even ---->");
    // The arrow is one word: a narrow column breaks the line before it, not
    // between its shaft and its head.
    Label8->setText(Label8->text().replace("---->", QStringLiteral("----\u2060>")));
    // Also plain text, for the same reason, so the trailing arrow and its word joiner appear as
    // written.
    Label8->setTextFormat(Qt::PlainText);
    // Wide enough that the explanations keep within the charts' height.
    for (QLabel* text : {Label7, Label8})
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 20);

    leftBox()->addSpacing(12);
    leftBox()->addWidget(Latest.widget());
    mainBox()->addWidget(Label5);
    mainBox()->addWidget(MSChart1, 1);
    auto* lower = new QGridLayout;
    lower->addWidget(MSChart2, 0, 0);
    lower->addWidget(Label7, 0, 1);
    lower->addWidget(Label8, 0, 2);
    lower->addWidget(MSChart3, 0, 3);
    // The stretch factors 3:2:2:4 share the lower row's width between the totals chart, the two
    // explanations and the ratio chart.
    lower->setColumnStretch(0, 3);
    lower->setColumnStretch(1, 2);
    lower->setColumnStretch(2, 2);
    lower->setColumnStretch(3, 4);
    mainBox()->addLayout(lower, 1);
    resize(1100, 740);
}

void AOddEven::Skinning()
{
    applySkin({.title = {Heading}, .body = {Label5, Label7, Label8}, .label = {ListLabel}, .other = {}});
}

void AOddEven::ShowAnalysis()
{
    // Analyse runs before Latest.fill, so the charts and the Latest panel reflect the same input.
    Analyse();
    Latest.fill(input(), IsOdd);
}

void AOddEven::Analyse()
{
    const AnalysisInput& in = input();
    oddEven_ = AnalyseOddEven(in);
    // odd and even are read at indexes 1 to kNewestRows, the same numbers as the chart rows.
    for (int r = 1; r <= kNewestRows; ++r) {
        MSChart1->setRow(r);
        MSChart1->setColumn(1);
        MSChart1->setData(QString::number(oddEven_.odd[r]));
        MSChart1->setColumn(2);
        MSChart1->setData(QString::number(oddEven_.even[r]));
    }
    MSChart2->setRow(1);
    MSChart2->setData(QString::number(oddEven_.oddTotal));
    MSChart2->setRow(2);
    MSChart2->setData(QString::number(oddEven_.evenTotal));

    // All eight ratio rows are cleared first. A lottery drawing fewer balls then leaves its unused
    // rows at zero and unlabelled, instead of keeping the values of the lottery shown before.
    for (int r = 1; r <= 8; ++r) {
        MSChart3->setRow(r);
        MSChart3->setData(0);
        MSChart3->setRowLabel(QString());
    }
    // Entry k goes to row k + 1 and is labelled by RatioLabel(k, ballsDrawn). At most eight rows
    // are filled, and none when ballsDrawn is 0.
    for (int k = 0; in.ballsDrawn > 0 && k < int(oddEven_.oddCount.size()) && k < 8; ++k) {
        MSChart3->setRow(k + 1);
        MSChart3->setData(QString::number(oddEven_.oddCount[k]));
        MSChart3->setRowLabel(RatioLabel(k, in.ballsDrawn));
    }
}
