// The chart control: cells chosen by row and column, labels, series.

#include "platform/ui/Chart.h"
#include "support/TestSupport.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <QCoreApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(Chart, CellsLabelsAndGrowth)
{
    Chart chart;
    // A new chart starts with one row. Rows and columns count from 1, so row 2, column 2 is the
    // last cell of this 3 by 2 table. setData and setRowLabel act on the row and column chosen by
    // setRow and setColumn.
    EXPECT_EQ(chart.rowCount(), 1);
    chart.setRowCount(3);
    chart.setColumnCount(2);
    chart.setRow(2);
    chart.setColumn(2);
    chart.setData(7);
    chart.setRowLabel("R2");
    EXPECT_EQ(chart.value(2, 2), 7);
    EXPECT_EQ(chart.data(), 7);
    EXPECT_EQ(chart.rowLabel(2), "R2");
    // Out-of-range choices are clamped, out-of-range cells ignored.
    chart.setRow(9);
    // Row 9 on a three-row chart lands on row 3, the last one.
    EXPECT_EQ(chart.row(), 3);
    chart.setValue(4, 1, 5);
    // Row 4 is past the three rows, so the write is dropped and the read gives 0.
    EXPECT_EQ(chart.value(4, 1), 0);
    // Growing keeps what was there; shrinking drops the rows after.
    chart.setRowCount(50);
    EXPECT_EQ(chart.value(2, 2), 7);
    // Row 50 is one of the rows just added, and new rows start with an empty label.
    EXPECT_EQ(chart.rowLabel(50), "");
    chart.setRowCount(1);
    // Shrinking to one row pulls the current row from 3 down to 1. Row 2 and its 7 are gone, so
    // reading that cell gives 0.
    EXPECT_EQ(chart.row(), 1);
    EXPECT_EQ(chart.value(2, 2), 0);
}

TEST(Chart, SeriesFollowTheTable)
{
    Chart chart;
    chart.setRowCount(4);
    chart.setColumnCount(2);
    // Column 1 gets 1 to 4 and column 2 gets -1 to -4, so each stored value shows which row and
    // column it came from.
    for (int r = 1; r <= 4; ++r) {
        chart.setRow(r);
        chart.setColumn(1);
        chart.setData(r);
        chart.setColumn(2);
        chart.setData(-r);
        chart.setRowLabel(""); // repeated empty labels are allowed
    }
    // Series 1 is the first column, which is barSets()[0] below. Series numbers count from 1, but
    // Qt's lists count from 0.
    chart.setSeriesBrush(1, QColor(128, 0, 0));
    chart.setTitle(" Odd and even ");
    EXPECT_EQ(chart.title(), " Odd and even ");
    auto* bars = qobject_cast<QBarSeries*>(chart.chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 2);
    // Bars give one QBarSet per column. Index 3 is row 4 of column 1, which holds 4. Index 2 is
    // row 3 of column 2, which holds -3.
    EXPECT_EQ(bars->barSets()[0]->at(3), 4);
    EXPECT_EQ(bars->barSets()[1]->at(2), -3);
    EXPECT_EQ(bars->barSets()[0]->brush().color(), QColor(128, 0, 0));
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    // There is one category per row, so all four rows count even though every label is empty.
    EXPECT_EQ(axis->count(), 4);

    chart.setChartType(Chart::Lines);
    ASSERT_EQ(chart.chart()->series().size(), 2);
    // Lines mode gives one QLineSeries per column, and series()[1] is column 2. Point 1 is row 2,
    // which holds -2.
    auto* line = qobject_cast<QLineSeries*>(chart.chart()->series()[1]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->at(1).y(), -2);
    chart.setRow(2);
    chart.setColumn(2);
    chart.setData(9);
    // The pointer was taken before the write, so the line series is updated in place rather than
    // rebuilt.
    EXPECT_EQ(line->at(1).y(), 9);
}

