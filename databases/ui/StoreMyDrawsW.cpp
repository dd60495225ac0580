/*
 * Collects hand-picked lottery entries in a grid and saves them to the saved-entries file.
 * Form_Load lists the lotteries and selects the first, which through List1_Click reads that
 * lottery's header and shapes the number boxes. Add checks the typed numbers against that lottery
 * and writes them at the first empty row, so the filled rows stay packed from row 1. ChosenRow,
 * set by Add or a grid click, is the row the delete and move buttons act on, and filledRows gives
 * the count they and Save rely on. Save writes every filled row and closes; Close, Escape and the
 * close box ask first when row 1 is filled.
 */
#include "databases/ui/StoreMyDrawsW.h"
#include "core/ui/DatabaseList.h"

#include "core/OpenLottery.h"
#include "core/ui/Skinning.h"
#include "databases/EntryEdit.h"
#include "databases/DrawCheck.h"
#include "databases/ui/DrawEntry.h"
#include "databases/ui/EntryControls.h"
#include "databases/SavedEntries.h"
#include "core/ui/TipBox.h"
#include "generators/Tips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/Dates.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/Text.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kGridRows = 200;               // heading row and rows 1 to 199
constexpr int kGridCols = kSavedEntryFields; // one column a field
// Separates the lines of the close warning built in confirmClose.
const QString kNewLine = QStringLiteral("\r\n");
} // namespace

