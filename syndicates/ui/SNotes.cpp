/*
 * A dialog for the syndicate manager's notes and checklist: a notes box, one checkbox with a Clear
 * button per checklist item, an Add box, and Save, Reset and Close buttons. Form_Load fills the
 * controls from the notes file or from the defaults. captions_ keeps each caption as written,
 * apart from the checkbox text, and content() rebuilds what is saved from captions_, the ticks and
 * the notes. Changed is set by edits and clicks and cleared on load and after a save; Close,
 * Escape and the close box pass it to MayCloseWindow. fileKept_ marks a file that exists but could
 * not be read, and while it is set nothing is written.
 */
#include "syndicates/ui/SNotes.h"

#include "core/ui/Skinning.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "syndicates/ui/SyndicateControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

SNotes::SNotes(QWidget* parent) : LoadOnce(parent)
{
    setObjectName("SNotes");
    setWindowTitle("Syndicate Notes");

    Label4 = NamedLabel(this, "Label4",
                        "Write notes and memos for your syndicates and use the checklist to remind you of tasks "
                        "that still need to be done.");
    Label4->setWordWrap(true);
    Label3 = NamedLabel(this, "Label3", " Notes:");
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setTabChangesFocus(true); // Tab leaves the notes, as it leaves every box
    // Room for about 50 average characters by 16 lines.
    Text1->setMinimumSize(Text1->fontMetrics().averageCharWidth() * 50, Text1->fontMetrics().height() * 16);
    Label2 = NamedLabel(this, "Label2",
                        "Ctr+C=Copy   /   Ctrl+X=Cut   /   Ctrl+V=Paste Select with mouse or Shift+cursor keys");
    Label2->setWordWrap(true);
    Label12 = NamedLabel(this, "Label12", "   Checklist:");
    Label1 = NamedLabel(this, "Label1",
                        "Replace a checklist item with your own by clicking the Clear button, then entering the "
                        "text below and clicking the Add button.");
    Label1->setWordWrap(true);
    Text2 = NamedLineEdit(this, "Text2", "Clear an item and add your own checklist");
    Text2->setCursorPosition(0);
    Command3 = NamedButton(this, "Command3", "Add", "Type in your checklist item and click Add");
    Command1 = NamedPictureButton(this, "Command1", QStyle::SP_DialogSaveButton, "Save", " Save ", "document-save");
    Command5 = NamedPictureButton(this, "Command5", QStyle::SP_TrashIcon, "Reset",
                                  " Delete notes / reset checklist to defaults ", "edit-delete");
    Command2 = NamedPictureButton(this, "Command2", QStyle::SP_DialogCloseButton, "Close", " Close window ");

    auto* checklist = new QGridLayout;
    checklist->setVerticalSpacing(2);
    for (int i = 0; i < kSyndicateChecklistItems; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // A caption from the file never widens the window; the longest
        // built-in caption shows whole.
        Check1[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // At least 34 average characters, widened to fit every default caption. The loop leaves
        // the last default caption as the text until showContent sets the real one.
        int widest = Check1[i]->fontMetrics().averageCharWidth() * 34;
        for (const auto& item : DefaultSyndicateNotes().items) {
            Check1[i]->setText(item.caption);
            widest = std::max(widest, Check1[i]->sizeHint().width());
        }
        Check1[i]->setMinimumWidth(widest);
        Command4[i] = NamedButton(this, QStringLiteral("Command4_%1").arg(i), "Clear", "Clear this item");
        QFont small = Command4[i]->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        Command4[i]->setFont(small);
        // The Clear button's font is 80 % of the normal size, and its width is the word's width
        // plus 20 pixels.
        Command4[i]->setFixedWidth(QFontMetrics(small).horizontalAdvance(QStringLiteral("Clear")) + 20);
        checklist->addWidget(Command4[i], i, 0);
        checklist->addWidget(Check1[i], i, 1);
        // clicked fires only on the user's click, not on setChecked, so loading ticks does not
        // mark a change.
        connect(Check1[i], &QCheckBox::clicked, this, [this] { Changed = true; });
        // i is captured by value, so each Clear button clears its own row.
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    checklist->setColumnStretch(1, 1);

    auto* add = new QHBoxLayout;
    add->addWidget(Text2, 1);
    add->addWidget(Command3);

    auto* right = new QVBoxLayout;
    right->addWidget(Label12);
    right->addLayout(checklist);
    right->addWidget(Label1);
    right->addLayout(add);
    right->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(Label3);
    left->addWidget(Text1, 1);
    left->addWidget(Label2);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command5);
    buttons->addWidget(Command2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label4);
    main->addLayout(columns, 1);
    main->addLayout(buttons);

    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Changed = true; });
    connect(Command3, &QPushButton::clicked, this, &SNotes::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &SNotes::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &SNotes::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &SNotes::Command2_Click);
    // Escape goes through Command2_Click, so it asks before losing changes, as Close does.
    EscapeRunsClose(this, [this] { Command2_Click(); });
}

