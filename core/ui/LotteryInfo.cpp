/*
 * Shows a window of read-only, fixed-pitch tabs filled from kLotteryInfoFile, one tab per section,
 * with a title, an introduction, a notice line and a Close button. The constructor builds every
 * widget and the kLotteryInfoTabs text panes. Form_Load applies the skin, reads and parses the
 * file, fills and shows only the tabs that have a section, and sets the notice when the file is
 * missing, empty or has more sections than there are tabs.
 */
#include "core/ui/LotteryInfo.h"

#include "core/ui/Skinning.h"
#include "platform/TextFile.h"
#include "platform/ui/Controls.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

LotteryInfo::LotteryInfo(QWidget* parent) : LoadOnce(parent)
{
    setObjectName("LotteryInfo");
    setWindowTitle("Lottery Information");

    Label1 = NamedLabel(this, "Label1", "Lottery Information");
    MakeTitle(Label1);
    Label2 = NamedLabel(this, "Label2",
                        "It is not possible to feature every lottery in the world, so here is a small selection of "
                        "popular ones...");
    Label2->setWordWrap(true);
    Notice = NamedLabel(this, "Notice", QString());
    Notice->setWordWrap(true);
    // The notice stays hidden until Form_Load finds something to say.
    Notice->hide();

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setUsesScrollButtons(true);
    const QFont fixed = FixedPitchFont();
    // Each pane keeps the caption "Tab 1", "Tab 2" and so on unless its section is named.
    for (int i = 0; i < kLotteryInfoTabs; ++i) {
        Text1[i] = new QPlainTextEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setReadOnly(true);
        Text1[i]->setTabChangesFocus(true);
        Text1[i]->setFont(fixed);
        // Without wrapping, lines keep their columns, and wider ones scroll sideways.
        Text1[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        SSTab1->addTab(Text1[i], QStringLiteral("Tab %1").arg(i + 1));
    }
    // Room for a line of 76 characters and some 28 lines.
    const QFontMetrics metrics(fixed);
    // The width is that of 76 'M' characters plus 40 pixels, and the height is 28 line spacings of
    // the same font.
    SSTab1->setMinimumSize(metrics.horizontalAdvance(QString(76, 'M')) + 40, metrics.lineSpacing() * 28);

    Command1 = NamedPictureButton(this, "Command1", QStyle::SP_DialogCloseButton, "Close", " Close ", "window-close");
    connect(Command1, &QPushButton::clicked, this, &LotteryInfo::Command1_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Notice);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
}

void LotteryInfo::Skinning()
{
    ::Skinning(this, SkinFamily::Help, {.title = {Label1}, .body = {Label2}, .label = {}, .other = {}});
}

void LotteryInfo::Form_Load()
{
    Skinning();
    const auto lines = ReadLines(kLotteryInfoFile);
    // A missing file gives an empty result, so no pane is filled and every tab is hidden.
    const LotteryInfoText info = lines ? ParseLotteryInfo(*lines) : LotteryInfoText{};
    // Captions show as written: a "&" in one marks no shortcut key.
    for (int i = 0; i < int(info.sections.size()); ++i) {
        if (info.sections[i].named)
            SSTab1->setTabText(i, QString(info.sections[i].caption).replace('&', QStringLiteral("&&")));
        Text1[i]->setPlainText(info.sections[i].text);
    }
    // One tab per section; the tabs beyond the last section stay empty and
    // out of sight.
    for (int i = 0; i < kLotteryInfoTabs; ++i)
        SSTab1->setTabVisible(i, i < info.sections.size());
    // With no sections the whole tab widget is hidden, leaving only the notice.
    SSTab1->setVisible(!info.sections.isEmpty());

    QString notice;
    // Only one reason is shown: a missing file first, then an empty one, then extra sections. For
    // example, 2 dropped sections report kLotteryInfoTabs + 2 sections.
    if (!lines)
        notice = "The lottery information file \"" + kLotteryInfoFile + "\" is not in the program folder.";
    else if (info.sections.isEmpty())
        notice = "The lottery information file \"" + kLotteryInfoFile + "\" is empty.";
    else if (info.droppedSections > 0)
        notice = QStringLiteral("\"%1\" has %2 sections; only the first %3 are shown here.")
                     .arg(kLotteryInfoFile)
                     .arg(kLotteryInfoTabs + info.droppedSections)
                     .arg(kLotteryInfoTabs);
    Notice->setText(notice);
    // An empty notice is hidden, so it takes no room.
    Notice->setVisible(!notice.isEmpty());

    // Every load opens on the first tab.
    SSTab1->setCurrentIndex(0);
}

void LotteryInfo::Command1_Click() { close(); }
