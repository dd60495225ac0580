/*
 * Prints two syndicate reports in millimetres on the shared printer: the members as labelled
 * blocks and the payments grid as a four-column table. StartReport sets up the page, prints the
 * title and heading, and returns a Page with the text step, the edges and where the body begins.
 * Each report lays out its rows below that and ends with EndDoc. For payments, FitPayments tries
 * PlacePayments at the chosen step and each smaller one down to kReportSmallestStep, and falls
 * back to wrapping names at the smallest step. PrintMembers and PrintPayments count the rows, ask
 * for options and clamp the margin to 0–100 mm before printing.
 */
#include "printing/ui/SyndicateReports.h"

#include "platform/Dates.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Printer.h"
#include "printing/ui/ReportFrame.h"
#include "syndicates/SyndicateFile.h"
#include "syndicates/SyndicateMembers.h"

#include <algorithm>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("        Vantrel                        ");

// Prints lines from (x, y) down, one line of the current font apart.
void PrintLines(PrinterDevice& p, const QStringList& lines, double x, double y)
{
    // Each line's y comes from the font current at the call, so callers set the size before
    // printing.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        p.CurrentX = x;
        p.CurrentY = y + double(i) * p.TextHeight();
        p.PrintText(lines[i]);
    }
}

// A rule of up to `count` dashes from x, cut short at the right edge.
QString Rule(PrinterDevice& p, int count, double x, double right)
{
    int n = count;
    // Never fewer than one dash, so a rule starting at or past the right edge still prints a
    // single dash.
    while (n > 1 && x + p.TextWidth(QString(n, QLatin1Char('-'))) > right)
        --n;
    return QString(n, QLatin1Char('-'));
}

// right and bottom are the printable area less kReportRightMargin and kReportBottomMargin; step is
// the options' text step.
struct Page {
    PrinterDevice& p;
    int step;
    double margin;
    double right;
    double bottom;
    double top; // where the body starts, on every page
};

// The frame's page set-up, title and heading (each wrapped when it would pass
// the right edge); returns where the body goes.
Page StartReport(const QString& heading, const PrintOptions& options)
{
    PrinterDevice& p = Printer();
    const int t = options.textStep;
    const double m = options.margin;
    p.SetScaleMode(vbMillimeters);
    p.SetFontName(QStringLiteral("Arial"));
    const double right = p.ScaleWidth() - kReportRightMargin;
    // At least 10 mm, so a margin at or past the right edge still leaves wrapping a usable width.
    const double width = std::max(right - m, 10.0);

    p.SetFontSize(t + 16);
    p.SetFontBold(true);
    p.SetFontUnderline(true);
    const QStringList title = WrapReportText(p, kTitle, width);
    PrintLines(p, title, m, t + 18);
    // Extra title lines push the heading down by that many title-font lines.
    double lower = double(title.size() - 1) * p.TextHeight();

    p.SetFontBold(false);
    p.SetFontUnderline(false);
    p.SetFontSize(t + 12);
    const QStringList head = WrapReportText(p, heading, width);
    PrintLines(p, head, m, t + 36 + lower);
    // Extra heading lines are measured in the heading font (t + 12) and added to the title's extra
    // height.
    lower += double(head.size() - 1) * p.TextHeight();

    p.SetFontSize(t + 10);
    // Leaves the body font (t + 10, not bold). With t = 0, a one-line title and a two-line heading
    // of line height h, the body starts at 50 + h.
    return {p, t, m, right, p.ScaleHeight() - kReportBottomMargin, t + 50 + lower};
}

// ---------------------------------------------------------------- members

struct BlockLine {
    QString label; // bold
    QString value;
};

// Row 0 is the manager. The four address fields are joined with ", " whether or not each is
// filled.
std::vector<BlockLine> MemberBlock(int row)
{
    const SyndicateRow& f = Syndicate[row];
    QString name = f[NameField];
    if (row == 0)
        name += QStringLiteral("  (Manager)");
    return {
        {QStringLiteral("    Name: "), name},
        {QStringLiteral("Address: "),
         f[AddressField] + QStringLiteral(", ") + f[AddressField + 1] + QStringLiteral(", ") + f[AddressField + 2]
             + QStringLiteral(", ") + f[AddressField + 3]},
        {QStringLiteral("    Phone: "), f[PhoneField]},
        {QStringLiteral("     Email: "), f[EmailField]},
        {QStringLiteral("   Pay by: "), f[PayByField]},
    };
}

// ---------------------------------------------------------------- payments

using PaymentRow = std::vector<QString>; // the four cells

