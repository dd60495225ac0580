/*
 * Builds the About window: the program's name and version, a contact text, and three link labels
 * for the general mail address, the support address and the web site, with System Info and Close
 * buttons. The constructor creates, connects and lays out the controls; Form_Load then fills in
 * the title, the version, the site link from the settings and the application's icon. Activating a
 * link label, by click or by key, runs its _Click slot, which starts a mail or opens the page.
 */
#include "core/ui/About.h"

#include "core/Settings.h"
#include "core/VersionCheck.h"
#include "core/ui/HelpCommands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Vantrel");

// A long address shows its start; the click opens all of it.
void setLinkText(QLabel* label, const QString& text)
{
    // Text longer than 50 characters shows its first 49 and an ellipsis, so the shown text never
    // passes 50 characters. Escaping makes characters such as & or < show as text. The href is a
    // fixed "#": the handlers, not the link, hold the real target.
    const QString shown = text.size() > 50 ? text.left(49) + QChar(0x2026) : text;
    label->setText("<a href=\"#\">" + shown.toHtmlEscaped() + "</a>");
}

// A label that reads like a link. Tab and Shift+Tab stop on it once and go
// on to the next control (each label holds one link), its link shown
// selected while it has the focus; Return, Enter or Space opens the link as a
// click does, rather than pressing the window's default button.
class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Skips QLabel's own version, which steps from link to link inside the label, so Tab leaves
    // the label after one stop.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        if (!hasSelectedText())
            setSelection(0, int(QTextDocumentFragment::fromHtml(text()).toPlainText().size()));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        // The keypad flag is masked off so keypad Enter counts; with Ctrl, Shift or Alt held, the
        // key goes on to QLabel instead.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held key repeats, but only its first press opens the link.
            if (!event->isAutoRepeat())
                emit linkActivated(QStringLiteral("#"));
            // Returning here keeps the key from reaching the window's default button, Close.
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

// A link label named as its control; a click or a key runs the handler.
QLabel* linkLabel(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    QLabel* label = new LinkLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    setLinkText(label, text);
    label->setToolTip(tip);
    // The keyboard flag lets the focused label take keys; the tool tip names the action while the
    // text shows the address.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}
} // namespace

About::About(QWidget* parent) : LoadOnce(parent)
{
    setObjectName("About");

    picIcon = NamedLabel(this, "picIcon", QString());
    lblTitle = NamedLabel(this, "lblTitle", QString());
    MakeTitle(lblTitle, 1.8);
    lblVersion = NamedLabel(this, "lblVersion", QString());
    lblContact = NamedLabel(this, "lblContact",
                            "Vantrel is made by a small team and is reached by e-mail and on the web; there is no "
                            "postal address, telephone or fax line.");
    lblContact->setWordWrap(true);
    // The two mail labels show fixed addresses from the start; the site label is filled from the
    // settings in Form_Load.
    Label10 = linkLabel(this, "Label10", kGeneralEmail, " Write to us ");
    Label9 = linkLabel(this, "Label9", kSupportEmail, " Write to technical support ");
    Label3 = linkLabel(this, "Label3", QString(), " Visit the web site ");
    cmdSysInfo = NamedButton(this, "cmdSysInfo", "&System Info...");
    cmdOK = NamedPictureButton(this, "cmdOK", QStyle::SP_DialogCloseButton, "Close", " Close ", "window-close");
    // Return anywhere but on a link label closes the window.
    cmdOK->setDefault(true);

    connect(Label10, &QLabel::linkActivated, this, &About::Label10_Click);
    connect(Label9, &QLabel::linkActivated, this, &About::Label9_Click);
    connect(Label3, &QLabel::linkActivated, this, &About::Label3_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &About::cmdSysInfo_Click);
    connect(cmdOK, &QPushButton::clicked, this, &About::cmdOK_Click);

    auto* addresses = new QGridLayout;
    addresses->addWidget(NamedLabel(this, "lblGeneral", "E-mail:"), 0, 0);
    addresses->addWidget(Label10, 0, 1);
    addresses->addWidget(NamedLabel(this, "lblSupport", "Technical support:"), 1, 0);
    addresses->addWidget(Label9, 1, 1);
    addresses->addWidget(NamedLabel(this, "lblWeb", "Web site:"), 2, 0);
    addresses->addWidget(Label3, 2, 1);
    addresses->setColumnStretch(1, 1);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(12);
    text->addWidget(lblContact);
    text->addLayout(addresses);

    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void About::Form_Load()
{
    setWindowTitle("About " + kTitle);
    lblVersion->setText("Version " + ProgramVersion());
    lblTitle->setText(kTitle);
    // The site is item LinkAddress, the first web link's address, read at each load so a changed
    // setting shows the next time the window loads.
    setLinkText(Label3, Settings[LinkAddress]);
    // No address, nothing to see: Tab does not stop there.
    Label3->setFocusPolicy(Settings[LinkAddress].isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    const QIcon icon = QApplication::windowIcon();
    // Without a window icon the picture is emptied and hidden, so the text moves up beside no
    // blank space.
    picIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(64, 64));
    picIcon->setVisible(!icon.isNull());
}

// Shows only a message; no system information is gathered.
void About::StartSysInfo() { MsgBox("System Information Is Unavailable At This Time", vbOKOnly, kTitle); }

void About::cmdSysInfo_Click() { StartSysInfo(); }

void About::cmdOK_Click() { close(); }

void About::Label10_Click() { WriteMailTo(kGeneralEmail); }

void About::Label9_Click() { WriteMailTo(kSupportEmail); }

// Reads the setting again, so the whole address opens even when the label shows it shortened.
void About::Label3_Click() { OpenWebPage(Settings[LinkAddress]); }