TEST(Chart, DesignBrushesHeightsAndTextValues)
{
    Chart chart;
    chart.setRowCount(3);
    chart.setRow(2);
    chart.setData(QString("12"));
    // Text is read as a number. Text that is not a number, such as "x", stores 0.
    EXPECT_EQ(chart.value(2, 1), 12);
    chart.setData(QString("x"));
    EXPECT_EQ(chart.value(2, 1), 0);

    chart.setSeriesBrush(1, Chart::BrushPattern, QColor(255, 0, 0), QColor(128, 0, 0));
    EXPECT_EQ(chart.seriesBrushStyle(1), Chart::BrushPattern);
    EXPECT_EQ(chart.seriesPatternColour(1), QColor(255, 0, 0));
    EXPECT_EQ(chart.seriesFillColour(1), QColor(128, 0, 0));
    auto* bars = qobject_cast<QBarSeries*>(chart.chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    // With the pattern style, the pattern colour becomes the bar brush and the fill colour becomes
    // the border.
    EXPECT_EQ(bars->barSets()[0]->brush().color(), QColor(255, 0, 0));
    EXPECT_EQ(bars->barSets()[0]->borderColor(), QColor(128, 0, 0));

    chart.setHeightTwips(7000);
    // The height is given in twips, 1440 to the inch. At 96 dpi, 7000 * 96 / 1440 = 466 pixels
    // after integer division.
    EXPECT_EQ(chart.sizeHint().height(), 7000 * chart.logicalDpiY() / 1440);
}

TEST(Chart, CountsGetWholeMarksAndNegativeValuesShow)
{
    Chart chart;
    chart.setRowCount(3);
    chart.setValue(1, 1, 3);
    chart.setValue(2, 1, 17);
    auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(axis->tickInterval(), 5);
    EXPECT_EQ(axis->min(), 0);
    // With 17 the largest value and ticks every 5, the top of the axis rounds up to 20.
    EXPECT_EQ(axis->max(), 20);
    // Nothing but zeros still makes an axis.
    chart.setValue(1, 1, 0);
    chart.setValue(2, 1, 0);
    // With every value zero, the top becomes 1, so the axis still has a range.
    EXPECT_EQ(axis->max(), 1);
    // Below zero, in bars and lines.
    chart.setValue(3, 1, -4.5);
    // The 1e-9 allows for rounding; the minimum must be at or below -4.5.
    EXPECT_LT(axis->min(), -4.5 + 1e-9);
    chart.setChartType(Chart::Lines);
    axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_LE(axis->min(), -4.5);
    // A fixed range replaces the computed ends in both directions.
    chart.setValueRange(-10, 10);
    EXPECT_EQ(axis->min(), -10);
    EXPECT_EQ(axis->max(), 10);
}

TEST(Chart, CrowdedRowLabelsAreThinnedOnScreen)
{
    Chart chart;
    chart.setRowCount(50);
    for (int r = 1; r <= 50; ++r)
        chart.setRowLabel(r, "R" + QString::number(r));
    chart.resize(1800, 300);
    chart.show();
    QCoreApplication::processEvents();
    // At 1800 pixels, each of the 50 rows has room for its own label.
    EXPECT_EQ(ItemAt(chart.shownRowLabels(), 1), "R2"); // room for all
    chart.resize(300, 300);
    QCoreApplication::processEvents();
    const QStringList shown = chart.shownRowLabels();
    // The list still has one entry per row. Rows whose labels are hidden read empty, while
    // rowLabel keeps the stored text.
    ASSERT_EQ(shown.size(), 50);
    EXPECT_EQ(shown[0], "R1");
    EXPECT_EQ(shown[1], ""); // thinned out on screen
    EXPECT_EQ(chart.rowLabel(2), "R2");
    // The shown labels keep room between them.
    int step = 1;
    while (step < shown.size() && shown[step].isEmpty())
        ++step;
    ASSERT_LT(step, shown.size());
    QFont font = chart.font();
    font.setPointSizeF(font.pointSizeF() * 0.75);
    // step is the distance, in rows, to the next label that is shown. The gap of step * plotWidth
    // / 50 pixels must be wider than "R50" measured at three quarters of the widget's font size.
    EXPECT_GT(step * chart.chart()->plotArea().width() / 50, QFontMetrics(font).horizontalAdvance("R50"));
    auto* axis = chart.chart()->axes(Qt::Horizontal).value(0);
    ASSERT_NE(axis, nullptr);
    EXPECT_FALSE(axis->labelsTruncated());
}

// Labelling every row of a shown chart lays its axis out once, not once per
// label; the labels are all there when the chart is looked at.
TEST(Chart, RowLabelsAreLaidOutTogether)
{
    Chart chart;
    chart.setRowCount(49);
    chart.resize(900, 300);
    chart.show();
    QCoreApplication::processEvents();
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    int layouts = 0;
    QObject::connect(axis, &QBarCategoryAxis::categoriesChanged, [&layouts] { ++layouts; });
    for (int r = 1; r <= 49; ++r)
        chart.setRowLabel(r, QString::number(r));
    QCoreApplication::processEvents();
    // Labelling 49 rows between two event passes may update the axis categories at most once.
    EXPECT_LE(layouts, 1);
    EXPECT_EQ(axis->categories().value(0), "1");
}