// x holds the left edges of the four columns at the chosen step.
struct PaymentFit {
    int step = 0;
    double x[4] = {};
    double nameWidth = 0; // names wider than this wrap (0: none wraps)
    bool fits = false;
};

// A text that does not parse as a date is never overdue. Overdue dates print bold, so they are
// measured bold too.
bool Overdue(const QString& text)
{
    const auto date = ParseDate(text);
    return date && *date < Today();
}

// The columns at the step's positions, each moved right as far as the texts
// before it need on every row (one blank between them); fits when no text
// passes the right edge.
PaymentFit PlacePayments(PrinterDevice& p, const std::vector<PaymentRow>& rows, int step, double margin, double right,
                         double nameWidth)
{
    // The wanted positions come from PaymentColumnsFor. shift carries each column's push right on
    // to the columns after it.
    const PaymentColumns wanted = PaymentColumnsFor(step, margin);
    PaymentFit fit;
    fit.step = step;
    fit.nameWidth = nameWidth;
    fit.fits = true;
    p.SetFontSize(step + 10);
    const double gap = p.TextWidth(QStringLiteral(" "));
    // Starts far left so a row with nothing printed yet puts no limit on the next column.
    std::vector<double> lastEnd(rows.size(), -1e9);
    double shift = 0;
    for (int k = 0; k < 4; ++k) {
        fit.x[k] = wanted.x[k] + shift;
        std::vector<ReportInk> inks(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Row 0 is the heading and never bold.
            p.SetFontBold(k == 3 && r > 0 && Overdue(rows[r][3]));
            ReportInk ink = ReportInkOf(p, rows[r][k]);
            p.SetFontBold(false);
            // A name that will wrap counts as ending at nameWidth.
            if (k == 0 && nameWidth > 0 && ink.shown && ink.end > nameWidth)
                ink = {true, 0, nameWidth};
            inks[r] = ink;
            // Column 0 is never moved. For a later column, its ink starts one blank after the
            // row's last ink; leading blanks may overlap. At step 0, a name ending at m + 50 with
            // a 1.5 mm blank moves column 1 from m + 45 to m + 51.5, so shift = 6.5.
            if (ink.shown && k > 0)
                fit.x[k] = std::max(fit.x[k], lastEnd[r] + gap - ink.start);
        }
        shift = fit.x[k] - wanted.x[k];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (!inks[r].shown)
                continue;
            // Only rows with ink update lastEnd, so a blank cell leaves the earlier column's end
            // in force.
            lastEnd[r] = fit.x[k] + inks[r].end;
            if (lastEnd[r] > right)
                fit.fits = false;
        }
    }
    return fit;
}

PaymentFit FitPayments(PrinterDevice& p, const std::vector<PaymentRow>& rows, const Page& page)
{
    // A step already below the smallest is tried on its own.
    const int smallest = std::min(page.step, kReportSmallestStep);
    for (int step = page.step; step >= smallest; --step) {
        const PaymentFit fit = PlacePayments(p, rows, step, page.margin, page.right, 0);
        if (fit.fits)
            return fit;
    }
    // Names wrap within the room their column has at the smallest step.
    const PaymentColumns wanted = PaymentColumnsFor(smallest, page.margin);
    p.SetFontSize(smallest + 10);
    // This is the room between columns 0 and 1 less a blank, but never less than one "W". The fit
    // returned may still not fit, and it prints as it is.
    const double room =
        std::max(wanted.x[1] - wanted.x[0] - p.TextWidth(QStringLiteral(" ")), p.TextWidth(QStringLiteral("W")));
    return PlacePayments(p, rows, smallest, page.margin, page.right, room);
}
} // namespace

PaymentColumns PaymentColumnsFor(int step, double margin)
{
    // At step 0 the columns stand at m, m + 45, m + 75 and m + 100; at step -4 they stand at m, m
    // + 25, m + 47 and m + 60.
    return {{margin, margin + 45 + 5 * step, margin + 75 + 7 * step, margin + 100 + 10 * step}};
}