// Only builds and lays out the controls; the date, skin and lottery list are set later in
// Form_Load.
StoreMyDrawsW::StoreMyDrawsW(QWidget* parent) : LoadOnce(parent)
{
    setObjectName("StoreMyDrawsW");
    setWindowTitle("Store Draws Entries");

    Label5 = NamedLabel(this, "Label5", "Store lottery draw entries");
    MakeTitle(Label5);
    Label9 = NamedLabel(this, "Label9",
                        "If you pick your lottery numbers manually, enter them here so they can be saved to disk. "
                        "You can then view them, print them, and check them against the latest draw results to see "
                        "if you have won anything.");
    Label9->setWordWrap(true);
    Label8 = NamedLabel(this, "Label8", "Select the lottery:");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    Label7 = NamedLabel(this, "Label7", "Draw date:");
    DTPicker1 = new DatePicker(this);
    DTPicker1->setObjectName("DTPicker1");
    LimitToStoredDates(DTPicker1); // the stored date has a two-digit year
    Label1 = NamedLabel(this, "Label1", "Enter your numbers:");
    Label2 = NamedLabel(this, "Label2", " Pball");
    LabelPName = NamedLabel(this, "LabelPName", "Player/syndicate:");
    TextPName = NamedLineEdit(this, "TextPName");
    TextPName->setToolTip(" Enter the player's name or syndicate name ");
    Text1 = MakeNumberBoxes(this);
    Command2 = NamedButton(this, "Command2", "Add", " Add this entry to the grid ");
    Command4 = NamedPictureButton(this, "Command4", QStyle::SP_TrashIcon, QString(), " Delete current row ");
    Command5 = NamedPictureButton(this, "Command5", QStyle::SP_ArrowUp, QString(), " Move current row up ");
    Command6 = NamedPictureButton(this, "Command6", QStyle::SP_ArrowDown, QString(), " Move current row down ");
    Command3 = NamedPictureButton(this, "Command3", QStyle::SP_DialogSaveButton, "Save",
                                  " Save all lottery entries in the grid ", "document-save");
    Command1 = NamedPictureButton(this, "Command1", QStyle::SP_DialogCloseButton, "Close", " Close the window ");
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    // The grid gives up rows first in a short window.
    MSFlexGrid1->setMinimumHeight(MSFlexGrid1->fontMetrics().height() * 6);
    MSFlexGrid1->setPreferredHeight(MSFlexGrid1->fontMetrics().height() * 20);
    // SetUpEntryGrid fixes the column widths that the over lambda reads below, so this call must
    // come before the inputs are laid out.
    SetUpEntryGrid(MSFlexGrid1, kGridRows,
                   {"-------DATE--------", "--NUM--", "---LOTTERY NAME---", "---PLAYER NAME---"});

    // The input controls stand in one row above the grid, each over the
    // column it fills.
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(0);
    // The left margin matches the grid's frame, so each layout column starts where its grid column
    // starts inside that frame.
    inputs->setContentsMargins(MSFlexGrid1->frameWidth(), 0, 0, 0);
    // Fixes a control 8 pixels narrower than its grid column but gives the layout column the full
    // width, so neighbouring controls keep a gap and stay over their columns: a 60-pixel column
    // holds a 52-pixel box.
    const auto over = [&](QWidget* control, int col, int row, int rowSpan = 1) {
        control->setFixedWidth(MSFlexGrid1->ColWidth(col) - 8);
        inputs->setColumnMinimumWidth(col, MSFlexGrid1->ColWidth(col));
        inputs->addWidget(control, row, col, rowSpan, 1, Qt::AlignLeft | Qt::AlignTop);
    };
    inputs->addWidget(Label7, 0, kDateColumn);
    over(DTPicker1, kDateColumn, 1);
    // The heading spans every main-number column, from kFirstNumberColumn through kLastMainColumn.
    inputs->addWidget(Label1, 0, kFirstNumberColumn, 1, kLastMainColumn - kFirstNumberColumn + 1);
    // Text1 is indexed from 1: box i lands over grid column kFirstNumberColumn + i - 1, through
    // box kExtraBallColumn.
    for (int i = 1; i <= kExtraBallColumn; ++i)
        over(Text1[i], kFirstNumberColumn + i - 1, 1);
    inputs->addWidget(Label2, 0, kExtraBallColumn);
    inputs->addWidget(Label8, 0, kLotteryColumn);
    // The list takes rows 1 and 2 and is held to four text lines high, so it shares row 2 with the
    // Add button under the name box.
    over(List1, kLotteryColumn, 1, 2);
    List1->setFixedHeight(List1->fontMetrics().height() * 4 + 2 * List1->frameWidth());
    inputs->addWidget(LabelPName, 0, kNameColumn);
    over(TextPName, kNameColumn, 1);
    inputs->addWidget(Command2, 2, kNameColumn, Qt::AlignLeft | Qt::AlignBottom);
    // Only the database-file column stretches, so spare width goes there and the columns with
    // inputs keep their grid widths.
    inputs->setColumnStretch(kDbaseFileColumn, 1);

    // The row commands and Save and Close under the grid: the grid is as
    // wide as the inputs over its columns, and beside it the buttons would
    // leave a screen scaled to 150 % (or lie over the grid).
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(Command4);
    rowButtons->addWidget(Command5);
    rowButtons->addWidget(Command6);
    rowButtons->addStretch(1);
    rowButtons->addWidget(Command3);
    rowButtons->addWidget(Command1);
    auto* gridRow = new QVBoxLayout;
    // Left alignment keeps the grid at its own width under the inputs instead of stretching it
    // across the window.
    gridRow->addWidget(MSFlexGrid1, 1, Qt::AlignLeft);
    gridRow->addLayout(rowButtons);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label5);
    main->addWidget(Label9);
    main->addLayout(inputs);
    main->addLayout(gridRow, 1);
    // Tab goes as the controls stand: along the row above the grid, then the
    // grid and the buttons beside it.
    SetTabOrder({DTPicker1, Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6], Text1[7], Text1[8], List1,
                 TextPName, Command2, MSFlexGrid1, Command4, Command5, Command6, Command3, Command1});

    ConnectListChoice(List1, this, &StoreMyDrawsW::List1_Click);
    connect(MSFlexGrid1, &FlexGrid::Click, this, &StoreMyDrawsW::MSFlexGrid1_Click);
    connect(Command1, &QPushButton::clicked, this, &StoreMyDrawsW::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StoreMyDrawsW::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StoreMyDrawsW::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &StoreMyDrawsW::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &StoreMyDrawsW::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &StoreMyDrawsW::Command6_Click);
}

void StoreMyDrawsW::Skinning()
{
    ::Skinning(this, SkinFamily::Databases, {.title = {Label5}, .body = {Label9}, .label = {}, .other = {}});
}

