/*
 * Biorhythm window. A birth-date picker drives two 28-day line charts and a four-bar Biochart. The
 * first line chart shows the body cycles with an average column, the second the spirit cycles, and
 * the Biochart shows today or tomorrow. Form_Load sizes the charts and writes the three date marks
 * under them. It then loads the stored birth date into the picker and draws through
 * Command1_Click. The Update button and the two day options redraw the same way. placeTodayMark
 * moves the middle mark under today's point whenever the first chart's plot area changes.
 */
#include "analysis/ui/Biorhythm.h"

#include "analysis/BiorhythmCharts.h"
#include "core/Biorhythm.h"
#include "core/Settings.h"
#include "core/ui/Skinning.h"
#include "platform/Dates.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "printing/ui/PrintReports.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds a line chart with one column for each series name, each coloured by the entry at the same
// position in colours, so colours needs at least as many entries as series. The value axis is
// fixed at -10 to 10, the range CycleAtAngle returns.
Chart* DayChart(QWidget* parent, const QString& name, const QStringList& series, const QList<QColor>& colours)
{
    auto* chart = new Chart(parent);
    chart->setObjectName(name);
    chart->setChartType(Chart::Lines);
    chart->setColumnCount(int(series.size()));
    for (int c = 1; c <= int(series.size()); ++c) {
        chart->setColumnLabel(c, series[c - 1]);
        chart->setSeriesBrush(c, Chart::BrushSolid, colours[c - 1], colours[c - 1]);
    }
    chart->setLegendVisible(true);
    chart->setValueRange(-10, 10);
    chart->setMinimumHeight(180);
    return chart;
}

// Rows 1 to 28 of a day-by-day chart.
void ShowDays(Chart* chart, const BiorhythmRows& rows, const QDate& today)
{
    // rows counts from 0 while the chart counts from 1, so chart row r takes rows[r - 1]. Each row
    // is labelled with its day of the month, counted from today's row.
    for (int r = 1; r <= int(rows.size()); ++r) {
        chart->setRow(r);
        chart->setRowLabel(DayRowLabel(today, r));
        for (int c = 1; c <= int(rows[r - 1].size()); ++c) {
            chart->setColumn(c);
            chart->setData(rows[r - 1][c - 1]);
        }
    }
}

} // namespace

Biorhythm::Biorhythm(QWidget* parent) : LoadOnce(parent)
{
    setObjectName("Biorhythm");
    setWindowTitle("Biorhythm");

    Label5 = NamedLabel(this, "Label5", "Biorhythms");
    MakeTitle(Label5);
    Label6 = NamedLabel(this, "Label6",
                        "The body and mind operate according to a series of regular cycles. These affect how you feel "
                        "and function. The charts show these cycles for the past week and next two weeks. The Biochart "
                        "shows how lucky you are - derived from the combined intellectual, emotional and intuition "
                        "cycles.");
    Label6->setWordWrap(true);
    Label4 = NamedLabel(this, "Label4", "Day you were born:");
    DTPicker1 = new DatePicker(this);
    DTPicker1->setObjectName("DTPicker1");
    DTPicker1->setCustomFormat(DatePicker::LongFormat);
    Command1 = NamedButton(this, "Command1", "Update");
    MSChart1 = DayChart(this, "MSChart1", {"Physical", "Intellectual", "Emotional", "Average"},
                        {QColor(200, 30, 30), QColor(30, 90, 210), QColor(20, 150, 60), QColor(120, 120, 120)});
    MSChart2 = DayChart(this, "MSChart2", {"Spiritual", "Aesthetic", "Awareness", "Intuition"},
                        {QColor(150, 60, 200), QColor(230, 130, 0), QColor(0, 150, 160), QColor(200, 40, 140)});
    Label1 = NamedLabel(this, "Label1", QString());
    Label2 = NamedLabel(this, "Label2", QString());
    Label3 = NamedLabel(this, "Label3", QString());
    Label7 = NamedLabel(this, "Label7", "     Biochart:");
    QFont bold = Label7->font();
    bold.setBold(true);
    Label7->setFont(bold);
    Label2->setFont(bold);
    MSChart3 = new Chart(this);
    MSChart3->setObjectName("MSChart3");
    // The Biochart has four rows, each filled from one of the four values of BiochartValues, in
    // the order of their labels.
    MSChart3->setRowCount(4);
    const char* rows[] = {"Intellectual", "Emotional", "Intuition", "Luck"};
    for (int r = 0; r < 4; ++r)
        MSChart3->setRowLabel(r + 1, rows[r]);
    MSChart3->setValueRange(-10, 10);
    MSChart3->setSeriesBrush(1, Chart::BrushPattern, QColor(90, 160, 240), QColor(30, 80, 170));
    MSChart3->setMinimumSize(260, 160);
    Option1[0] = new QRadioButton("Today", this);
    Option1[0]->setObjectName("Option1_0");
    // Today is checked at the start, so the first Biochart is for today.
    Option1[0]->setChecked(true);
    Option1[1] = new QRadioButton("Tomorrow", this);
    Option1[1]->setObjectName("Option1_1");
    Command6 = NamedPictureButton(this, "Command6", QStyle::SP_CustomBase, "Print", " Print form ", "document-print");
    Command2 = NamedPictureButton(this, "Command2", QStyle::SP_DialogCloseButton, "Close", " Close ");

    // The birth date, the Biochart and the explanation on the left; the two
    // day-by-day charts with their date marks on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(Label5);
    left->addWidget(Label6);
    left->addSpacing(8);
    left->addWidget(Label4);
    left->addWidget(DTPicker1);
    left->addWidget(Command1, 0, Qt::AlignLeft);
    left->addSpacing(8);
    left->addWidget(Label7);
    auto* days = new QHBoxLayout;
    days->addWidget(Option1[0]);
    days->addWidget(Option1[1]);
    days->addStretch(1);
    left->addLayout(days);
    left->addWidget(MSChart3, 1);
    // The three marks share one row: the first day at the left, the last at
    // the right, today's indented to stand under today's point
    // (placeTodayMark).
    auto* marks = new QGridLayout;
    marks->addWidget(Label1, 0, 0, Qt::AlignLeft);
    // Label1, Label2 and Label3 share cell 0,0. Label2 is aligned left like Label1, and
    // placeTodayMark moves it right with its left margin.
    marks->addWidget(Label2, 0, 0, Qt::AlignLeft);
    marks->addWidget(Label3, 0, 0, Qt::AlignRight);
    auto* right = new QVBoxLayout;
    right->addWidget(MSChart1, 1);
    right->addWidget(MSChart2, 1);
    right->addLayout(marks);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command6);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(1140, 720);

    // Queued: the chart maps its points anew only after it tells of its new
    // plot area.
    connect(MSChart1->chart(), &QChart::plotAreaChanged, this, &Biorhythm::placeTodayMark, Qt::QueuedConnection);
    connect(Command1, &QPushButton::clicked, this, &Biorhythm::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &Biorhythm::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &Biorhythm::Command2_Click);
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
}

