/*
 * Lays out numbered labels 1..numbers in a grid, perRow across, and lets the player toggle each
 * one by clicking. labels_ and selected_ run in parallel, indexed n - 1; paint recolours a label
 * from its flag after every change. setTop disables and deselects the numbers above a limit, and
 * the event filter turns a left-button release on an enabled label into a toggle plus
 * numberClicked.
 */
#include "platform/ui/NumberBoard.h"

#include "platform/ui/Colours.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr std::uint32_t kSelectedBack = 0;          // black
constexpr std::uint32_t kSelectedText = 0xFFFFFF;   // white
constexpr std::uint32_t kUnselectedBack = 0xC0C0FF; // light red
constexpr std::uint32_t kUnselectedText = 0;        // black
} // namespace

NumberBoard::NumberBoard(const QString& name, int numbers, int perRow, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    // Kept at least 1 so the row and column arithmetic below never divides by zero.
    perRow = std::max(perRow, 1);
    const QFontMetrics metrics(font());
    // Room for two digits with a margin all round, so each number reads
    // clearly and is easy to hit (and twelve across still leave the wheel
    // window room beside the board on a laptop screen scaled to 150 %).
    const QSize cell(metrics.horizontalAdvance("00") + 8, metrics.height() + 6);
    for (int n = 1; n <= numbers; ++n) {
        auto* label = new QLabel(QString::number(n), this);
        label->setObjectName(QString("%1(%2)").arg(name).arg(n));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setMinimumSize(cell);
        label->setFrameShape(QFrame::Box);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        // For example, n = 13 with perRow 12 lands in row 1, column 0.
        grid->addWidget(label, (n - 1) / perRow, (n - 1) % perRow);
        labels_.push_back(label);
        selected_.push_back(false);
        // The flag must be pushed first, because paint reads selected_[n - 1].
        paint(n);
    }
}

// Numbers outside 1..numbers() give nullptr here (and false from isSelected) instead of indexing
// past the vectors.
QLabel* NumberBoard::label(int n) const { return n >= 1 && n <= numbers() ? labels_[std::size_t(n - 1)] : nullptr; }

bool NumberBoard::isSelected(int n) const { return n >= 1 && n <= numbers() && selected_[std::size_t(n - 1)]; }

void NumberBoard::setSelected(int n, bool selected)
{
    if (n < 1 || n > numbers())
        return;
    selected_[std::size_t(n - 1)] = selected;
    paint(n);
}

void NumberBoard::setTop(int top)
{
    for (int n = 1; n <= numbers(); ++n) {
        // A top of 0 or below disables every number; a top past numbers() enables them all.
        const bool enabled = n <= top;
        labels_[std::size_t(n - 1)]->setEnabled(enabled);
        if (!enabled)
            setSelected(n, false);
    }
}

void NumberBoard::clearSelection()
{
    for (int n = 1; n <= numbers(); ++n)
        setSelected(n, false);
}

std::vector<int> NumberBoard::selectedNumbers() const
{
    std::vector<int> numbers;
    for (int n = 1; n <= this->numbers(); ++n)
        if (selected_[std::size_t(n - 1)])
            numbers.push_back(n);
    return numbers;
}

void NumberBoard::paint(int n)
{
    // Callers guarantee n is in range; paint does not check it.
    QLabel* label = labels_[std::size_t(n - 1)];
    const bool on = selected_[std::size_t(n - 1)];
    QPalette palette = label->palette();
    const QColor back = ToQColor(on ? kSelectedBack : kUnselectedBack);
    const QColor text = ToQColor(on ? kSelectedText : kUnselectedText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, back);
        // Disabled labels always get grey text, but their background still shows whether they are
        // selected.
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(128, 128, 128) : text);
    }
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(on);
    label->setFont(font);
}

bool NumberBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (int n = 1; n <= numbers(); ++n) {
            QLabel* label = labels_[std::size_t(n - 1)];
            if (watched != label)
                continue;
            // Acting on the release only when it is still inside the label lets a press that is
            // dragged off cancel the click.
            if (mouse->button() == Qt::LeftButton && label->isEnabled() && label->rect().contains(mouse->pos())) {
                setSelected(n, !isSelected(n));
                // Emitted after the toggle, so handlers already see the new state.
                emit numberClicked(n);
            }
            // Any release on a board label is consumed, even one that toggles nothing, such as a
            // right-button release.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
