/*
 * The window that downloads South African, Australian and US lottery results: each tab holds one
 * country's address boxes with their own Save URLs button, and Download fetches the lotteries of
 * the tab in view. A run is StartRun, then the tab's Download calls in a fixed order, then EndRun.
 * Each Download fetches one address from Settings, writes the result lines to the scratch file,
 * parses the draws from the fetched text, asks MayReplace and stores them. In the Australian and
 * California groups, the first lottery that fails or is stopped ends its group. Form_Load fills
 * the boxes from Settings, and the Save buttons write them back through SaveAddresses.
 */
#include "databases/ui/DbaseUpdateOther.h"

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

namespace {
// A tab of address boxes, each under its label's caption, and its Save
// button.
QWidget* AddressTab(const QList<std::pair<QLabel*, QLineEdit*>>& rows, QPushButton* save)
{
    // The labels, boxes and button are made with the window as parent and are moved onto the tab
    // here. Each label goes in column 0 with its box in column 1, and the Save button goes under
    // the last box.
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    int row = 0;
    for (const auto& [label, box] : rows) {
        label->setParent(tab);
        box->setParent(tab);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    save->setParent(tab);
    grid->addWidget(save, row, 1, Qt::AlignRight);
    // With four address rows the button lands on row 4 and row 5 takes the spare height, so the
    // rows stay at the top of the tab. Column 1 stretches, so the boxes take the tab's width.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}
} // namespace

DbaseUpdateOther::DbaseUpdateOther(QWidget* parent)
    : DownloadFrame(parent, "DbaseUpdateOther", "Download lottery draws")
{
    Label3->setText("2. Click the Download button when you are ready.");
    OKButton->setText(" Download draws ");
    Label2 = NamedLabel(this, "Label2", "Progress:");
    Label15 = NamedLabel(this, "Label15", "Please wait...");
    // Label15 keeps its place while hidden, so showing "Please wait..." during a run does not move
    // the progress row.
    QSizePolicy keepPlace = Label15->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Label15->setSizePolicy(keepPlace);
    Label15->hide();

    Label10 = NamedLabel(this, "Label10", "Lotto:");
    Text1 = NamedLineEdit(this, "Text1");
    Command7 = NamedButton(this, "Command7", " Save URLs ");
    // The order the tabs are added gives their indexes: 0 South Africa, 1 Australia, 2 US. The
    // switch in OKButton_Click depends on this order.
    SSTab1->addTab(AddressTab({{Label10, Text1}}, Command7), "South Africa");

    Label6 = NamedLabel(this, "Label6", "Gold Lotto (Sat):");
    Label7 = NamedLabel(this, "Label7", "Gold Lotto (Wed):");
    Label8 = NamedLabel(this, "Label8", "Powerball:");
    Label9 = NamedLabel(this, "Label9", "Oz Lotto:");
    Text2 = NamedLineEdit(this, "Text2");
    Text3 = NamedLineEdit(this, "Text3");
    Text4 = NamedLineEdit(this, "Text4");
    Text5 = NamedLineEdit(this, "Text5");
    Command1 = NamedButton(this, "Command1", " Save URLs ");
    SSTab1->addTab(AddressTab({{Label6, Text2}, {Label7, Text3}, {Label8, Text4}, {Label9, Text5}}, Command1),
                   "Australia");

    Label12 = NamedLabel(this, "Label12", "Mega Millions:");
    Label11 = NamedLabel(this, "Label11", "Powerball:");
    Label13 = NamedLabel(this, "Label13", "Ca SuperLoto Plus:");
    Label14 = NamedLabel(this, "Label14", "Ca Fantasy 5:");
    Text7 = NamedLineEdit(this, "Text7");
    Text6 = NamedLineEdit(this, "Text6");
    Text8 = NamedLineEdit(this, "Text8");
    Text9 = NamedLineEdit(this, "Text9");
    Command2 = NamedButton(this, "Command2", " Save URLs ");
    SSTab1->addTab(AddressTab({{Label12, Text7}, {Label11, Text6}, {Label13, Text8}, {Label14, Text9}}, Command2),
                   "US");

    auto* progress = new QHBoxLayout;
    progress->addWidget(Label2);
    progress->addStretch();
    progress->addWidget(Label15);

    auto* buttons = ButtonRow({OKButton, CancelButton});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addWidget(SSTab1);
    layout->addLayout(progress);
    layout->addWidget(List2, 1);
    layout->addWidget(Label4);
    layout->addLayout(buttons);

    skinLabels_ = {.title = {Label5}, .body = {Label4}, .label = {Label2}, .other = {Label1, Label3}};
    connect(OKButton, &QPushButton::clicked, this, &DbaseUpdateOther::OKButton_Click);
    connect(Command7, &QPushButton::clicked, this, &DbaseUpdateOther::Command7_Click);
    connect(Command1, &QPushButton::clicked, this, &DbaseUpdateOther::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DbaseUpdateOther::Command2_Click);

    FitToScreen();
}

void DbaseUpdateOther::Skinning() { ::Skinning(this, SkinFamily::Databases, skinLabels_); }

void DbaseUpdateOther::Form_Load()
{
    Skinning();
    // Text7 holds the Mega Millions address and Text6 the US Powerball address, the same pairing
    // that Command2_Click saves.
    Text1->setText(Settings[AddressItemOf(OtherLottery::SALotto)]);
    Text2->setText(Settings[AddressItemOf(OtherLottery::GoldLottoSat)]);
    Text3->setText(Settings[AddressItemOf(OtherLottery::GoldLottoWed)]);
    Text4->setText(Settings[AddressItemOf(OtherLottery::AUPowerball)]);
    Text5->setText(Settings[AddressItemOf(OtherLottery::OzLotto)]);
    Text7->setText(Settings[AddressItemOf(OtherLottery::MegaMillions)]);
    Text6->setText(Settings[AddressItemOf(OtherLottery::USPowerball)]);
    Text8->setText(Settings[AddressItemOf(OtherLottery::SuperLottoPlus)]);
    Text9->setText(Settings[AddressItemOf(OtherLottery::Fantasy5)]);
}

void DbaseUpdateOther::OKButton_Click()
{
    if (running())
        return;
    // The three Save URLs buttons are held so that no address can be saved while a download uses
    // the settings. StartRun also holds OK and the tab bar.
    StartRun({Command7, Command1, Command2});
    Label15->show();
    // The tab in view when Download is clicked decides what is fetched. Any other index fetches
    // nothing, but EndRun still logs its last line.
    switch (SSTab1->currentIndex()) {
    case 0: DownloadSA(); break;
    case 1: DownloadAU(); break;
    // The US tab runs its three groups one after another, so a failed Mega Millions does not keep
    // Powerball or the California group from being tried. Once the player has stopped the run,
    // each later Download returns at once.
    case 2:
        DownloadMM();
        DownloadPB();
        DownloadCA();
        break;
    default: break;
    }
    EndRun();
    // OK comes back on, so another run can start without the window being opened again.
    OKButton->setEnabled(true);
    Label15->hide();
}

void DbaseUpdateOther::DownloadSA() { Download(OtherLottery::SALotto); }

void DbaseUpdateOther::DownloadAU()
{
    // The four Australian lotteries go in this order, and the first whose Download returns false
    // ends the loop. Example: if Gold Lotto (Wed) fails, Powerball and Oz Lotto are not fetched. A
    // database the player chose to keep counts as going on.
    for (OtherLottery lottery :
         {OtherLottery::GoldLottoSat, OtherLottery::GoldLottoWed, OtherLottery::AUPowerball, OtherLottery::OzLotto}) {
        if (!Download(lottery))
            return;
    }
}

void DbaseUpdateOther::DownloadPB() { Download(OtherLottery::USPowerball); }

void DbaseUpdateOther::DownloadMM() { Download(OtherLottery::MegaMillions); }

void DbaseUpdateOther::DownloadCA()
{
    // Fantasy 5 is fetched only when SuperLotto Plus returned true.
    if (Download(OtherLottery::SuperLottoPlus))
        Download(OtherLottery::Fantasy5);
}

// The result is true when the lottery was stored or the player kept the old database, so the group
// goes on. It is false when the run was stopped, the fetch failed, the answer was short, or the
// scratch file, parse or store failed.
bool DbaseUpdateOther::Download(OtherLottery lottery)
{
    if (Stopped())
        return false;
    const OtherLotteryInfo& info = OtherLotteryOf(lottery);
    AddTimedLine(info.connecting);
    // No pieces callback is given, so the whole answer arrives in fetched.body for the steps
    // below.
    const FetchResult fetched = FetchAddress(Settings[AddressItemOf(lottery)]);
    if (Stopped()) {
        AddLine(kStoppedLine);
        return false;
    }
    if (!fetched.ok) {
        Failed(fetched.error);
        return false;
    }
    // A short answer is only logged, with no message box, unlike the failures that go through
    // Failed.
    if (fetched.body.size() < kOtherShortText) {
        AddLine("Download error!");
        return false;
    }
    AddTimedLine(info.processing);

    const QStringList lines = OtherResultLines(lottery, fetched.body);
    QString why;
    if (!WriteLines(kDownloadScratchFile, lines, &why)) {
        Failed("The file " + kDownloadScratchFile + " could not be written: " + why + ".");
        return false;
    }
    LetEventsRun();
    // Parsing reads fetched.body again, not the scratch file written just above.
    const ParsedResults parsed = ParseOtherResults(lottery, fetched.body);
    if (!parsed.usable()) {
        Failed(parsed.error);
        return false;
    }
    // Stopped is checked again after parsing, so nothing is written once the player has stopped
    // the run.
    if (Stopped()) {
        AddLine(kStoppedLine);
        return false;
    }
    if (!MayReplace(info.file, info.name, parsed.draws, parsed.lines.value(2)))
        return true; // kept by the player's choice: the group goes on
    if (!StoreResults(info.file, parsed, &why)) {
        Failed("The database file " + info.file + " could not be written: " + why + ".");
        return false;
    }
    LetEventsRun();
    if (!info.updated.isEmpty())
        AddTimedLine(info.updated);
    return true;
}

// The message box waits for the player in the middle of a run, after the line has been logged.
void DbaseUpdateOther::Failed(const QString& why)
{
    AddLine("Not updated: " + why);
    MsgBox("An error occurred. Please try again later.", vbCritical, "Error");
}

// Each Save button stores only the boxes of its own tab.
void DbaseUpdateOther::Command7_Click()
{
    SaveAddresses("Are you sure you want to save these URLs?    ", {{AddressItemOf(OtherLottery::SALotto), Text1}});
}

void DbaseUpdateOther::Command1_Click()
{
    SaveAddresses("Are you sure you want to save these URLs?    ",
                  {{AddressItemOf(OtherLottery::GoldLottoSat), Text2},
                   {AddressItemOf(OtherLottery::GoldLottoWed), Text3},
                   {AddressItemOf(OtherLottery::AUPowerball), Text4},
                   {AddressItemOf(OtherLottery::OzLotto), Text5}});
}

void DbaseUpdateOther::Command2_Click()
{
    SaveAddresses("Are you sure you want to save these URLs?    ",
                  {{AddressItemOf(OtherLottery::MegaMillions), Text7},
                   {AddressItemOf(OtherLottery::USPowerball), Text6},
                   {AddressItemOf(OtherLottery::SuperLottoPlus), Text8},
                   {AddressItemOf(OtherLottery::Fantasy5), Text9}});
}