void SNotes::Skinning()
{
    ::Skinning(this, SkinFamily::Syndicates, {.title = {}, .body = {Label1, Label4}, .label = {}, .other = {Label2}});
}

QString SNotes::Caption(int index) const
{
    // An index out of range gives an empty caption.
    return index >= 0 && index < kSyndicateChecklistItems ? captions_[index] : QString();
}

void SNotes::SetCaption(int index, const QString& caption)
{
    if (index < 0 || index >= kSyndicateChecklistItems)
        return;
    captions_[index] = caption;
    QString shown = caption;
    // Ampersands are doubled so the checkbox shows them instead of taking them as shortcut marks;
    // captions_ keeps the caption unchanged.
    Check1[index]->setText(shown.replace('&', QStringLiteral("&&")));
    // A tooltip is shown only for captions over 30 characters; shorter ones clear it.
    Check1[index]->setToolTip(caption.size() > 30 ? caption : QString());
}

SyndicateNotes SNotes::content() const
{
    SyndicateNotes c;
    for (int i = 0; i < kSyndicateChecklistItems; ++i)
        c.items[i] = {Check1[i]->isChecked(), captions_[i]};
    c.notes = PlainTextAsHeld(Text1);
    return c;
}

void SNotes::showContent(const SyndicateNotes& c)
{
    for (int i = 0; i < kSyndicateChecklistItems; ++i) {
        Check1[i]->setChecked(c.items[i].ticked);
        SetCaption(i, c.items[i].caption);
    }
    Text1->setPlainText(c.notes);
}

void SNotes::Form_Load()
{
    Skinning();
    if (const auto stored = ReadSyndicateNotes()) {
        showContent(*stored);
    } else {
        showContent(DefaultSyndicateNotes());
        // A missing file gives the defaults silently. One that exists but cannot be read is
        // reported and blocks saving.
        fileKept_ = QFile::exists(kSyndicateNotesFile);
        if (fileKept_)
            MsgBox("The notes and checklist in " + kSyndicateNotesFile + " could not be read.    ", vbExclamation,
                   "Error!");
    }
    // setPlainText fires textChanged, so the flag is cleared only after the content is shown.
    Changed = false;
}

bool SNotes::SaveNotes(QString* error)
{
    // Returns false with no reason when the file could not be read, leaving it untouched.
    if (fileKept_)
        return false;
    return WriteSyndicateNotes(content(), kSyndicateNotesFile, error);
}

void SNotes::Command3_Click()
{
    // Fills the first empty caption only; with none empty nothing changes, though the window still
    // counts as changed. Text2 keeps its text.
    for (int i = 0; i < kSyndicateChecklistItems; ++i) {
        if (captions_[i].isEmpty()) {
            SetCaption(i, Text2->text());
            break;
        }
    }
    Changed = true;
}

void SNotes::Command4_Click(int index)
{
    // SetCaption ignores an index out of range, and the check below guards the tick the same way.
    SetCaption(index, QString());
    if (index >= 0 && index < kSyndicateChecklistItems)
        Check1[index]->setChecked(false);
    Changed = true;
}

void SNotes::Command1_Click()
{
    if (fileKept_) {
        ShowFileKept(kSyndicateNotesFile);
        return;
    }
    if (QString why; !SaveNotes(&why)) {
        ShowNotSaved(kSyndicateNotesFile, why);
        return;
    }
    MsgBox("  Notes and checklist saved...  ", vbInformation, "Vantrel");
    Changed = false;
}

void SNotes::Command5_Click()
{
    // Deletes the file and closes without asking, dropping any edits; the next load finds no file
    // and shows the defaults. If deletion fails the window stays open.
    if (QFile::exists(kSyndicateNotesFile) && !QFile::remove(kSyndicateNotesFile)) {
        MsgBox("The notes and checklist in " + kSyndicateNotesFile + " could not be deleted.    ", vbExclamation,
               "Error!");
        return;
    }
    done(QDialog::Rejected);
}

void SNotes::Command2_Click()
{
    if (MayCloseWindow(Changed))
        done(QDialog::Rejected);
}

void SNotes::closeEvent(QCloseEvent* event)
{
    // When MayCloseWindow refuses, ignoring the event keeps the window open.
    if (MayCloseWindow(Changed))
        QDialog::closeEvent(event);
    else
        event->ignore();
}
