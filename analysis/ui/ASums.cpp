/*
 * Draw Sums analysis window. Analyse stores AnalyseSums' result in sums_ and charts the sum of
 * each of the newest draws. It fills in the smallest, largest and average sums, and charts how
 * many draws had each low:high split. ShowAnalysis resets the top chart's title, runs Analyse, and
 * fills the Latest panel. That panel marks a number as low through IsLowInLatestDraws, measured
 * against the lottery's maxBall.
 */
#include "analysis/ui/ASums.h"

#include "platform/ui/Chart.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ASums::ASums(QWidget* parent)
    : AnalysisFrame({.name = "ASums", .caption = "Analyse sums", .heading = "Sums"}, parent),
      Latest(this, "Label20", {"Label19", "Label18", "Label3", "Label13"}, {"Label17", "Label16", "Label15", "Label14"})
{
    Label5 = Explanation(
        this, "Label5",
        "To calculate the sum of a lottery draw result, just add all the numbers together. Few sums are very small and "
        "few are very large. In theory, the sum of the draw numbers could be under 30, but it never is. Perhaps you "
        "should check the sums of your lottery entries to make sure that they are close to the average!");
    Label6 = NamedLabel(this, "Label6", "Smallest sum:");
    Label2 = NamedLabel(this, "Label2", QString());
    Label7 = NamedLabel(this, "Label7", "Largest sum:");
    Label9 = NamedLabel(this, "Label9", QString());
    Label8 = NamedLabel(this, "Label8", "Average sum:");
    Label10 = NamedLabel(this, "Label10", QString());
    MSChart1 = new Chart(this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setTitle(" Sums for the most recent draws ");
    MSChart1->setRowCount(kNewestRows);
    for (int r = 1; r <= kNewestRows; ++r)
        MSChart1->setRowLabel(r, "R" + QString::number(r));
    MSChart1->setSeriesBrush(1, Chart::BrushPattern, QColor(255, 160, 0), QColor(170, 90, 0));
    MSChart1->setMinimumHeight(150);
    Label12 = NamedLabel(this, "Label12", "High/Low numbers");
    MakeTitle(Label12, 1.15);
    MSChart3 = new Chart(this);
    MSChart3->setObjectName("MSChart3");
    MSChart3->setTitle(" Low:High ratio in draw results ");
    MSChart3->setRowCount(8);
    MSChart3->setSeriesBrush(1, Chart::BrushPattern, QColor(60, 140, 255), QColor(20, 60, 150));
    MSChart3->setMinimumSize(360, 170);
    Label11 = Explanation(this, "Label11",
                          "<--- A lottery draw result could contain all low numbers or all high numbers, but this "
                          "rarely happens. This chart shows the ratio of low numbers to high numbers. It shows that "
                          "the most common draw result has an even mixture of low and high numbers.");
    Label11->setTextFormat(Qt::PlainText);

    auto* figures = new QGridLayout;
    // Each row pairs a caption label with the bold label that shows its figure.
    const std::pair<QLabel*, QLabel*> rows[] = {{Label6, Label2}, {Label7, Label9}, {Label8, Label10}};
    int column = 0;
    // Each pair takes a caption column, a value column and a 24-pixel gap column. The three pairs
    // use columns 0 to 8, and column ends at 9, which takes the stretch and keeps the figures to
    // the left.
    for (const auto& [caption, value] : rows) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        // Each figure gets at least the width of five digits, so the layout does not shift as the
        // sums change.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("00000"));
        figures->addWidget(caption, 0, column++);
        figures->addWidget(value, 0, column++);
        figures->setColumnMinimumWidth(column++, 24);
    }
    figures->setColumnStretch(column, 1);

    leftBox()->addSpacing(12);
    leftBox()->addWidget(Latest.widget());
    mainBox()->addWidget(Label5);
    mainBox()->addLayout(figures);
    // Stretch factors of 3 for the sums chart and 2 for the low:high row share the extra height
    // between them.
    mainBox()->addWidget(MSChart1, 3);
    mainBox()->addWidget(Label12);
    auto* lowHigh = new QHBoxLayout;
    lowHigh->addWidget(MSChart3, 3);
    lowHigh->addWidget(Label11, 2);
    mainBox()->addLayout(lowHigh, 2);
    resize(1060, 740);
}

void ASums::Skinning()
{
    applySkin({.title = {Heading, Label12},
               .body = {Label5, Label11},
               .label = {ListLabel, Label6, Label7, Label8},
               .other = {Label2, Label9, Label10}});
}

void ASums::ShowAnalysis()
{
    // The title set when the window is built is replaced each time the window is shown.
    MSChart1->setTitle(" Sums of most recent lottery draws ");
    Analyse();
    const int maxBall = input().maxBall;
    // maxBall is captured by value, so the predicate does not call input() again for each number.
    Latest.fill(input(), [maxBall](int v) { return IsLowInLatestDraws(v, maxBall); });
}

void ASums::Analyse()
{
    const AnalysisInput& in = input();
    sums_ = AnalyseSums(in);
    for (int r = 1; r <= kNewestRows; ++r) {
        MSChart1->setRow(r);
        // sums is read at indexes 1 to kNewestRows, the same numbers as the chart rows.
        MSChart1->setData(QString::number(sums_.sums[r]));
    }
    Label10->setText(QString::number(sums_.average));
    Label2->setText(QString::number(sums_.smallest));
    Label9->setText(QString::number(sums_.largest));

    // All eight low:high rows are cleared first, so rows a lottery with fewer balls does not use
    // show zero and no label.
    for (int r = 1; r <= 8; ++r) {
        MSChart3->setRow(r);
        MSChart3->setData(0);
        MSChart3->setRowLabel(QString());
    }
    // Entry k goes to row k + 1 and is labelled by RatioLabel(k, ballsDrawn). At most eight rows
    // are filled, and none when ballsDrawn is 0.
    for (int k = 0; in.ballsDrawn > 0 && k < int(sums_.lowCount.size()) && k < 8; ++k) {
        MSChart3->setRow(k + 1);
        MSChart3->setData(QString::number(sums_.lowCount[k]));
        MSChart3->setRowLabel(RatioLabel(k, in.ballsDrawn));
    }
}