void PrintMembersReport(const PrintOptions& options)
{
    Page page = StartReport(
        QStringLiteral("Members of the ") + Syndicate[0][SyndicateNameField] + QStringLiteral(" syndicate"), options);
    PrinterDevice& p = page.p;
    const double lineHeight = p.TextHeight();
    double y = page.top;
    for (int i = 0;;) {
        // The block's lines, values wrapped where they would pass the right
        // edge (they go on under the value's start).
        struct Printed {
            QString label;
            double valueX;
            QStringList value;
        };
        std::vector<Printed> lines;
        // The block's height in lines is one for the rule plus each value's wrapped lines.
        qsizetype height = 1; // the rule
        for (const BlockLine& line : MemberBlock(i)) {
            p.SetFontBold(true);
            // The value starts after the bold label, and its wrapped lines start there too.
            const double valueX = page.margin + p.TextWidth(line.label);
            p.SetFontBold(false);
            const QStringList value = WrapReportText(p, line.value, std::max(page.right - valueX, 10.0));
            lines.push_back({line.label, valueX, value});
            height += value.size();
        }
        // A block is not split over two pages.
        if (y > page.top && y + double(height) * lineHeight > page.bottom) {
            p.NewPage();
            y = page.top;
        }
        for (const Printed& line : lines) {
            p.CurrentX = page.margin;
            p.CurrentY = y;
            p.SetFontBold(true);
            p.PrintText(line.label);
            p.SetFontBold(false);
            PrintLines(p, line.value, line.valueX, y);
            y += double(line.value.size()) * lineHeight;
        }
        p.CurrentX = page.margin;
        p.CurrentY = y;
        p.PrintText(Rule(p, 100, page.margin, page.right));
        y += lineHeight;

        ++i;
        // Prints rows 0 to options.lines, stopping sooner past kMaxMembers or at a row with no
        // name. The order of the tests keeps Syndicate from being read past kMaxMembers.
        if (i > options.lines || i > kMaxMembers || Syndicate[i][NameField].isEmpty())
            break;
    }
    p.EndDoc();
}

void PrintMembers()
{
    const int members = MemberCount();
    // With no members, no dialog is shown and nothing prints.
    if (members == 0)
        return;
    PrintOptions options;
    if (!AskPrintOptions(members, false, options))
        return;
    options.margin = std::clamp(options.margin, 0.0, 100.0);
    PrintMembersReport(options);
}

void PrintPaymentsReport(const FlexGrid* grid, const PrintOptions& options)
{
    Page page = StartReport(QStringLiteral("Syndicate member payments, ") + PickerDate(Today()), options);
    PrinterDevice& p = page.p;

    std::vector<PaymentRow> rows;
    // Row 0, the heading, is always taken; after it come up to options.lines rows, stopping at the
    // grid's end or at an empty column-0 cell. A null grid yields no rows, but the title still
    // prints.
    for (int r = 0; grid && r < grid->Rows();) {
        rows.push_back(
            {grid->TextMatrix(r, 0), grid->TextMatrix(r, 1), grid->TextMatrix(r, 2), grid->TextMatrix(r, 3)});
        ++r;
        if (r > options.lines || r >= grid->Rows() || grid->TextMatrix(r, 0).isEmpty())
            break;
    }

    if (!rows.empty()) {
        const PaymentFit fit = FitPayments(p, rows, page);
        p.SetFontSize(fit.step + 10);
        const double lineHeight = p.TextHeight();
        double y = page.top;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const QStringList name =
                fit.nameWidth > 0 ? WrapReportText(p, rows[r][0], fit.nameWidth) : QStringList{rows[r][0]};
            // A row moves to a new page by its wrapped name's height. The heading row never moves,
            // and it and its rule are not repeated on later pages.
            if (r > 0 && y + double(name.size()) * lineHeight > page.bottom) {
                p.NewPage();
                y = page.top;
            }
            PrintLines(p, name, fit.x[0], y);
            // The other cells print on the name's first line, bold by the same rule used to
            // measure them.
            for (int k = 1; k < 4; ++k) {
                p.CurrentX = fit.x[k];
                p.CurrentY = y;
                p.SetFontBold(k == 3 && r > 0 && Overdue(rows[r][3]));
                p.PrintText(rows[r][k]);
                p.SetFontBold(false);
            }
            y += double(name.size()) * lineHeight;
            if (r == 0) {
                p.CurrentX = page.margin;
                p.CurrentY = y;
                p.PrintText(Rule(p, 110, page.margin, page.right));
                y += lineHeight;
            }
        }
    }
    p.EndDoc();
}

void PrintPayments(const FlexGrid* grid)
{
    if (!grid)
        return;
    int people = 0;
    // Counts the filled rows below the heading, from row 1 up to the first empty column-0 cell.
    while (people + 1 < grid->Rows() && !grid->TextMatrix(people + 1, 0).isEmpty())
        ++people;
    if (people == 0)
        return;
    PrintOptions options;
    if (!AskPrintOptions(people, false, options))
        return;
    options.margin = std::clamp(options.margin, 0.0, 100.0);
    PrintPaymentsReport(grid, options);
}
