// The keyboard reaches and leaves every input: Tab leaves a grid, whose cells
// the arrow keys move through, and every box; the scroll bars take the focus
// and follow the keys; Return presses the focused button and no other (in the
// small confirming dialogs, their confirming button from a box); a window
// opens with the focus on its first input, and Tab follows its layout; Escape
// asks before changes are dropped as Cancel does; F10 opens the menus.
#include "analysis/ui/ACommonNumbers.h"
#include "app/MenuItems.h"
#include "app/Vantrel.h"
#include "app/WindowCatalog.h"
#include "core/ui/About.h"
#include "core/Settings.h"
#include "core/ui/Preferences.h"
#include "databases/ui/CreateDbase.h"
#include "databases/ui/HistoryW.h"
#include "databases/ui/SaveEntries.h"
#include "databases/ui/ShowMyDrawsW.h"
#include "databases/ui/StoreMyDrawsW.h"
#include "generators/ui/P1Key.h"
#include "generators/ui/PAverage.h"
#include "generators/ui/PLuckyDip.h"
#include "platform/ui/Chart.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Shell.h"
#include "printing/ui/PrintFrm.h"
#include "printing/ui/PrintSelection.h"
#include "printing/ui/PrintSetup.h"
#include "printing/ui/PrintTickets.h"
#include "syndicates/SyndicateFile.h"
#include "syndicates/ui/SManager.h"
#include "syndicates/ui/SMembers.h"
#include "syndicates/ui/SNotes.h"
#include "syndicates/ui/SPayments.h"
#include "syndicates/ui/SyndicateControls.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <optional>

namespace {
using MakeWindow = std::function<std::unique_ptr<QDialog>()>;

template <class Window>
MakeWindow make()
{
    return [] { return std::make_unique<LoadedWindow<Window>>(); };
}

// A window made, loaded and changed as given.
template <class Window>
MakeWindow changed(std::function<void(Window&)> change)
{
    return [change] {
        auto window = std::make_unique<LoadedWindow<Window>>();
        change(*window);
        return window;
    };
}

// A control's name; the part of a control that Qt makes (the text box of a
// date picker) goes by its control's.
QString nameOf(const QWidget* w)
{
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) && w->parentWidget())
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The names of the controls that Tab reaches from the window's focus, in
// order, until it comes back (at most limit presses).
QStringList tabChain(QDialog* dialog, int limit = 80)
{
    QStringList names;
    QWidget* start = dialog->focusWidget();
    for (int i = 0; i < limit && start; ++i) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        if (dialog->focusWidget() == start)
            break;
        names << nameOf(dialog->focusWidget());
    }
    return names;
}

// The text of every box of the window, by the box's name.
std::map<QString, QString> BoxTexts(const QWidget* window)
{
    std::map<QString, QString> texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        texts[nameOf(box)] += box->text();
    for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        texts[nameOf(box)] += PlainTextAsHeld(box);
    return texts;
}

// What goes wrong as Tab, then Shift+Tab, go round the window from its focus:
// a press that leaves the focus where it was, a stop in a chart, a box whose
// text a press changed, a walk that never comes back to where it began.
QStringList TabFaults(QWidget* window, const QString& what)
{
    QStringList faults;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> ways[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                              {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : ways) {
        const QString press = what + (key == Qt::Key_Tab ? ": Tab" : ": Shift+Tab");
        QWidget* start = window->focusWidget();
        const QList<QWidget*> all = window->findChildren<QWidget*>();
        const auto stops = std::count_if(all.begin(), all.end(), [window](const QWidget* w) {
            return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
        });
        if (!start || stops < 2) // a window of one control (Close) keeps the focus there
            continue;
        const std::map<QString, QString> before = BoxTexts(window);
        bool round = false;
        for (int i = 0; i < 150 && !round; ++i) {
            QWidget* from = window->focusWidget();
            QTest::keyClick(from, key, modifiers);
            QWidget* to = window->focusWidget();
            if (to == from) {
                faults << press + " stays on " + nameOf(to);
                break;
            }
            for (const QWidget* w = to; w; w = w->parentWidget()) {
                if (qobject_cast<const Chart*>(w)) {
                    faults << press + " stops on the chart " + nameOf(w);
                    break;
                }
            }
            round = to == start;
        }
        if (!round && !(faults.size() && faults.last().startsWith(press + " stays")))
            faults << press + " never comes back to " + nameOf(start);
        const std::map<QString, QString> after = BoxTexts(window);
        for (const auto& [box, text] : before) {
            if (after.at(box) != text)
                faults << press + " types into " + box;
        }
    }
    faults.removeDuplicates();
    return faults;
}
} // namespace

