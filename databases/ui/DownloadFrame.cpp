/*
 * Holds what the two download windows share. The constructor makes the title, the steps, the
 * notice, the tab strip, the progress log, the buttons and a 100 ms timer; each window lays these
 * out itself. A run is bracketed by StartRun and EndRun: StartRun holds the tab and the given
 * controls and makes the FetchStop that FetchAddress passes to Fetch. During a run, Close or
 * Escape only asks for the stop and sets closeAfterRun_, and EndRun closes the window. Before each
 * store, MayReplace decides whether the existing database file may be overwritten, asking the
 * player when it holds another lottery or more draws.
 */
#include "databases/ui/DownloadFrame.h"

#include "core/DataFiles.h"
#include "databases/DrawDatabase.h"
#include "databases/ResultDownloads.h"
#include "databases/ui/DrawEntry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <limits>

namespace {
// True when a database's header tells of the lottery a download writes under
// this name and definition line: the same name (case and blanks around it
// aside) and definition, whose highest numbers may be lower than the
// download's, since a download raises them with the operator's ranges.
bool SameLottery(const DatabaseHeader& held, const QString& name, const QString& definition)
{
    // Example: a held 6/49 database matches a download defined as 6/59, since 49 <= 59, but a held
    // 6/59 does not match a 6/49 download. When either definition line does not parse, the two
    // trimmed lines must be the same.
    if (held.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    const std::optional<LotteryDefinition> ours = ParseDefinition(definition);
    const std::optional<LotteryDefinition>& theirs = held.definition;
    if (!ours || !theirs)
        return held.definitionLine.trimmed() == definition.trimmed();
    // Either both have an extra ball (extraBallMax above 0) or neither has. The held extra ball's
    // highest number may also only be lower or equal.
    return theirs->ballsDrawn == ours->ballsDrawn && theirs->hasBonusBall == ours->hasBonusBall
        && (theirs->extraBallMax > 0) == (ours->extraBallMax > 0) && theirs->maxBall <= ours->maxBall
        && theirs->extraBallMax <= ours->extraBallMax;
}

// True when the file holds no lottery at all: no name, address or definition.
bool HoldsNothing(const DatabaseHeader& held)
{
    // A header with nothing in it is treated as free to replace, and the other-lottery question is
    // skipped for it.
    return held.name.trimmed().isEmpty() && held.website.trimmed().isEmpty() && held.definitionLine.trimmed().isEmpty();
}
} // namespace

const QString kDownloadNotice = QStringLiteral(
    "This is a free service for the general public provided by the lottery organiser. It is not under our "
    "control and could be changed or discontinued. However, we have found it to be reliable and useful. The "
    "latest results are not always immediately available, so try again later if there are problems. Security "
    "software can block this feature!");

DownloadFrame::DownloadFrame(QWidget* parent, const QString& name, const QString& title) : LoadOnce(parent)
{
    Label5 = StartWindow(this, name, "Update lottery databases", "Label5", title);
    Label1 = NamedLabel(this, "Label1", "1. Connect to the Internet in the usual way.");
    Label3 = NamedLabel(this, "Label3", QString());
    Label4 = BodyText(this, "Label4", kDownloadNotice);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    List2 = new QListWidget(this);
    List2->setObjectName("List2");
    const QFontMetrics metrics = List2->fontMetrics();
    // The log is at least 72 digit widths wide and nine lines high.
    List2->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("0")) * 72, metrics.height() * 9);
    OKButton = NamedButton(this, "OKButton", QString());
    CancelButton = NamedButton(this, "CancelButton", " Close ");

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // 100 ms ticks make Tenths count tenths of a second. Timer1_Timer stops counting at the int
    // maximum instead of overflowing.
    Timer1->setInterval(100);

    connect(Timer1, &QTimer::timeout, this, &DownloadFrame::Timer1_Timer);
    connect(CancelButton, &QPushButton::clicked, this, &DownloadFrame::CancelButton_Click);
    // The tab stays where the run began until the run ends.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (running_ && index != runTab_)
            SSTab1->setCurrentIndex(runTab_);
    });
}

DownloadFrame::~DownloadFrame() = default;

void DownloadFrame::Timer1_Timer()
{
    if (Tenths < std::numeric_limits<int>::max())
        ++Tenths;
}

void DownloadFrame::CancelButton_Click() { close(); }

void DownloadFrame::StartRun(const QList<QWidget*>& held)
{
    // A new FetchStop is made for each run, so a stop asked for in an earlier run does not carry
    // over. closeAfterRun_ starts false for the same reason.
    running_ = true;
    runTab_ = SSTab1->currentIndex();
    closeAfterRun_ = false;
    stop_ = std::make_unique<FetchStop>();
    hourglass_ = std::make_unique<Hourglass>();
    Tenths = 0;
    Timer1->start();
    OKButton->setEnabled(false);
    // Only the tab bar is disabled, so tabs cannot be switched; the page's own widgets stay as
    // they are unless they are passed in held.
    SSTab1->tabBar()->setEnabled(false);
    held_ = held;
    for (QWidget* w : held_)
        w->setEnabled(false);
}