void Biorhythm::placeTodayMark()
{
    QChart* chart = MSChart1->chart();
    const auto series = chart->series();
    // Before the chart holds a series there is no point to map, so the mark stays where it is.
    if (series.isEmpty())
        return;
    // Today's point, from the chart's scene to the left edge of the chart,
    // which is also the left edge of the row of marks.
    const QPointF point = chart->mapToScene(chart->mapToPosition(QPointF(kBiorhythmToday - 1, 0), series.first()));
    // The scene point is mapped to the view's pixels and then into MSChart1's own coordinates, the
    // same left edge as the row of marks.
    const int x = MSChart1->view()->mapTo(MSChart1, MSChart1->view()->mapFromScene(point)).x();
    const int half = Label2->fontMetrics().horizontalAdvance(Label2->text()) / 2;
    // The left margin puts the middle of Label2's text under the point. For example, x = 400 with
    // text 16 pixels wide gives a margin of 392. The margin is never negative.
    Label2->setContentsMargins(std::max(0, x - half), 0, 0, 0);
}

void Biorhythm::Skinning()
{
    ::Skinning(this, SkinFamily::Analyse,
               {.title = {Label5}, .body = {Label6}, .label = {Label4, Label7}, .other = {Label1, Label3}});
}

void Biorhythm::Form_Load()
{
    Skinning();
    // The row counts are set before any data, so ShowDays can fill rows 1 to 28.
    MSChart1->setRowCount(kBiorhythmDays);
    MSChart2->setRowCount(kBiorhythmDays);
    const QDate today = Today();
    // The first and last marks are the dates of the first and last rows: seven days before today
    // and twenty days after.
    Label1->setText(DayAndMonth(today.addDays(-7)));
    Label2->setText(QString::number(today.day()));
    // Label2's text must be set before placeTodayMark, because the centring uses the width of that
    // text.
    placeTodayMark();
    Label3->setText(DayAndMonth(today.addDays(20)));
    // A birth date the picker cannot show (before 1900, after 2100) is kept
    // as read: the picker shows none and the charts use the stored date.
    const QDate stored = StoredBirthDate(Settings[BirthDate]);
    if (DTPicker1->canShow(stored))
        DTPicker1->setValue(stored);
    else
        DTPicker1->setNoValue();
    // Draws all three charts from the date just loaded.
    Command1_Click();
}

void Biorhythm::Command1_Click()
{
    // The birth date comes from BirthDateToChart, given both the picker's value and the stored
    // text.
    const QDate birth = BirthDateToChart(DTPicker1->Value(), Settings[BirthDate]);
    const QDate today = Today();
    // BiorhythmDay with false gives today's day count from the birth date. Subtracting
    // kBiorhythmToday - 1 (7) makes row 1 seven days before today. For example, day 10000 gives
    // firstDay 9993.
    const int firstDay = BiorhythmDay(birth, today, false) - (kBiorhythmToday - 1);
    // Only the body chart gets the average column. Each std::array of cycle lengths is copied into
    // the vector that DayByDayChart takes.
    ShowDays(MSChart1, DayByDayChart(firstDay, {kBodyCycles.begin(), kBodyCycles.end()}, true), today);
    ShowDays(MSChart2, DayByDayChart(firstDay, {kSpiritCycles.begin(), kSpiritCycles.end()}, false), today);

    // With Tomorrow checked, the Biochart uses the next day's count, while both line charts stay
    // centred on today.
    const auto values = BiochartValues(BiorhythmDay(birth, today, Option1[1]->isChecked()));
    for (int r = 1; r <= 4; ++r) {
        MSChart3->setRow(r);
        MSChart3->setData(values[r - 1]);
    }
    // A stored date the picker cannot show stays as read until one is picked.
    if (DTPicker1->Value().isValid())
        Settings.set(BirthDate, BirthDateText(birth));
}

void Biorhythm::Option1_Click(int index)
{
    // Both options redraw the same way; the checked state is read in Command1_Click.
    Q_UNUSED(index);
    Command1_Click();
}

void Biorhythm::Command6_Click() { PrintWindowImage(this); }

// The window closes as rejected; nothing is saved here beyond what Command1_Click has already
// stored.
void Biorhythm::Command2_Click() { done(QDialog::Rejected); }
