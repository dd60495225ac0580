/*
 * Number Averages analysis window. Radio buttons pick a draw position, which counts the numbers of
 * a draw sorted, not in draw order. Analyse runs AnalysePosition for that position and keeps the
 * result in position_. From it, the top line chart gets the position's value in each of the newest
 * draws, a bold label gets the average, and the bottom chart gets how often each ball value
 * occurred there. ShowAnalysis hides the positions the lottery does not draw and resets to the
 * first. A click sets NumberPosition, which counts from 1, and analyses again.
 */
#include "analysis/ui/AAverages.h"

#include "platform/ui/Chart.h"
#include "platform/ui/Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

AAverages::AAverages(QWidget* parent)
    : AnalysisFrame(
        {.name = "AAverages", .caption = "Number Averages", .heading = "Number Averages", .sortsDraws = true}, parent)
{
    Label5 = Explanation(this, "Label5",
                         "The top chart plots the value of the selected draw lottery number (sorted, not draw order) "
                         "over the past 100 draws. The average value is displayed. There may be benefits to choosing "
                         "lottery numbers close to the average.");
    Label6 = Explanation(this, "Label6",
                         "The bottom chart plots the number of times each number occurs for the selected draw number. "
                         "For example, select 1st number and you can see which numbers have occured in this position "
                         "and how many times.");
    Label7 = NamedLabel(this, "Label7", "Pick draw number");
    for (int k = 0; k < 7; ++k) {
        // There are seven buttons, one for each position from 1 to 7. Ordinal gives the position's
        // name, counting from 1.
        Option3[k] = new QRadioButton(Ordinal(k + 1) + " number", this);
        Option3[k]->setObjectName("Option3_" + QString::number(k));
        // Each lambda captures its own k, so the button passes its 0-based index. Option3_Click
        // turns that index into a 1-based position.
        connect(Option3[k], &QRadioButton::clicked, this, [this, k] { Option3_Click(k); });
    }
    // The first position starts checked, to match NumberPosition 1, which ShowAnalysis also sets.
    Option3[0]->setChecked(true);
    Label2 = NamedLabel(this, "Label2", "Average value:");
    Label3 = NamedLabel(this, "Label3", QString());
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    MSChart1 = new Chart(this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setTitle("Number frequency");
    MSChart1->setChartType(Chart::Lines);
    MSChart1->setSeriesBrush(1, Chart::BrushSolid, QColor(0, 90, 200), QColor(0, 90, 200));
    MSChart1->setMinimumHeight(160);
    MSChart2 = new Chart(this);
    MSChart2->setObjectName("MSChart2");
    MSChart2->setTitle(" How many times a number has appeared ");
    MSChart2->setSeriesBrush(1, Chart::BrushPattern, QColor(0, 190, 120), QColor(0, 110, 70));
    MSChart2->setMinimumHeight(160);

    leftBox()->addSpacing(8);
    leftBox()->addWidget(Label7);
    for (QRadioButton* option : Option3)
        leftBox()->addWidget(option);
    leftBox()->addSpacing(8);
    auto* average = new QHBoxLayout;
    average->addWidget(Label2);
    average->addWidget(Label3);
    average->addStretch(1);
    leftBox()->addLayout(average);
    mainBox()->addWidget(Label5);
    mainBox()->addWidget(MSChart1, 1);
    mainBox()->addWidget(Label6);
    mainBox()->addWidget(MSChart2, 1);
    resize(1040, 740);
}

void AAverages::Skinning()
{
    applySkin({.title = {Heading}, .body = {Label5, Label6}, .label = {ListLabel, Label2, Label3}, .other = {}});
}

void AAverages::ShowAnalysis()
{
    // Only the positions the lottery draws can be chosen; a new lottery
    // starts again at the smallest number.
    for (int k = 0; k < 7; ++k)
        Option3[k]->setVisible(k < input().ballsDrawn);
    // Positions count from 1 here, while Option3 indexes count from 0, so position 1 is
    // Option3[0].
    NumberPosition = 1;
    Option3[0]->setChecked(true);
    Analyse();
}

void AAverages::Option3_Click(int index)
{
    NumberPosition = index + 1;
    Analyse();
}

void AAverages::Analyse()
{
    const AnalysisInput& in = input();
    const int p = NumberPosition;
    position_ = AnalysePosition(in, p);
    // The leading space keeps the figure apart from the "Average value:" caption beside it.
    Label3->setText(" " + QString::number(position_.average));

    const int n = int(position_.newest.size());
    // The chart keeps at least one row even with no draws. Row 1 is zeroed first, so with n = 0 it
    // shows 0 rather than the previous lottery's value; with n of 1 or more the loop overwrites
    // it.
    MSChart1->setRowCount(std::max(n, 1));
    MSChart1->setRow(1);
    MSChart1->setData(0);
    // Chart rows count from 1 while newest counts from 0, so row i shows newest[i - 1]. For
    // example, row 1 shows newest[0].
    for (int i = 1; i <= n; ++i) {
        MSChart1->setRow(i);
        MSChart1->setRowLabel(QString());
        MSChart1->setData(QString::number(position_.newest[i - 1]));
    }
    // The title depends on the position and on how many draws were charted, so it is set again on
    // each analysis.
    MSChart1->setTitle(PositionChartTitle(p, n));

    // The chart has one row for each ball value from 1 to maxBall, and at least one row when
    // maxBall is 0. Row 1 is zeroed and unlabelled first for that empty case.
    MSChart2->setRowCount(std::max(in.maxBall, 1));
    MSChart2->setRow(1);
    MSChart2->setData(0);
    MSChart2->setRowLabel(QString());
    for (int v = 1; v <= in.maxBall; ++v) {
        MSChart2->setRow(v);
        // positionCount is indexed by the ball value itself, so this loop reads indexes 1 to
        // maxBall.
        MSChart2->setData(QString::number(position_.positionCount[v]));
        MSChart2->setRowLabel(QString::number(v));
    }
}
