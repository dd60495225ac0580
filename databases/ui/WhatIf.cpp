/*
 * Tallies how a set of number lines would have fared against the draws of a chosen lottery.
 * List1_Click resets the grid, loads the lottery's draws and definition, and may fill the grid
 * with the saved lines for that lottery; Add appends typed lines and the delete button removes the
 * chosen one. Check reloads the lottery if the open-lottery generation has changed since it was
 * chosen, then gridLines turns the grid into BallRows for WhatIfTally and WhatIfReport writes the
 * result into the read-only box. lotteryChosen_, lotteryLoaded_ and lottery_ carry the choice
 * between handlers, and each handler returns early while Busy is set.
 */
#include "databases/ui/WhatIf.h"
#include "core/ui/DatabaseList.h"
#include "platform/ui/Colours.h"

#include "core/OpenLottery.h"
#include "databases/DatabaseLoader.h"
#include "core/ui/Skinning.h"
#include "databases/DrawCheck.h"
#include "databases/ui/EntryControls.h"
#include "databases/SavedEntries.h"
#include "generators/Entries.h"
#include "core/ui/TipBox.h"
#include "generators/Tips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/Text.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kGridRows = 1000; // heading row and rows 1 to 999
// Column 0 holds the line number, 1 to 7 the main balls, 8 the extra ball, and 9 is the column
// highlight passes to HighlightRow.
constexpr int kGridCols = 10;
// Shared by the report box and the error messages when a lottery cannot be loaded.
const QString kCannotRead = QStringLiteral("This lottery database cannot be read.");
} // namespace

