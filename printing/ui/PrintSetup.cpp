/*
 * A dialog for editing lottery play-slip print templates: a set of header boxes for mark size,
 * board layout, margins and the number-grid geometry, and a grid of X/Y positions for each main
 * and Powerball number. Choosing a template reads it into the boxes and grid. Generate computes
 * positions from the boxes, Save writes boxes and grid to a template file, and Test print draws
 * every mark on the printer. List3 shows template names, and the hidden List2 holds each one's
 * file at the same index. positionsRead_ and cellAsRead_ let unchanged cells keep the precision of
 * the stored values, and nameRead_, nameShown_ and nameKept_ let an unchanged name keep its full
 * length.
 */
#include "printing/ui/PrintSetup.h"

#include "core/DataFiles.h"
#include "core/OpenLottery.h"
#include "databases/DatabaseLoader.h"
#include "core/ui/DatabaseList.h"
#include "core/ui/HelpCommands.h"
#include "core/ui/Skinning.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Printer.h"
#include "printing/ui/SlipMarks.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Row 0 holds the column headings, and rows 1 to kSlipNumbers hold one slip number each.
constexpr int kGridRows = kSlipNumbers + 1;
const QColor kPlainCell(255, 255, 255);  // &HFFFFFF
const QColor kEditedCell(255, 255, 192); // &HC0FFFF, light yellow