void DownloadFrame::EndRun()
{
    // The last line gets the run's time before the timer stops.
    AddTimedLine(Stopped() ? "Stopped..." : "Finished...");
    Timer1->stop();
    SSTab1->tabBar()->setEnabled(true);
    for (QWidget* w : held_)
        w->setEnabled(true);
    held_.clear();
    hourglass_.reset();
    running_ = false;
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        // This calls QDialog::reject directly, since a subclass's own reject would stop the run
        // again instead of closing.
        QDialog::reject();
    }
}

// Before the first run stop_ is null, so Stopped is false.
bool DownloadFrame::Stopped() const { return stop_ && stop_->requested(); }

void DownloadFrame::StopAndClose()
{
    closeAfterRun_ = true;
    if (stop_)
        stop_->stop();
}

void DownloadFrame::AddTimedLine(const QString& text)
{
    List2->addItem(TimedLine(text, Tenths));
    List2->setCurrentRow(List2->count() - 1);
    List2->scrollToBottom();
}

void DownloadFrame::AddLine(const QString& text)
{
    List2->addItem(text);
    List2->scrollToBottom();
}

FetchResult DownloadFrame::FetchAddress(const QString& address, const FetchPieces& pieces)
{
    // Outside a run no stop object is passed, so Close cannot abandon that fetch.
    return Fetch(address, FetchTimeoutMs, running_ ? stop_.get() : nullptr, pieces);
}

bool DownloadFrame::MayReplace(const QString& file, const QString& lottery, int downloaded, const QString& definition)
{
    // A negative count marks a file that could not be counted, and then its header is not read at
    // all. Such a file that exists is kept. When it does not exist, the checks fall through to
    // downloaded >= stored, which holds for any count of zero or more.
    const int stored = StoredDrawCount(file);
    const std::optional<DatabaseHeader> held = stored < 0 ? std::nullopt : ReadDatabaseHeader(file);
    if ((stored < 0 || !held) && QFileInfo(file).exists()) {
        // What it holds is unknown, so it is not ours to replace.
        AddLine(QStringLiteral("Not updated: your database %1 could not be read, so it was kept.").arg(file));
        return false;
    }
    if (held && !HoldsNothing(*held) && !SameLottery(*held, lottery, definition)) {
        // A database of the player's own, or one copied in, under this name.
        const QString name = QStringLiteral("\"%1\"").arg(ListedName(held->name));
        const QString heldDefinition =
            held->definition ? held->definition->toLine() : ListedName(held->definitionLine.trimmed());
        if (MsgBox(QStringLiteral("Your database %1 holds %2 (%3), not \"%4\" (%5). Replace it?")
                       .arg(file, name, heldDefinition, lottery, definition),
                   vbYesNo + vbQuestion + vbDefaultButton2, lottery)
            == vbYes)
            return true;
        AddLine(
            QStringLiteral("Not updated: your database %1 holds another lottery, %2, so it was kept.").arg(file, name));
        return false;
    }
    // Example: a database of 1200 draws is replaced without a question by a download of 1200 or
    // more; 1150 draws brings up the question.
    if (downloaded >= stored)
        return true;
    // Enter keeps the database.
    if (MsgBox(QStringLiteral("The downloaded file holds %1 draws, your database %2. Replace it?")
                   .arg(downloaded)
                   .arg(stored),
               vbYesNo + vbQuestion + vbDefaultButton2, lottery)
        == vbYes)
        return true;
    AddLine(QStringLiteral("Not updated: your database of %1 draws was kept.").arg(stored));
    return false;
}

void DownloadFrame::LetEventsRun() { QApplication::processEvents(); }

void DownloadFrame::FitToScreen()
{
    // The notice wraps, so the height the window needs depends on its width;
    // the desktop's own first sizing of such a window may leave it short.
    QSize size = sizeHint();
    // With a layout whose height depends on width, the height needed at the hinted width is used
    // when it is taller than the hint.
    if (layout() && layout()->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    // The window is then kept within the screen's free area, even if the notice is cut short.
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size());
    resize(size);
}

void DownloadFrame::SaveAddresses(const QString& question, const QList<std::pair<SettingsItem, QLineEdit*>>& boxes)
{
    // While a run uses the addresses, Save does nothing.
    if (running_)
        return;
    if (MsgBox(question, vbYesNo + vbQuestion, "Update URLs") != vbYes)
        return;
    // The items change in memory before the file is written, so a failed SaveSettings still leaves
    // the new addresses in use, as the message says.
    for (const auto& [item, box] : boxes)
        Settings.set(item, box->text().trimmed());
    if (QString why; SaveSettings(&why))
        MsgBox("URLs updated.    ", vbInformation, "Saved");
    else
        MsgBox("The settings were not saved: " + why + ".    \r\n"
                   + "The new URLs are used now, but they are not saved yet.    ",
               vbExclamation, "Error");
}

// The close is refused for now; the window closes from EndRun once the run has ended.
void DownloadFrame::closeEvent(QCloseEvent* event)
{
    if (running_) {
        event->ignore();
        StopAndClose();
    } else {
        QDialog::closeEvent(event);
    }
}

void DownloadFrame::reject()
{
    if (running_)
        StopAndClose();
    else
        QDialog::reject();
}