// Applies the skin, sets the date box to today in short form and fills the lottery list; with no
// lottery listed only the warning is shown.
void StoreMyDrawsW::Form_Load()
{
    Skinning();
    DTPicker1->setCustomFormat(DatePicker::ShortFormat);
    DTPicker1->setValue(Today());
    if (ListDatabases(List1) > 0)
        List1->setCurrentRow(0); // runs the lottery choice
    else
        MsgBox("No lotteries to display!    ", vbExclamation, "Error!");
}

// Reads only the chosen lottery's header, enough to shape the number boxes and check typed
// numbers. lotteryRead_ records whether it could be read; an unread lottery gets a default-built
// LotteryDefinition so the boxes still reset.
void StoreMyDrawsW::List1_Click()
{
    const int index = List1->currentRow();
    // No row (-1) or a row beyond kMaxDatabases leaves the previous lottery in force.
    if (index < 0 || index >= kMaxDatabases)
        return;
    Hourglass wait;
    lotteryRead_ = ReadOpenLotteryHeader(DbaseFiles[index]);
    ShowNumberBoxes(Text1, Label2, lotteryRead_ ? OpenLotteryDefinition() : LotteryDefinition{});
    // Delete and move need a row of at least 1, so they do nothing now.
    ChosenRow = 0; // no row chosen until one is clicked or added
}

// Counts rows from row 1 whose date cell is filled, stopping at the first empty one; because Add
// and delete keep rows packed, this is also the last used row. With rows 1 to 3 filled it returns
// 3, and at most it returns kGridRows - 1, 199.
int StoreMyDrawsW::filledRows() const
{
    int n = 0;
    while (n + 1 < kGridRows && !MSFlexGrid1->TextMatrix(n + 1, kDateColumn).isEmpty())
        ++n;
    return n;
}

void StoreMyDrawsW::Command2_Click()
{
    const int lottery = List1->currentRow();
    // With no valid list row the message is skipped; numbers then stays empty below and only the
    // tip is shown.
    if (!lotteryRead_ && lottery >= 0 && lottery < kMaxDatabases) {
        // No number can be checked against a lottery that could not be read.
        MsgBox("The lottery database " + DbaseFiles[lottery]
                   + " cannot be read.    \r\n"
                     "Please choose another lottery.    ",
               vbExclamation, "Error!");
        return;
    }
    // Slot 0 stays empty so each box index matches its array index.
    std::array<QString, 9> texts;
    for (int i = 1; i <= kExtraBallColumn; ++i)
        texts[i] = Text1[i]->text();
    // numbers is empty when the lottery is unread or the typed numbers fail the check; either way
    // only tip 6 is shown and the boxes keep their text.
    const auto numbers = lotteryRead_ ? TypedEntryNumbers(texts, OpenLotteryDefinition()) : std::nullopt;
    if (!numbers) {
        ShowTip(6);
        return;
    }
    // r is the first empty row: with 199 rows filled r is 200, past the last grid row, so the add
    // is refused.
    const int r = filledRows() + 1;
    if (r >= kGridRows) {
        MsgBox("The grid is full. Please save these entries first.  ", vbExclamation, "Error!");
        return;
    }
    SavedEntry entry;
    entry.date = FormatShortDate(DTPicker1->Value());
    entry.numbers = *numbers;
    // The lottery name and database file come from LotteryName and DbaseFile, not from the list's
    // text.
    entry.lottery = LotteryName;
    entry.name = SavedEntryField(TextPName->text());
    entry.dbaseFile = DbaseFile;
    FlexGrid* g = MSFlexGrid1;
    // Scrolls so the new row shows a few rows below the top: with r = 10 and the top at row 1, 11
    // > 7, so row 5 becomes the top row; with r = 3 and the top at row 1 nothing moves.
    if (r + g->TopRow() > 7)
        g->setTopRow(std::max(1, r - 5));
    // Column order is the one EntryField and SetEntryField share, so Save can rebuild the entry
    // from these cells.
    for (int c = 0; c < kGridCols; ++c)
        g->setTextMatrix(r, c, EntryField(entry, c));
    ChosenRow = r;
    highlight();
    // Only the number boxes are cleared; date, lottery and player stay for the next line of the
    // same draw.
    for (int i = 1; i <= kExtraBallColumn; ++i)
        Text1[i]->clear();
}

void StoreMyDrawsW::highlight() { HighlightRow(MSFlexGrid1, ChosenRow, kDbaseFileColumn); }