// A right-aligned header box that takes up to 12 characters but is only about seven digits wide,
// so longer text scrolls inside it.
QLineEdit* box(QWidget* parent, const QString& name, const QString& text)
{
    QLineEdit* edit = NamedLineEdit(parent, name, text);
    edit->setMaxLength(12);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A frame of one or two labelled boxes.
QGroupBox* frame(QWidget* parent, const QString& title, const QList<QPair<QString, QLineEdit*>>& rows)
{
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    // The column of six frames fits at 144 dots an inch, and on a screen
    // scaled to 150 %.
    form->setContentsMargins(6, 2, 6, 2);
    form->setVerticalSpacing(3);
    // An empty label gives a row with the box alone, as the "Numbers per row" frames use.
    for (const auto& [label, edit] : rows) {
        edit->setParent(group);
        form->addRow(label, edit);
    }
    return group;
}

QLabel* heading(QWidget* parent, const QString& text)
{
    QLabel* label = NamedLabel(parent, QString(), text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

PrintSetup::PrintSetup(QWidget* parent) : LoadOnce(parent)
{
    setObjectName(QStringLiteral("PrintSetup"));
    setWindowTitle(QStringLiteral("Lottery slip print setup"));
    const SlipHeader defaults = DefaultSlipHeader();
    // Each header box starts with the default for its field and is recorded in boxes_ under that
    // field, so Header(), HeaderBox() and List3_Click reach it by SlipField rather than by widget
    // name.
    auto named = [&](const char* name, SlipField field) {
        QLineEdit* edit = box(this, QString::fromLatin1(name), defaults[field]);
        boxes_[field] = edit;
        return edit;
    };

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    // Never shown: it holds the template file for each List3 entry at the same row.
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setVisible(false);
    for (QListWidget* list : {List1, List3}) {
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
        list->setMinimumHeight(list->fontMetrics().height() * 5);
    }
    Text3 = NamedLineEdit(this, QStringLiteral("Text3"));
    Text3->setMaxLength(50);

    Frame1 = new QGroupBox(QStringLiteral(" Orientation "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1[0] = new QRadioButton(QStringLiteral("Portrait"), Frame1);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1] = new QRadioButton(QStringLiteral("Landscape"), Frame1);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    // Landscape is the default; Generate gets this box's state, and Save stores orientation 1 for
    // it.
    Option1[1]->setChecked(true);
    // These get their numbering diagrams in Form_Load.
    Label5 = NamedLabel(Frame1, QStringLiteral("Label5"), QString());
    Label7 = NamedLabel(Frame1, QStringLiteral("Label7"), QString());
    auto* orientation = new QGridLayout(Frame1);
    orientation->addWidget(Option1[0], 0, 0);
    orientation->addWidget(Option1[1], 0, 1);
    orientation->addWidget(Label5, 1, 0);
    orientation->addWidget(Label7, 1, 1);

    // Header() and List3_Click index boxes_ for every field below kSlipFieldCount, so each such
    // field needs a box made here.
    Text1[0] = named("Text1_0", MarkWidth);
    Text1[1] = named("Text1_1", MarkHeight);
    Text7[0] = named("Text7_0", BoardsAcross);
    Text7[1] = named("Text7_1", BoardsDown);
    Text8[0] = named("Text8_0", BoardSepX);
    Text8[1] = named("Text8_1", BoardSepY);
    Text2[0] = named("Text2_0", MarginX);
    Text2[1] = named("Text2_1", MarginY);
    Text9 = named("Text9", NumbersPerRow);
    Text6[2] = named("Text6_2", FirstNumX);
    Text6[3] = named("Text6_3", FirstNumY);
    Text6[0] = named("Text6_0", NumSepX);
    Text6[1] = named("Text6_1", NumSepY);
    Text2[2] = named("Text2_2", PballNumbersPerRow);
    Text2[3] = named("Text2_3", FirstPballX);
    Text2[4] = named("Text2_4", FirstPballY);
    Text2[5] = named("Text2_5", PballSepX);
    Text2[6] = named("Text2_6", PballSepY);

    const QString across = QStringLiteral("Horizontal:");
    const QString down = QStringLiteral("Vertical:");
    auto* slip = new QVBoxLayout;
    slip->addWidget(frame(this, QStringLiteral("Size of mark (mm)"),
                          {{QStringLiteral("Width:"), Text1[0]}, {QStringLiteral("Height:"), Text1[1]}}));
    slip->addWidget(frame(this, QStringLiteral("Number of boards"),
                          {{QStringLiteral("Across:"), Text7[0]}, {QStringLiteral("Down:"), Text7[1]}}));
    slip->addWidget(frame(this, QStringLiteral("Board separation (mm)"), {{across, Text8[0]}, {down, Text8[1]}}));
    slip->addWidget(frame(this, QStringLiteral("Printer margin (mm)"), {{across, Text2[0]}, {down, Text2[1]}}));
    slip->addStretch();

    auto* numbers = new QGridLayout;
    numbers->setVerticalSpacing(2);
    numbers->addWidget(heading(this, QStringLiteral("Main numbers")), 0, 0);
    numbers->addWidget(frame(this, QStringLiteral("Numbers per row"), {{QString(), Text9}}), 1, 0);
    numbers->addWidget(frame(this, QStringLiteral("Number 1 (mm)"), {{across, Text6[2]}, {down, Text6[3]}}), 2, 0);
    numbers->addWidget(frame(this, QStringLiteral("Number separation (mm)"), {{across, Text6[0]}, {down, Text6[1]}}), 3,
                       0);
    // The Powerball's under the main numbers' frames, so the window stays
    // within the screen's width at a large font.
    numbers->addWidget(heading(this, QStringLiteral("Powerball")), 4, 0);
    numbers->addWidget(frame(this, QStringLiteral("Numbers per row"), {{QString(), Text2[2]}}), 5, 0);
    numbers->addWidget(frame(this, QStringLiteral("Number 1 (mm)"), {{across, Text2[3]}, {down, Text2[4]}}), 6, 0);
    numbers->addWidget(frame(this, QStringLiteral("Number separation (mm)"), {{across, Text2[5]}, {down, Text2[6]}}), 7,
                       0);
    // The spare row takes the extra height, so the frames stay packed at the top.
    numbers->setRowStretch(8, 1);

    Label3 = NamedLabel(this, QStringLiteral("Label3"), QStringLiteral("Number positions on the lottery slip (mm):"));
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setRows(kGridRows);
    // Column 0 holds the number, columns 1 to 4 hold Num_X, Num_Y, Pball_X and Pball_Y, and column
    // 5 is given zero width in Form_Load.
    MSFlexGrid1->setCols(6);
    // The grid gives up rows first in a short window.
    MSFlexGrid1->setMinimumHeight(MSFlexGrid1->fontMetrics().height() * 8);
    MSFlexGrid1->setPreferredHeight(MSFlexGrid1->fontMetrics().height() * 16);
    Text4 = NamedLineEdit(this, QStringLiteral("Text4"));
    Text4->setMaxLength(7);
    // Only what a number in millimetres is typed with.
    Text4->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,-]*")), Text4));
    Text4->setFixedWidth(Text4->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")));
    // Writes Text4 into the grid's current cell.
    Command7 = NamedButton(this, QStringLiteral("Command7"), QStringLiteral("Enter"));
    auto* edit = new QHBoxLayout;
    edit->addWidget(NamedLabel(this, QStringLiteral("Label4"), QStringLiteral("Edit:")));
    edit->addWidget(Text4);
    edit->addWidget(Command7);
    edit->addStretch();
    auto* grid = new QVBoxLayout;
    grid->addWidget(Label3);
    grid->addWidget(MSFlexGrid1, 1);
    grid->addLayout(edit);

    auto* lists = new QVBoxLayout;
    lists->addWidget(NamedLabel(this, QStringLiteral("Label1"), QStringLiteral(" Select a lottery:")));
    lists->addWidget(List1, 1);
    lists->addWidget(NamedLabel(this, QStringLiteral("Label2"), QStringLiteral(" Select a template:")));
    lists->addWidget(List3, 1);
    lists->addWidget(NamedLabel(this, QStringLiteral("Label6"), QStringLiteral(" Save template as:")));
    lists->addWidget(Text3);
    lists->addWidget(Frame1);

    Command5 = NamedButton(this, QStringLiteral("Command5"), QStringLiteral(" Generate number positions "));
    Command4 = NamedButton(this, QStringLiteral("Command4"), QStringLiteral(" Save As/Update template "));
    Command3 = NamedButton(this, QStringLiteral("Command3"), QStringLiteral(" Delete template "));
    Command6 = NamedButton(this, QStringLiteral("Command6"), QStringLiteral(" Test print on lottery slip "));
    Command1 = NamedButton(this, QStringLiteral("Command1"), QStringLiteral(" Get help "));
    CancelButton = NamedButton(this, QStringLiteral("CancelButton"), QStringLiteral(" Close "));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command5, Command4, Command3, Command6})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(CancelButton);

    auto* columns = new QHBoxLayout;
    columns->addLayout(lists);
    columns->addSpacing(8);
    columns->addLayout(slip);
    columns->addLayout(numbers);
    columns->addSpacing(8);
    columns->addLayout(grid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // The guard matters because a cleared list reports row -1, which must not load anything.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List1_Click();
    });
    connect(List3, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List3_Click();
    });
    connect(MSFlexGrid1, &FlexGrid::Click, this, &PrintSetup::MSFlexGrid1_Click);
    // Clicking a row's number in the header starts editing that row; see eventFilter.
    MSFlexGrid1->verticalHeader()->viewport()->installEventFilter(this);
    connect(Text4, &QLineEdit::returnPressed, this, &PrintSetup::Command7_Click);
    connect(Command7, &QPushButton::clicked, this, &PrintSetup::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, &PrintSetup::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &PrintSetup::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &PrintSetup::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &PrintSetup::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &PrintSetup::Command1_Click);
    connect(CancelButton, &QPushButton::clicked, this, &PrintSetup::CancelButton_Click);
    // Escape closes as Close does, with its question.
    installEventFilter(this);
}