class Keyboard : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        writeLines(
            "dbase100.txt",
            DatabaseLines("UK Lotto", "6,49,0,0,1", {"12 Mar 05,1,2,3,4,5,6,7", "05 Mar 05,8,9,10,11,12,13,14"}));
        writeLines("ReVadirav.txt",
                   {"05-Mar-2005,1,2,3,4,5,6,,,UK Lotto,Ann,dbase100.txt",
                    "12-Mar-2005,7,8,9,10,11,12,,,UK Lotto,Bob,dbase100.txt"});
    }

    // For the walks over every window: a syndicate open, every question
    // answered No (or OK), every desktop request taken.
    void openEveryWindowQuietly()
    {
        writeChosenSyndicate();
        LoadSyndicate();
        SetMsgBoxHook([](const MsgBoxCall& box) { return box.buttons() == vbYesNo ? int(vbNo) : int(vbOK); });
        SetShellHook([](const QUrl&) { return true; });
    }

    // Opens every window of the menus (the follow-ups of print choices
    // included) shown, for a look at each before it is closed.
    void openEveryMenuWindow(const std::function<void(QDialog*)>& look)
    {
        SetModalHook([look](QDialog* dialog) {
            dialog->show();
            QApplication::processEvents();
            look(dialog);
            dialog->hide();
            if (auto* options = qobject_cast<PrintFrm*>(dialog))
                options->Command1->click();
            return int(QDialog::Rejected);
        });
        RegisterAllWindows();
        for (int i = 0; i < kMenuItemCount; ++i) {
            if (HasWindow(MenuItem(i)))
                OpenWindow(MenuItem(i), nullptr);
        }
    }
};

TEST_F(Keyboard, TabLeavesAGridWhoseCellsTheArrowsMoveThrough)
{
    const std::pair<const char*, MakeWindow> windows[] = {
        {"lucky dip", make<PLuckyDip>()}, {"saved entries", make<ShowMyDrawsW>()}, {"draws", make<HistoryW>()}};
    for (const auto& [what, makeWindow] : windows) {
        SCOPED_TRACE(what);
        const std::unique_ptr<QDialog> window = makeWindow();
        OpenAndLook(window.get(), [&] {
            auto* grid = window->findChild<FlexGrid*>("MSFlexGrid1");
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Down);
            const int row = grid->Row();
            QTest::keyClick(grid, Qt::Key_Up);
            EXPECT_EQ(grid->Row(), row - 1);
            const std::pair<Qt::Key, Qt::KeyboardModifiers> ways[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                                      {Qt::Key_Backtab, Qt::ShiftModifier},
                                                                      {Qt::Key_Tab, Qt::ControlModifier}};
            for (const auto& [key, modifiers] : ways) {
                grid->setFocus();
                QTest::keyClick(grid, key, modifiers);
                EXPECT_NE(window->focusWidget(), grid) << key << " " << modifiers;
                EXPECT_EQ(grid->Row(), row - 1);
            }
        });
    }
}

