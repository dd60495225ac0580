#include "databases/ui/DbaseUpdate.h"

#include "databases/ResultDownloads.h"
#include "databases/ui/DrawEntry.h"
#include "platform/TextFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// The log's line for a lottery whose answer was no result file, and why.
QString DownloadErrorLine(const QString& name, QString why)
{
    if (!why.isEmpty())
        why[0] = why[0].toLower();
    return "An error occured downoading " + name + ": " + why;
}
} // namespace

DbaseUpdate::DbaseUpdate(QWidget* parent) : DownloadFrame(parent, "DbaseUpdate", "Download UK lottery draws")
{
    Label3->setText("2. Click the Download button when ready.");
    OKButton->setText(" Download draws databases ");

    // "Download": the progress log and the Download button.
    auto* download = new QWidget;
    Label2 = NamedLabel(download, "Label2", "Progress:");
    auto* downloadLayout = new QVBoxLayout(download);
    downloadLayout->addWidget(Label2);
    downloadLayout->addWidget(List2);
    downloadLayout->addWidget(OKButton, 0, Qt::AlignRight);
    SSTab1->addTab(download, "Download");

    // "URLs": the five addresses and their Save button.
    auto* urls = new QWidget;
    auto* grid = new QGridLayout(urls);
    const char* captions[5] = {"Lotto:", "Thunderball:", "Daily Play:", "Lotto Extra:", "Hot Picks:"};
    for (int i = 0; i < 5; ++i) {
        Label6[i] = NamedLabel(urls, QStringLiteral("Label6_%1").arg(i), captions[i]);
        Text1[i] = NamedLineEdit(urls, QStringLiteral("Text1_%1").arg(i));
        grid->addWidget(Label6[i], i, 0);
        grid->addWidget(Text1[i], i, 1);
    }
    Command7 = NamedButton(urls, "Command7", " Save URLs ");
    grid->addWidget(Command7, 5, 1, Qt::AlignRight);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    SSTab1->addTab(urls, "URLs");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(Label4);
    layout->addLayout(ButtonRow({CancelButton}));

    skinLabels_ = {.title = {Label5}, .body = {Label4}, .label = {}, .other = {Label1, Label3}};
    connect(OKButton, &QPushButton::clicked, this, &DbaseUpdate::OKButton_Click);
    connect(Command7, &QPushButton::clicked, this, &DbaseUpdate::Command7_Click);

    FitToScreen();
}

void DbaseUpdate::Skinning() { ::Skinning(this, SkinFamily::Databases, skinLabels_); }

void DbaseUpdate::Form_Load()
{
    Skinning();
    for (int i = 0; i < 5; ++i)
        Text1[i]->setText(Settings[UKDownloadURL + i]);
}

void DbaseUpdate::OKButton_Click()
{
    if (running())
        return;
    if (!ReadsDatesTheUKWay()) {
        MsgBox("Please set the region to United Kingdom in the  \r\n"
               "desktop's region settings to download UK lottery draws.",
               vbExclamation, "Warning!");
        return;
    }
    StartRun({});
    for (int i = 0; i < kUKLotteries && !Settings[UKDownloadName + i].isEmpty() && !Stopped(); ++i) {
        AddTimedLine("Downloading " + Settings[UKDownloadName + i] + " draws...");
        DbaseDownload(i);
    }
    EndRun();
    // Another run needs the window opened again.
    OKButton->setEnabled(false);
#ifdef __GLIBC__
    // The memory the run freed goes back to the system, rather than staying
    // with the program while the window and the program stay open.
    malloc_trim(0);
#endif
}

void DbaseUpdate::DbaseDownload(int i)
{
    if (i < 0 || i >= kUKLotteries)
        return;
    const QString name = Settings[UKDownloadName + i];
    // The text goes to the scratch file a piece at a time as it arrives, and
    // its draws from there to the database a line at a time: no copy of the
    // whole text is held.
    ScratchWriter scratch;
    const FetchResult fetched =
        FetchAddress(Settings[UKDownloadURL + i], [&scratch](QByteArrayView piece) { return scratch.add(piece); });
    if (Stopped())
        return AddLine(kStoppedLine);
    const QString scratchFailure = "The file " + kDownloadScratchFile + " could not be written: ";
    if (!scratch.errorString().isEmpty())
        return Failed(scratchFailure + scratch.errorString() + ".");
    // An answer that is no result file (an error page, a few words) is
    // logged, with no message.
    if (fetched.statusError)
        return AddLine(DownloadErrorLine(name, fetched.error));
    if (!fetched.ok)
        return Failed(fetched.error);
    if (scratch.characters() < kUKShortText)
        return AddLine(
            DownloadErrorLine(name,
                              QStringLiteral("The answer holds only %1 characters, too few for a result file.")
                                  .arg(scratch.characters())));
    AddTimedLine("Processing " + name + " draws...");

    QString why;
    if (!scratch.finish(&why))
        return Failed(scratchFailure + why + ".");
    LetEventsRun();
    const ReadProgress goOn = [this] {
        LetEventsRun();
        return !Stopped();
    };
    const DownloadedDraws draws = ReadUKScratch(i, name, kDownloadScratchFile, goOn);
    if (Stopped())
        return AddLine(kStoppedLine);
    if (!draws.usable())
        return Failed(draws.error);
    if (!MayReplace(UKDatabaseFile(i), name, draws.draws, draws.header().value(2)))
        return;
    const bool stored = draws.store(UKDatabaseFile(i), &why, goOn);
    if (Stopped())
        return AddLine(kStoppedLine);
    if (!stored)
        return Failed("The database file " + UKDatabaseFile(i) + " could not be written: " + why + ".");
    LetEventsRun();
    AddTimedLine("Updated " + name + " database.");
}

void DbaseUpdate::Failed(const QString& why)
{
    AddLine("Not updated: " + why);
    MsgBox("An error has occured. Please try again later.    ", vbCritical, "Error");
}

void DbaseUpdate::Command7_Click()
{
    QList<std::pair<SettingsItem, QLineEdit*>> boxes;
    for (int i = 0; i < 5; ++i)
        boxes.append({UKDownloadURL + i, Text1[i]});
    SaveAddresses("Are you sure you want to change the URLs?    ", boxes);
}