// Builds and lays out the controls; the grid's size and headings come later from InitGrid.
WhatIf::WhatIf(QWidget* parent) : LoadOnce(parent)
{
    setObjectName("WhatIf");
    setWindowTitle("What if...?");

    Label5 = NamedLabel(this, "Label5", "What if...?");
    MakeTitle(Label5);
    Label9 = NamedLabel(this, "Label9",
                        "What if you had played the same lottery numbers each week since the lottery started. Would "
                        "you have won the jackpot? What if you had bought 10 tickets each week. Of course, it would be "
                        "expensive, but if you would have won, it would have been worth it. What if...");
    Label4 =
        NamedLabel(this, "Label4",
                   "You can load lottery entries that have been saved to disk or type them in directly. Tip: Choose "
                   "one of the methods of picking lottery entries, such as Full Selection, save the entries, then "
                   "load them here to see how good that method is.");
    Label9->setWordWrap(true);
    Label4->setWordWrap(true);
    Label8 = NamedLabel(this, "Label8", "1. Select lottery:");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    // Caps the list at sixteen widths of the letter M, so the left column stays narrow beside the
    // grid and the report.
    List1->setMaximumWidth(List1->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16);
    Label1 = NamedLabel(this, "Label1", "2. Enter numbers:");
    Label2 = NamedLabel(this, "Label2", "Pball:");
    Text1 = MakeNumberBoxes(this);
    // Room for two digits is enough here and keeps the window within a
    // 1280-pixel screen beside the grid and the report.
    for (int i = 1; i <= kExtraBallColumn; ++i)
        Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    Command2 = NamedButton(this, "Command2", "Add", " Add this lottery entry ");
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    // No horizontal scrolling: InitGrid fits the grid's width to its columns instead.
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid gives up rows first in a short window.
    MSFlexGrid1->setMinimumHeight(MSFlexGrid1->fontMetrics().height() * 8);
    MSFlexGrid1->setPreferredHeight(MSFlexGrid1->fontMetrics().height() * 20);
    Command4 = NamedPictureButton(this, "Command4", QStyle::SP_TrashIcon, QString(), " Delete selected lottery entry ");
    Label3 = NamedLabel(this, "Label3", "3. Check numbers:");
    Command3 = NamedButton(this, "Command3", "Check", " See if you have won! ");
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setTabChangesFocus(true);
    // Wide enough for the sample report line plus 40 pixels.
    Text2->setMinimumWidth(Text2->fontMetrics().horizontalAdvance(" 0 - match + powerball = 000000 times") + 40);
    Command1 = NamedPictureButton(this, "Command1", QStyle::SP_DialogCloseButton, "Close", " Close the window ");

    auto* numbers = new QGridLayout;
    // Boxes 1 to 7 fill the first row; box 8, the extra ball, goes two rows down in column 0 under
    // its label.
    for (int i = 1; i <= 7; ++i)
        numbers->addWidget(Text1[i], 0, i - 1);
    numbers->addWidget(Label2, 1, 0);
    numbers->addWidget(Text1[8], 2, 0);
    // Add spans columns 2 to 6 of the extra-ball row, set to their right edge.
    numbers->addWidget(Command2, 2, 2, 1, 5, Qt::AlignRight | Qt::AlignBottom);
    // Column 7 takes the spare width, so the boxes stay packed to the left.
    numbers->setColumnStretch(7, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(Label8);
    left->addWidget(List1);
    left->addWidget(Label1);
    left->addLayout(numbers);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(MSFlexGrid1, 1);
    gridColumn->addWidget(Command4, 0, Qt::AlignLeft);
    auto* right = new QVBoxLayout;
    right->addWidget(Label3);
    right->addWidget(Command3);
    right->addWidget(Text2, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(gridColumn);
    // Only the report column grows when the window widens.
    body->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label5);
    main->addWidget(Label9);
    main->addWidget(Label4);
    main->addLayout(body, 1);
    main->addLayout(buttons);

    ConnectListChoice(List1, this, &WhatIf::List1_Click);
    connect(MSFlexGrid1, &FlexGrid::Click, this, &WhatIf::MSFlexGrid1_Click);
    connect(Command1, &QPushButton::clicked, this, &WhatIf::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WhatIf::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &WhatIf::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &WhatIf::Command4_Click);
}

void WhatIf::Skinning()
{
    ::Skinning(this, SkinFamily::Analyse,
               {.title = {Label5}, .body = {Label9, Label4}, .label = {Label8, Label1, Label2, Label3}, .other = {}});
}

// Fills the lottery list without choosing a row, so nothing loads until the user picks a lottery;
// Busy starts false so the handlers run.
void WhatIf::Form_Load()
{
    Skinning();
    InitGrid();
    ListDatabases(List1); // no lottery is chosen yet
    Busy = false;
}

// Resets the grid to kGridRows by kGridCols empty cells. Columns 0 to 8 get a width of six digits
// plus 8 pixels and centred text; the loop writes Num0 and Num8 too, which are then overwritten,
// so the headings read Line, Num1 to Num7 and Pball.
void WhatIf::InitGrid()
{
    FlexGrid* g = MSFlexGrid1;
    g->setRows(kGridRows);
    g->setCols(kGridCols);
    g->Clear();
    const int width = g->fontMetrics().horizontalAdvance("000000") + 8;
    for (int c = 8; c >= 0; --c) {
        g->setColWidth(c, width);
        g->setColAlignment(c, Qt::AlignHCenter);
        g->setTextMatrix(0, c, QStringLiteral("Num%1").arg(c));
    }
    g->setTextMatrix(0, 0, "Line");
    g->setTextMatrix(0, 8, "Pball");
    g->setCellForeColor(0, 8, ToQColor(kExtraBallColour));
    // In a narrow window the grid gives up its last columns first.
    g->fitWidthToColumns(8, 3);
    // The current cell starts on the first data cell, and ChosenRow 0 leaves delete with nothing
    // to act on.
    g->setRow(1);
    g->setCol(1);
    ChosenRow = 0;
}

// Loads the whole lottery, not just its header, since Check tallies against its draws.
// lotteryChosen_ is set even when the load fails, which makes Add refuse numbers instead of
// falling back to the 1-to-60 default.
void WhatIf::List1_Click()
{
    if (Busy)
        return;
    {
        BusyGuard busy;
        Hourglass wait;
        InitGrid();
        Text2->clear();
        lotteryChosen_ = true;
        lotteryLoaded_ = LoadDatabase(List1->currentRow());
        loadedGeneration_ = OpenLotteryGeneration();
        lottery_ = OpenLotteryDefinition();
        // Clamped to 0..7 because the grid and the box row have seven main-number columns.
        lottery_.ballsDrawn = std::clamp(lottery_.ballsDrawn, 0, 7);
        ShowNumberBoxes(Text1, Label2, lottery_);
    }
    // No line can be checked against a lottery that cannot be read: the
    // report box says so, and its saved lines are not offered.
    if (!lotteryLoaded_) {
        Text2->setPlainText(kCannotRead);
        return;
    }
    // With no saved file there is nothing to offer, so no question is asked.
    if (!SavedEntriesExist())
        return;
    if (MsgBox("Load saved draws?    ", vbYesNo + vbQuestion, "What if?") != vbYes)
        return;

    BusyGuard busy;
    Hourglass wait;
    // Saved lines hold the lottery's whole name, which the list may show cut.
    // The grid takes the first lines; an empty row stays after them.
    QString why;
    // At most kGridRows - 2, 998, lines are read, so they fill rows 1 to 998 and row 999 stays
    // free.
    const auto saved = SavedLinesOf(LotteryName, kGridRows - 2, &why);
    // On a read failure the grid stays cleared and the lottery stays loaded, so lines can still be
    // typed.
    if (!saved) {
        MsgBox("Your saved lottery entries could not be read from " + kSavedEntriesFile + ": " + why
                   + ". The file is left as it is.  ",
               vbExclamation, "Error!");
        return;
    }
    const std::vector<BallRow>& lines = *saved;
    const int n = static_cast<int>(lines.size());
    FlexGrid* g = MSFlexGrid1;
    // Each row is numbered from 1 in column 0; ball values below 1 leave the cell empty, so a
    // short line shows blanks, not zeros.
    for (int r = 1; r <= n; ++r) {
        g->setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= kExtraBallColumn; ++c) {
            const int v = lines[r - 1][c];
            g->setTextMatrix(r, c, v >= 1 ? QString::number(v) : QString());
        }
        g->setCellForeColor(r, 8, ToQColor(kExtraBallColour));
    }
    // Back to the top with no row chosen, so delete acts only after a click.
    g->setTopRow(1);
    ChosenRow = 0;
}