TEST_F(Keyboard, ScrollBarsAreReachedByTabAndFollowTheKeys)
{
    struct Case {
        const char* what;
        MakeWindow makeWindow;
        std::vector<std::pair<const char*, const char*>> bars; // bar, the label showing its value
    };
    const Case cases[] = {
        {"lucky dip", make<PLuckyDip>(), {{"HScroll1", "Label4"}}},
        {"average numbers", make<PAverage>(), {{"HScroll1", "Label8"}}},
        {"one key number", make<P1Key>(), {{"HScroll1", "Label8"}}},
        {"create database",
         [] {
             auto window = std::make_unique<LoadedWindow<CreateDbase>>();
             window->Option1[1]->click(); // the extra ball's bar in use
             return window;
         },
         {{"HScroll1", "Label2"}, {"HScroll2", "Label6"}, {"HScroll3", "Label8"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> window = c.makeWindow();
        OpenAndLook(window.get(), [&] {
            const QStringList chain = tabChain(window.get());
            for (const auto& [barName, labelName] : c.bars) {
                SCOPED_TRACE(barName);
                auto* bar = window->findChild<QScrollBar*>(barName);
                auto* label = window->findChild<QLabel*>(labelName);
                ASSERT_TRUE(bar && label);
                EXPECT_TRUE(chain.contains(barName)) << chain.join(" ").toStdString();
                bar->setValue(bar->minimum() + 1);
                bar->setFocus();
                const int value = bar->value();
                QTest::keyClick(bar, Qt::Key_Right);
                EXPECT_EQ(bar->value(), value + 1);
                EXPECT_EQ(label->text(), QString::number(value + 1));
                QTest::keyClick(bar, Qt::Key_Left);
                QTest::keyClick(bar, Qt::Key_Left);
                EXPECT_EQ(label->text(), QString::number(value - 1));
                QTest::keyClick(bar, Qt::Key_PageDown);
                EXPECT_EQ(label->text(), QString::number(std::min(value - 1 + bar->pageStep(), bar->maximum())));
            }
        });
    }
}

TEST_F(Keyboard, ReturnPressesTheFocusedButtonOrSampleAndNoOther)
{
    struct Case {
        const char* what;
        MakeWindow makeWindow;
        const char* focused;
        Qt::Key key;
        const char* pressed; // nullptr: no button; "colour": the colour dialog
    };
    const Case cases[] = {
        {"store entries: delete row", make<StoreMyDrawsW>(), "Command4", Qt::Key_Return, "Command4"},
        {"store entries: name box", make<StoreMyDrawsW>(), "TextPName", Qt::Key_Return, nullptr},
        {"store entries: number box", make<StoreMyDrawsW>(), "Text1_1", Qt::Key_Enter, nullptr},
        {"preferences: reset colours", make<Preferences>(), "Command9", Qt::Key_Enter, "Command9"},
        {"preferences: web link", make<Preferences>(), "Text1_0", Qt::Key_Return, nullptr},
        {"preferences: colour sample", make<Preferences>(), "Label6", Qt::Key_Return, "colour"},
        {"preferences: background sample", make<Preferences>(), "Label8", Qt::Key_Space, "colour"},
        {"lucky dip: generate", make<PLuckyDip>(), "Command2", Qt::Key_Return, "Command2"},
        // The small dialogs that confirm a save or a printout press their
        // confirming button on Return in any box; a focused button still
        // presses itself.
        {"save entries: lines box", make<SaveEntries>(), "Text1", Qt::Key_Enter, "Command7"},
        {"save entries: name box", make<SaveEntries>(), "Text2", Qt::Key_Return, "Command7"},
        {"save entries: cancel", make<SaveEntries>(), "Command1", Qt::Key_Return, "Command1"},
        {"print options: lines box", make<PrintFrm>(), "Text2", Qt::Key_Return, "Command6"},
        {"print options: cancel", make<PrintFrm>(), "Command1", Qt::Key_Return, "Command1"},
        {"print media: lottery forms", make<PrintSelection>(), "Option1", Qt::Key_Return, "Command6"},
        {"about: system information", make<About>(), "cmdSysInfo", Qt::Key_Return, "cmdSysInfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> window = c.makeWindow();
        OpenAndLook(window.get(), [&] {
            auto* focused = window->findChild<QWidget*>(c.focused);
            ASSERT_NE(focused, nullptr);
            focused->setFocus();
            QStringList pressed;
            SetColourDialogHook([&pressed](const QColor&) {
                pressed << "colour";
                return std::optional<QColor>();
            });
            // Which button is pressed, not what it does.
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
                QObject::connect(button, &QPushButton::clicked, window.get(),
                                 [&pressed, button] { pressed << button->objectName(); });
            }
            QTest::keyClick(focused, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(pressed, c.pressed ? QStringList{c.pressed} : QStringList());
        });
    }
}

TEST_F(Keyboard, EveryWindowOpensWithTheFocusOnAnInput)
{
    openEveryWindowQuietly();
    QStringList faults;
    int opened = 0;
    openEveryMenuWindow([&](QDialog* dialog) {
        ++opened;
        QWidget* focused = dialog->focusWidget();
        const auto isInput = [dialog](const QWidget* w) {
            return w->window() == dialog && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
                && !qobject_cast<const QPushButton*>(w);
        };
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>();
        const bool hasInput = std::any_of(controls.begin(), controls.end(), isInput);
        if (hasInput && (!focused || qobject_cast<QPushButton*>(focused)))
            faults << QStringLiteral("%1 on %2").arg(dialog->metaObject()->className(), nameOf(focused));
    });
    EXPECT_GE(opened, 30);
    EXPECT_EQ(faults.join("; ").toStdString(), "");
}

TEST_F(Keyboard, TabFollowsTheLayoutFromTheFirstInput)
{
    struct Case {
        const char* what;
        MakeWindow makeWindow;
        QStringList order; // from the control that has the focus when the window opens
    };
    const Case cases[] = {
        {"store entries",
         make<StoreMyDrawsW>(),
         {"DTPicker1", "Text1_1", "Text1_2", "Text1_3", "Text1_4", "Text1_5", "Text1_6", "List1", "TextPName",
          "Command2", "MSFlexGrid1", "Command4", "Command5", "Command6", "Command3", "Command1"}},
        {"lucky dip",
         make<PLuckyDip>(),
         {"List1", "HScroll1", "MSFlexGrid1", "Check1", "Check2", "Check3", "Command13", "Command14", "Command15",
          "Command9", "Command3", "Command2", "Command6", "Command7", "Command8", "Command1"}},
        {"common numbers", make<ACommonNumbers>(), {"List1", "Option1_0", "Command6", "Command1"}},
        {"preferences",
         make<Preferences>(),
         {"Check1",    "Command9",  "Label5",    "Label6",    "Label8",   "Label7",  "Label9",  "Check4",  "Option1_0",
          "Option2_0", "Option3_0", "Option4_0", "Text1_0",   "Text2_0",  "Text1_1", "Text2_1", "Text1_2", "Text2_2",
          "Text1_3",   "Text2_3",   "Text1_4",   "Text2_4",   "Text1_5",  "Text2_5", "Text1_6", "Text2_6", "Text1_7",
          "Text2_7",   "Text1_8",   "Text2_8",   "Command12", "Command7", "Command1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> window = c.makeWindow();
        OpenAndLook(window.get(), [&] {
            const QStringList order = QStringList{nameOf(window->focusWidget())} + tabChain(window.get());
            EXPECT_EQ(order.join(" ").toStdString(), c.order.join(" ").toStdString());
        });
    }
}

// Every window the menus open, and the main window with its panels: Tab and
// Shift+Tab go round, leaving every box and passing the charts by.
TEST_F(Keyboard, TabAndShiftTabGoRoundEveryWindow)
{
    openEveryWindowQuietly();
    QStringList faults;
    int walked = 0;
    openEveryMenuWindow([&](QDialog* dialog) {
        faults << TabFaults(dialog, dialog->metaObject()->className());
        ++walked;
    });
    EXPECT_GE(walked, 50);
    // The dialogs the windows open: the save dialog and the print dialogs.
    for (const MakeWindow& makeWindow :
         {make<SaveEntries>(), make<PrintSelection>(), make<PrintFrm>(), make<PrintTickets>()}) {
        const std::unique_ptr<QDialog> window = makeWindow();
        OpenAndLook(window.get(), [&] { faults << TabFaults(window.get(), window->metaObject()->className()); });
    }
    // The main window with its info panels: the notes, the checklist, the
    // birth date and the biorhythm chart.
    LoadedWindow<Vantrel> main;
    main.show();
    if (!main.PanelsVisible())
        main.Image1_Click(0);
    QApplication::processEvents();
    main.findChild<QPlainTextEdit*>("Text1")->setFocus();
    faults << TabFaults(&main, "Vantrel");
    EXPECT_EQ(faults.join("; ").toStdString(), "");
}

// Every window that asks before it drops what the player typed asks the same
// on Escape, on its Cancel or Close and on the title bar's close box.
TEST_F(Keyboard, EscapeCancelAndTheCloseBoxAskAlikeBeforeChangesAreDropped)
{
    writeChosenSyndicate();
    LoadSyndicate();
    struct Case {
        const char* what;
        MakeWindow makeWindow; // and a change made in it
        const char* cancel;
        QString question;
        int stay, go; // the answers that keep the window and that close it
    };
    const QString unsaved = kUnsavedChangesText; // as every syndicate window and Store entries ask
    const Case cases[] = {
        {"create database", changed<CreateDbase>([](auto& w) { w.Text3->setText("Lotto 7"); }), "CancelButton",
         "Close and discard data?    ", vbNo, vbYes},
        {"show/check entries", changed<ShowMyDrawsW>([](auto& w) { w.Command11->click(); }), "Command1",
         "Close without saving changes?    ", vbNo, vbYes},
        {"store entries", changed<StoreMyDrawsW>([](auto& w) {
             for (int i = 1; i <= 6; ++i)
                 w.Text1[i]->setText(QString::number(i));
             w.Command2->click(); // added
         }),
         "Command1", unsaved, vbCancel, vbOK},
        {"syndicate notes", changed<SNotes>([](auto& w) { w.Text1->setPlainText("Buy tickets"); }), "Command2", unsaved,
         vbCancel, vbOK},
        {"syndicate members", changed<SMembers>([](auto& w) {
             w.Text1[0]->setText("Bob");
             w.Command1->click(); // added
         }),
         "Command3", unsaved, vbCancel, vbOK},
        {"syndicate payments", changed<SPayments>([](auto& w) {
             w.MSFlexGrid1->setRow(1);
             w.MSFlexGrid1_Click();
             w.Text1->setText("3");
             w.Command10->click(); // paid
         }),
         "Command2", unsaved, vbCancel, vbOK},
        {"syndicate manager", changed<SManager>([](auto& w) { QTest::keyClicks(w.Text1[5], "0113"); }), "Command3",
         unsaved, vbCancel, vbOK},
        {"play-slip templates", make<PrintSetup>(), "CancelButton", "Close? (Any changes not saved will be lost.)  ",
         vbNo, vbYes},
    };
    enum Way { Escape, Cancel, CloseBox };
    const char* const wayNames[] = {"Escape", "Cancel", "the close box"};
    for (const Case& c : cases) {
        for (const Way way : {Escape, Cancel, CloseBox}) {
            SCOPED_TRACE(std::string(c.what) + ": " + wayNames[way]);
            const std::unique_ptr<QDialog> window = c.makeWindow();
            window->show();
            QApplication::processEvents();
            const auto leave = [&] {
                if (way == Escape)
                    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_Escape);
                else if (way == Cancel)
                    window->findChild<QPushButton*>(c.cancel)->click();
                else
                    window->close();
            };
            const size_t asked = boxes().size();
            answer(c.stay);
            leave();
            EXPECT_TRUE(window->isVisible());
            answer(c.go);
            leave();
            EXPECT_FALSE(window->isVisible());
            ASSERT_EQ(boxes().size(), asked + 2);
            EXPECT_EQ(boxAt(-2).text, c.question);
            EXPECT_EQ(lastBox().text, c.question);
        }
    }
}

// About's links open on Return, Enter or Space, as a click opens them, and
// the window stays.
TEST_F(Keyboard, ReturnOrSpaceOnALinkOpensIt)
{
    Settings.set(LinkAddress, "https://example.org/lottery");
    struct Case {
        const char* link;
        Qt::Key key;
        const char* opened;
    };
    const Case cases[] = {
        {"Label10", Qt::Key_Return, "mailto:"},
        {"Label9", Qt::Key_Space, "mailto:"},
        {"Label3", Qt::Key_Enter, "https://example.org/lottery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        LoadedWindow<About> window;
        OpenAndLook(&window, [&] {
            QStringList opened;
            SetShellHook([&opened](const QUrl& url) {
                opened << url.toString();
                return true;
            });
            auto* link = window.findChild<QLabel*>(c.link);
            ASSERT_NE(link, nullptr);
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            ASSERT_EQ(opened.size(), 1);
            EXPECT_TRUE(opened[0].startsWith(c.opened)) << opened[0].toStdString();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.focusWidget(), link);
        });
    }
    // Without a web address the web label shows nothing, and Tab passes it by.
    Settings.set(LinkAddress, "");
    LoadedWindow<About> bare;
    OpenAndLook(&bare, [&] { EXPECT_FALSE(tabChain(&bare).contains("Label3")); });
}

TEST_F(Keyboard, F10OpensTheFirstMenu)
{
    LoadedWindow<Vantrel> window;
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    auto* file = window.findChild<QMenu*>("FileMenu");
    ASSERT_NE(file, nullptr);
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(window.menuBar()->activeAction(), file->menuAction());
    file->close();
}