// The clicked row may be empty; delete and move check it against filledRows before acting.
void StoreMyDrawsW::MSFlexGrid1_Click()
{
    ChosenRow = MSFlexGrid1->Row();
    highlight();
}

// Exchanges every column's text between rows a and b, the database-file column included.
void StoreMyDrawsW::swapRows(int a, int b)
{
    for (int c = 0; c < kGridCols; ++c) {
        const QString t = MSFlexGrid1->TextMatrix(a, c);
        MSFlexGrid1->setTextMatrix(a, c, MSFlexGrid1->TextMatrix(b, c));
        MSFlexGrid1->setTextMatrix(b, c, t);
    }
}

// Shifts each filled row after ChosenRow up one and blanks the old last row: with 4 rows and row 2
// chosen, rows 3 and 4 move to 2 and 3 and row 4 is cleared. ChosenRow keeps its number, so the
// highlight falls on the row that moved up.
void StoreMyDrawsW::Command4_Click()
{
    const int s = ChosenRow;
    const int n = filledRows();
    if (s < 1 || s > n)
        return;
    for (int i = s; i < n; ++i)
        for (int c = 0; c < kGridCols; ++c)
            MSFlexGrid1->setTextMatrix(i, c, MSFlexGrid1->TextMatrix(i + 1, c));
    for (int c = 0; c < kGridCols; ++c)
        MSFlexGrid1->setTextMatrix(n, c, QString());
    highlight();
}

// Swaps the chosen row with the one above and lets the choice follow it; row 1 and no choice do
// nothing.
void StoreMyDrawsW::Command5_Click()
{
    const int m = ChosenRow;
    if (m <= 1)
        return;
    // A chosen empty row is not moved, only highlighted again.
    if (m > filledRows()) {
        highlight();
        return;
    }
    swapRows(m, m - 1);
    ChosenRow = m - 1;
    highlight();
}

// Swaps the chosen row with the one below; the last filled row or an empty one is only
// highlighted, as there is no filled row below to swap with.
void StoreMyDrawsW::Command6_Click()
{
    const int m = ChosenRow;
    if (m < 1)
        return;
    if (m + 1 > filledRows()) {
        highlight();
        return;
    }
    swapRows(m, m + 1);
    ChosenRow = m + 1;
    highlight();
}

// Rebuilds one SavedEntry per filled row with SetEntryField, the reverse of the EntryField calls
// in Add, and hands them all to AppendSavedEntries in grid order.
void StoreMyDrawsW::Command3_Click()
{
    QList<SavedEntry> entries;
    const int n = filledRows();
    for (int r = 1; r <= n; ++r) {
        SavedEntry e;
        for (int c = 0; c < kGridCols; ++c)
            SetEntryField(e, c, MSFlexGrid1->TextMatrix(r, c));
        entries << e;
    }
    if (!entries.isEmpty()) {
        if (QString why; !AppendSavedEntries(entries, kSavedEntriesFile, &why)) {
            MsgBox("Your entries could not be saved to " + kSavedEntriesFile + ": " + why + ".  ", vbExclamation,
                   "Error!");
            // On failure the dialog stays open with the grid intact, so the save can be tried
            // again.
            return;
        }
        MsgBox("Your entries have been saved.  ", vbInformation); // under the application's title
    }
    // Closing as accepted bypasses confirmClose, so no warning follows a save; an empty grid
    // closes the same way without writing.
    done(QDialog::Accepted);
}

// Returns true to let the dialog close. Because rows are packed, an empty date in row 1 means an
// empty grid, and then nothing is asked.
bool StoreMyDrawsW::confirmClose()
{
    if (MSFlexGrid1->TextMatrix(1, kDateColumn).isEmpty())
        return true;
    return MsgBox("If you have made changes you should    " + kNewLine + "click Save to save them. If you        "
                      + kNewLine + "continue, any changes will be lost.    ",
                  vbOKCancel + vbExclamation, "Warning!")
        == vbOK;
}

void StoreMyDrawsW::Command1_Click()
{
    if (confirmClose())
        done(QDialog::Rejected);
}

// QDialog::reject is what Escape and the window's close box call, so they ask the same question as
// Close.
void StoreMyDrawsW::reject()
{
    if (confirmClose())
        QDialog::reject();
}