void WhatIf::highlight() { HighlightRow(MSFlexGrid1, ChosenRow, 9); }

// Appends the typed line at the first row whose line-number cell is empty and numbers it by that
// row.
void WhatIf::Command2_Click()
{
    if (Busy)
        return;
    std::array<QString, 9> texts;
    for (int i = 1; i <= kExtraBallColumn; ++i)
        texts[i] = Text1[i]->text();
    // A chosen lottery that failed to load cannot judge the numbers, so nothing is added.
    if (lotteryChosen_ && !lotteryLoaded_) {
        MsgBox(kCannotRead + "    ", vbExclamation, "Error!");
        return;
    }
    // Before a lottery is chosen the numbers run 1 to 60.
    LotteryDefinition lottery = lottery_;
    if (!lotteryChosen_) {
        lottery = LotteryDefinition{};
        lottery.ballsDrawn = 7;
        lottery.maxBall = 60;
    }
    const int balls = std::clamp(lottery.ballsDrawn, 0, 7);
    // On a failed check the boxes keep their text so it can be corrected.
    if (!TypedEntryValid(texts, lottery, std::min(4, balls), false)) {
        ShowTip(6);
        return;
    }
    FlexGrid* g = MSFlexGrid1;
    int r = 1;
    // Scans column 0 from row 1: with rows 1 to 3 numbered, r is 4. A full grid ends with r at
    // kGridRows, 1000, past the last row.
    while (r < kGridRows && !g->TextMatrix(r, 0).isEmpty())
        ++r;
    if (r >= kGridRows) {
        MsgBox("The grid is full. Please delete some lines first.  ", vbExclamation, "Error!");
        return;
    }
    g->setTextMatrix(r, 0, QString::number(r));
    for (int c = 1; c <= 7; ++c)
        g->setTextMatrix(r, c, c <= balls ? texts[c].trimmed() : QString());
    g->setTextMatrix(r, 8, lottery.extraBallMax > 0 ? texts[kExtraBallColumn].trimmed() : QString());
    g->setCellForeColor(r, 8, ToQColor(kExtraBallColour));
    for (int i = 1; i <= kExtraBallColumn; ++i)
        Text1[i]->clear();
    ChosenRow = r;
    highlight();
}