// Handles two cases and consumes both. Escape with no modifier on the dialog goes through
// CancelButton_Click and its question. A left-button release on a row header selects that row and
// runs MSFlexGrid1_Click. Everything else goes to the base class.
bool PrintSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            CancelButton_Click();
            return true;
        }
    }
    QHeaderView* numbers = MSFlexGrid1->verticalHeader();
    if (watched == numbers->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const int section = numbers->logicalIndexAt(click->position().toPoint());
        if (click->button() == Qt::LeftButton && section >= 0) {
            // Header sections count only the non-fixed rows; with one fixed row, section 0 becomes
            // grid row 1, number 1.
            MSFlexGrid1->setRow(section + MSFlexGrid1->FixedRows());
            // Column 0 is the number column, which MSFlexGrid1_Click moves to column 1, so the
            // row's Num_X cell becomes the edited one.
            MSFlexGrid1->setCol(0);
            MSFlexGrid1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit* PrintSetup::HeaderBox(SlipField field) const { return boxes_[field]; }

// Reads the box texts as they stand, in field order, without checking them; GenerateSlipPositions
// and CheckSlipHeader judge them.
SlipHeader PrintSetup::Header() const
{
    SlipHeader header;
    for (int f = 0; f < kSlipFieldCount; ++f)
        header[f] = boxes_[f]->text();
    return header;
}

void PrintSetup::Skinning() { ::Skinning(this, SkinFamily::File); }

// Fills the grid headings and numbers and sizes the columns. It then selects the first lottery and
// first template, and those selections run List1_Click and List3_Click through their signals.
void PrintSetup::Form_Load()
{
    Skinning();
    // Label7 sits under Landscape and shows numbers running up in columns; Label5 sits under
    // Portrait and shows them running across in rows.
    Label7->setText(QStringLiteral("[3] [6]...\n[2] [5]...\n[1 ] [4]..."));
    Label5->setText(QStringLiteral("[1 ] [2] [3]\n[4] [5] [6]\n[7] [8]..."));

    MSFlexGrid1->setTextMatrix(0, 0, QStringLiteral("Number"));
    const QStringList headings = {QStringLiteral("Num_X"), QStringLiteral("Num_Y"), QStringLiteral("Pball_X"),
                                  QStringLiteral("Pball_Y")};
    const QFontMetrics metrics(MSFlexGrid1->font());
    for (int c = 0; c < 6; ++c)
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
    MSFlexGrid1->setColWidth(0, metrics.horizontalAdvance(QStringLiteral("_NUMBER_")));
    for (int c = 1; c <= 4; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, headings[c - 1]);
        MSFlexGrid1->setColWidth(c, metrics.horizontalAdvance(QStringLiteral("123456789")));
    }
    MSFlexGrid1->setColWidth(5, 0); // never used
    for (int n = 1; n <= kSlipNumbers; ++n)
        MSFlexGrid1->setTextMatrix(n, 0, QString::number(n));
    // In a narrow window the grid gives up its last columns first.
    MSFlexGrid1->fitWidthToColumns(4, 2);
    Label3->setWordWrap(true);
    Label3->setMinimumWidth(MSFlexGrid1->minimumWidth());

    // The first MSFlexGrid1_Click repaints this cell white, so it must be a real cell before
    // anything is clicked.
    EditRow = 1;
    EditCol = 1;
    if (ListDatabases(List1) > 0)
        List1->setCurrentRow(0);
    GetTemplates();
    if (List3->count() > 0)
        List3->setCurrentRow(0);
    updateButtons();
}

void PrintSetup::List1_Click() { LoadDatabase(List1->currentRow()); }

// Rebuilds both template lists from the files on disk. List3's signals are blocked while it
// changes, because List3_Click reads List2 at the same row, and each file enters List2 before its
// name enters List3 so the two stay aligned.
void PrintSetup::GetTemplates()
{
    List3->blockSignals(true);
    List3->clear();
    List3->blockSignals(false);
    List2->clear();
    for (const QString& file : TemplateFiles()) {
        // The template's name, or the file's when it has none.
        const QString first = ReadFirstLineStart(file, kListNameLength).value_or(QString());
        const QString name = first.trimmed().isEmpty() ? file : first;
        List2->addItem(file);
        List3->blockSignals(true);
        List3->addItem(name);
        List3->blockSignals(false);
    }
    updateButtons();
}

// Empties only the position columns and drops every as-read flag, so GridPositions parses all
// cells from their text afterwards.
void PrintSetup::ClearGrid()
{
    for (int n = 1; n <= kSlipNumbers; ++n) {
        for (int c = 1; c <= 4; ++c)
            MSFlexGrid1->setTextMatrix(n, c, QString());
    }
    cellAsRead_ = {};
}

// positions[n][c] goes to grid row n and column c + 1; row 0 of positions is not shown.
void PrintSetup::showPositions(const SlipPositions& positions)
{
    for (int n = 1; n <= kSlipNumbers; ++n) {
        for (int c = 0; c < 4; ++c)
            MSFlexGrid1->setTextMatrix(n, c + 1, FormatPosition(positions[n][c]));
    }
}

// Cells holding only blanks count as empty.
bool PrintSetup::gridIsEmpty() const
{
    for (int n = 1; n <= kSlipNumbers; ++n) {
        for (int c = 1; c <= 4; ++c) {
            if (!MSFlexGrid1->TextMatrix(n, c).trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

// A cell still marked as read whose text equals the formatted stored value gives the stored value
// itself. Any other cell is parsed from its text. For example, a stored 12.345 shows with two
// decimals and is saved as 12.345 while untouched, but once the cell is re-entered through Enter
// its text is parsed.
SlipPositions PrintSetup::GridPositions() const
{
    SlipPositions positions{};
    for (int n = 1; n <= kSlipNumbers; ++n) {
        for (int c = 0; c < 4; ++c) {
            const QString text = MSFlexGrid1->TextMatrix(n, c + 1);
            const std::optional<double>& read = positionsRead_[n][c];
            positions[n][c] = cellAsRead_[n][c] && text == FormatPosition(read) ? read : PlainNumber(text);
        }
    }
    return positions;
}

// The grid is cleared and nameKept_ reset before the file is read, so a failed read leaves an
// empty grid and does not keep the previous template's name.
void PrintSetup::List3_Click()
{
    const int index = List3->currentRow();
    if (index < 0 || index >= List2->count())
        return;
    ClearGrid();
    Text3->setText(List3->item(index)->text());
    nameKept_ = false;
    const PlaySlipRead read = ReadPlaySlipTemplate(List2->item(index)->text());
    if (!read.slip) {
        MsgBox(read.error, vbExclamation, QStringLiteral("Error!"));
        return;
    }
    const PlaySlipTemplate& slip = *read.slip;
    // The list shows the names cut: the template's lottery is compared as
    // the list would show it, whether it holds the whole name or (saved
    // earlier) the cut one.
    const QString lottery = ListedName(slip.TemplateLottery).trimmed();
    int match = -1;
    // The loop does not stop at the first match, so with duplicate names the last one is chosen.
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->text().trimmed() == lottery)
            match = i;
    }
    // Changing the row runs List1_Click, which loads that lottery's database.
    if (match >= 0 && match != List1->currentRow())
        List1->setCurrentRow(match);
    // Orientation 0 is portrait, and any other value is landscape.
    Option1[slip.SlipOrientation == 0 ? 0 : 1]->setChecked(true);
    for (int f = 0; f < kSlipFieldCount; ++f)
        boxes_[f]->setText(slip.header[f]);
    // Positions show with two decimals; one stored with more keeps them
    // while its cell is left as it is.
    showPositions(slip.positions);
    // Keeps the stored values and marks every cell as read, for GridPositions.
    positionsRead_ = slip.positions;
    for (auto& row : cellAsRead_)
        row.fill(true);
    // A name longer than the box takes is shown cut, and kept whole while
    // the box is left as it is.
    nameRead_ = slip.TemplateName;
    nameShown_ = Text3->text();
    // The name is kept whole only if the template has a non-blank name whose listed form is the
    // entry chosen.
    nameKept_ =
        !nameRead_.trimmed().isEmpty() && ListedName(nameRead_).trimmed() == List3->item(index)->text().trimmed();
    // Restarts editing at number 1's Num_X, which highlights that cell and fills Text4.
    EditRow = 1;
    EditCol = 1;
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setCol(1);
    MSFlexGrid1_Click();
}

// Moves the highlight from the previous edit cell to the current one, remembers it, and loads its
// text into Text4 for editing.
void PrintSetup::MSFlexGrid1_Click()
{
    if (MSFlexGrid1->Col() == 0)
        MSFlexGrid1->setCol(1);
    MSFlexGrid1->setCellBackColor(EditRow, EditCol, kPlainCell);
    MSFlexGrid1->setCellBackColor(kEditedCell);
    EditRow = MSFlexGrid1->Row();
    EditCol = MSFlexGrid1->Col();
    Text4->setText(MSFlexGrid1->Text());
    Text4->setFocus();
}

// Uses the grid's current cell, not EditRow/EditCol; the heading row and the number column are
// refused. The value is parsed and reformatted, and the cell loses its as-read flag, so its text
// is what gets saved.
void PrintSetup::Command7_Click()
{
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    if (row < 1 || row > kSlipNumbers || col < 1 || col > 4)
        return;
    MSFlexGrid1->setText(FormatPosition(Val(Text4->text())));
    cellAsRead_[row][col - 1] = false;
}

bool PrintSetup::lotteryChosen()
{
    if (List1->currentRow() >= 0)
        return true;
    MsgBox(QStringLiteral("There is no lottery to make a template for. Please create a lottery database first.    "),
           vbExclamation, QStringLiteral("Error!"));
    return false;
}

// *out is filled even on failure. Each problem shows its own message and returns false, so callers
// only need the bool.
bool PrintSetup::generated(SlipGenerateResult* out)
{
    *out = GenerateSlipPositions(Header(), Option1[1]->isChecked(), MaxBall, ExtraBallMax);
    const SlipGenerateResult& result = *out;
    switch (result.problem) {
    case SlipGenerateResult::NumbersPerRow:
        MsgBox(QStringLiteral("Set the 'Numbers per row' value    "), vbExclamation, QStringLiteral("Error"));
        return false;
    case SlipGenerateResult::PballNumbersPerRow:
        MsgBox(QStringLiteral("Set the 'Powerball Numbers per row' value    "), vbExclamation, QStringLiteral("Error"));
        return false;
    case SlipGenerateResult::Header: MsgBox(result.message, vbExclamation, QStringLiteral("Error")); return false;
    case SlipGenerateResult::None: break;
    }
    return true;
}

bool PrintSetup::generate()
{
    // The grid is emptied before generating, so a failed generate leaves it empty and its as-read
    // values gone.
    ClearGrid();
    SlipGenerateResult result;
    if (!generated(&result))
        return false;
    showPositions(result.positions);
    return true;
}

void PrintSetup::Command5_Click()
{
    if (lotteryChosen())
        generate();
}

void PrintSetup::Command4_Click()
{
    if (!lotteryChosen())
        return;
    // The boxes must hold what Generate takes, whether or not it runs; the
    // positions saved are those the grid shows, generated first only when
    // the grid is empty.
    SlipGenerateResult generatedNow;
    if (!generated(&generatedNow))
        return;
    // A grid that already holds positions, generated or corrected by hand, is saved as it stands.
    if (gridIsEmpty())
        showPositions(generatedNow.positions);
    PlaySlipTemplate slip;
    slip.positions = GridPositions();
    // The loaded template's name, kept whole while the box shows it as given.
    const bool keptName = nameKept_ && Text3->text() == nameShown_;
    const QString typed = keptName ? nameRead_ : Text3->text();
    // The name is compared as the list would show it, trimmed and without regard to case;
    // "saturday" matches a listed "SATURDAY ", and that entry's file is overwritten. With
    // duplicates, the last match wins.
    const QString name = ListedName(typed).trimmed();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Type a name for the template in 'Save template as'.    "), vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    int existing = -1;
    for (int i = 0; i < List3->count(); ++i) {
        if (List3->item(i)->text().trimmed().toUpper() == name.toUpper())
            existing = i;
    }
    const QString file = existing >= 0 ? List2->item(existing)->text() : FirstFreeTemplateFile();
    // The file keeps the name whole, even where the list shows it cut.
    slip.TemplateName = typed;
    // The chosen lottery's whole name, which printing looks for (the list
    // may show it cut).
    slip.TemplateLottery = LotteryName;
    slip.SlipOrientation = Option1[0]->isChecked() ? 0 : 1;
    slip.header = Header();
    if (QString why; !WritePlaySlipTemplate(file, slip, &why)) {
        MsgBox(QStringLiteral("Couldn't save ") + file + QStringLiteral(": ") + why + QStringLiteral("    "),
               vbCritical, QStringLiteral("Error!"));
        return;
    }
    // A new template is appended to both lists at the same row. Selecting it runs List3_Click,
    // which reads the saved file back into the dialog.
    if (existing < 0) {
        List2->addItem(file);
        List3->addItem(name);
        List3->setCurrentRow(List3->count() - 1);
        updateButtons();
    }
    MsgBox(QStringLiteral("Template saved...    "), vbInformation, QStringLiteral("Vantrel"));
}

// Asks first. A file already gone counts as deleted, and the lists are then rebuilt from disk.
void PrintSetup::Command3_Click()
{
    const int index = List3->currentRow();
    if (index < 0 || index >= List2->count())
        return;
    if (MsgBox(QStringLiteral("Delete ") + List3->item(index)->text() + QStringLiteral(" template?    "),
               vbYesNo + vbQuestion, QStringLiteral("Delete template"))
        != vbYes)
        return;
    const QString file = List2->item(index)->text();
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        MsgBox(QStringLiteral("Couldn't delete ") + file, vbCritical, QStringLiteral("Error!"));
        return;
    }
    GetTemplates();
    if (List3->count() > 0)
        List3->setCurrentRow(0);
    ClearGrid();
}

// Only cell (1, 1) is checked for a filled grid. Marks are drawn for every board across and down:
// each number up to MaxBall as a main mark, and each up to ExtraBallMax as a Powerball mark when
// ExtraBallMax is above 0.
void PrintSetup::Command6_Click()
{
    if (MSFlexGrid1->TextMatrix(1, 1).isEmpty()) {
        MsgBox(QStringLiteral("Fill the grid first!    "), vbExclamation, QStringLiteral("Error!"));
        return;
    }
    PlaySlipTemplate slip;
    slip.header = Header();
    const QString problem = CheckSlipHeader(slip.header);
    if (!problem.isEmpty()) {
        MsgBox(problem, vbExclamation, QStringLiteral("Error!"));
        return;
    }
    // The grid as it stands, hand corrections included; a cell that is not
    // a number has no position, and its mark is left out.
    slip.positions = GridPositions();
    StartSlipMarks();
    SlipMarkTrouble trouble;
    for (int bx = 0; bx < slip.boardsAcross(); ++bx) {
        for (int by = 0; by < slip.boardsDown(); ++by) {
            for (int n = 1; n <= kSlipNumbers; ++n) {
                if (n <= MaxBall)
                    trouble.note(n, DrawSlipMark(slip, n, false, bx, by));
                if (ExtraBallMax > 0 && n <= ExtraBallMax)
                    trouble.note(n, DrawSlipMark(slip, n, true, bx, by));
            }
        }
    }
    // The warning is skipped only when a document was open and ending it failed.
    const bool started = Printer().DocumentOpen();
    if (!Printer().EndDoc() && started)
        return;
    // Boxes left empty in the grid are the player's own choice; marks cut
    // off by the page's edge are worth a word.
    trouble.noPosition.clear();
    const QString warning = trouble.message(Text3->text());
    if (!warning.isEmpty())
        MsgBox(warning, vbExclamation, QStringLiteral("Warning!"));
}

// Any answer other than No lets the dialog close.
bool PrintSetup::mayClose()
{
    return MsgBox(QStringLiteral("Close? (Any changes not saved will be lost.)  "), vbYesNo + vbQuestion,
                  QStringLiteral("Close"))
        != vbNo;
}

void PrintSetup::CancelButton_Click()
{
    if (mayClose())
        reject();
}

// Closing from the title bar asks the same question as Close.
void PrintSetup::closeEvent(QCloseEvent* event)
{
    if (mayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void PrintSetup::Command1_Click() { ShowHelpPage(QStringLiteral("helpprint.html")); }

// Delete is enabled only while there is a template to delete.
void PrintSetup::updateButtons() { Command3->setEnabled(List3->count() > 0); }