void WhatIf::MSFlexGrid1_Click()
{
    ChosenRow = MSFlexGrid1->Row();
    highlight();
}

// Copies each following row up one until an empty row has been copied, which blanks the old last
// row: with rows 1 to 3 filled and row 2 chosen, row 3 moves to 2, then empty row 4 moves to 3 and
// the loop stops.
void WhatIf::Command4_Click()
{
    if (Busy || ChosenRow < 1)
        return;
    FlexGrid* g = MSFlexGrid1;
    const int r = ChosenRow;
    if (g->TextMatrix(r, 0).isEmpty())
        return;
    const int last = kGridRows - 1;
    // Read before shifting: in a full grid no empty row follows row 999, so the loop never copies
    // a blank over it and it is cleared below.
    const bool lastHeld = !g->TextMatrix(last, 0).isEmpty();
    for (int v = r + 1; v <= last; ++v) {
        for (int c = kGridCols - 1; c >= 0; --c)
            g->setTextMatrix(v - 1, c, g->TextMatrix(v, c));
        if (g->TextMatrix(v, 0).isEmpty())
            break;
    }
    if (lastHeld) // a full grid: its last row has moved up
        for (int c = 0; c < kGridCols; ++c)
            g->setTextMatrix(last, c, QString());
    highlight();
}

// Reads rows from 1 until the first whose Num1 cell is empty, turning cells 1 to kExtraBallColumn
// into numbers with CellFromText; slot 0 of each BallRow stays zero.
std::vector<BallRow> WhatIf::gridLines() const
{
    std::vector<BallRow> lines;
    for (int r = 1; r < kGridRows && !MSFlexGrid1->TextMatrix(r, 1).isEmpty(); ++r) {
        BallRow line{};
        for (int c = 1; c <= kExtraBallColumn; ++c)
            line[c] = CellFromText(MSFlexGrid1->TextMatrix(r, c));
        lines.push_back(line);
    }
    return lines;
}

// Uses lottery_, the definition copied when the lottery was chosen, with its ball count clamped to
// 7.
WhatIfTallies WhatIf::CheckIt() const { return WhatIfTally(gridLines(), Draws, DrawCount(), lottery_); }

void WhatIf::Command3_Click()
{
    if (Busy)
        return;
    if (Val(MSFlexGrid1->TextMatrix(1, 1)) == 0)
        return; // no line typed or loaded
    // The list's current row alone is no choice: taking the focus makes its
    // first item current without loading that lottery.
    if (!lotteryChosen_ || List1->selectedItems().isEmpty()) {
        MsgBox("Select a lottery first!    ", vbExclamation, "Error!");
        return;
    }
    BusyGuard busy;
    Hourglass wait;
    // Cleared first, so a failure below leaves only its own message.
    Text2->clear();
    // Another window may have opened another lottery since this one was
    // chosen: the check runs against the lottery chosen here.
    if (OpenLotteryGeneration() != loadedGeneration_) {
        // Reloads the row still chosen in the list and records the new generation, so the next
        // check does not reload again.
        lotteryLoaded_ = LoadDatabase(List1->currentRow());
        loadedGeneration_ = OpenLotteryGeneration();
    }
    if (!lotteryLoaded_) {
        Text2->setPlainText(kCannotRead);
        MsgBox(kCannotRead + "    ", vbExclamation, "Error!");
        return;
    }
    const WhatIfTallies tallies = CheckIt();
    Text2->setPlainText(WhatIfReport(tallies, DrawCount(), lottery_));
}

void WhatIf::Command1_Click()
{
    // Every command runs to its end before the next click is handled, so
    // nothing can still be working here.
    done(QDialog::Rejected);
}
