/*
 * Copies the program's data files to or from a folder the player picks on a removable disk, and
 * deletes the saved lottery entries, each only after a message box has been answered. Both copy
 * commands go through copyWithCount, which lists the files, copies them with CopyShowingProgress
 * and reports any failure with DiskCopyFailureText. CopyShowingProgress repaints the owner, shows
 * the hourglass and writes the running count into the status label after each file. A copy into
 * the program folder passes the written names to NoticeFilesReplaced before any message shows.
 */
#include "core/ui/FileCommands.h"

#include "core/DataFiles.h"
#include "databases/SavedEntries.h"
#include "platform/Folder.h"
#include "platform/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QLabel>

namespace {
// CR LF breaks the lines of each message box, and it starts the status text so the count stands on
// the label's second line.
const QString kLineEnd = QStringLiteral("\r\n");

// Copies the data files between the folders, counting on the status label.
// A failure, or a folder without data files, is told to the player; files
// copied into the program folder are read again first.
CopyOutcome copyWithCount(QWidget* owner, QLabel* status, const QString& from, const QString& to, const QString& title,
                          bool intoProgramFolder)
{
    // An empty list stops here with an empty outcome, so the caller of a copy from disk gets no
    // names.
    const QStringList names = DataFilesIn(from, DiskCopyPatterns());
    if (names.isEmpty()) {
        MsgBox("There are no data files in " + QDir::toNativeSeparators(ShownPath(from)) + ".    ",
               vbOKOnly + vbInformation, title);
        return {};
    }
    // The disk is the player's pick, not the program's folder.
    const CopyOutcome outcome = CopyShowingProgress(owner, status, from, to, names,
                                                    {.onFailure = OnCopyFailure::Stop,
                                                     .other = intoProgramFolder ? OtherFolder::From : OtherFolder::To,
                                                     .programNames = intoProgramFolder});
    // This runs before the failure check, so files written before a failure are read again too.
    if (intoProgramFolder)
        NoticeFilesReplaced(outcome.written);
    // On failure the outcome with its partial lists is still returned, and the status label is
    // left as it is.
    if (!outcome.ok()) {
        // The label keeps the count; what was copied stays copied.
        MsgBox(DiskCopyFailureText(names, outcome), vbOKCancel + vbCritical, "Error");
        return outcome;
    }
    // The label is emptied only after a full copy.
    if (status)
        status->clear();
    return outcome;
}

QString chooseDisk(QWidget* owner, const QString& caption)
{
    // An empty string comes back when the dialog is cancelled, and both callers stop on it.
    return ChooseFolder(owner, caption, RemovableDiskFolder());
}
} // namespace

CopyOutcome CopyShowingProgress(QWidget* owner, QLabel* status, const QString& fromFolder, const QString& toFolder,
                                const QStringList& names, const CopyRules& rules)
{
    // This redraws the area left by the question or the folder dialog before the hourglass holds
    // the window for the whole copy.
    if (owner)
        owner->repaint();
    // The hourglass lives until the function returns, so it covers the whole of CopyDataFiles.
    const Hourglass hourglass;
    return CopyDataFiles(
        fromFolder, toFolder, names,
        [status](int copied) {
            if (!status)
                return;
            status->setText(kLineEnd + "Copied" + Str(copied) + " files");
            status->repaint();
        },
        rules);
}

QString DiskCopyFailureText(const QStringList& names, const CopyOutcome& outcome)
{
    QString text = QStringLiteral("  Removable disk error!  ");
    // Only the first error is shown.
    if (!outcome.errors.isEmpty())
        text += kLineEnd + kLineEnd + outcome.errors.first() + ".";
    QStringList left;
    // Names missing from outcome.copied are listed in their original order. For example, with a, b
    // and c and only a copied, the text ends with "These files were not copied:" followed by b and
    // c.
    for (const QString& name : names)
        if (!outcome.copied.contains(name))
            left << name;
    if (!left.isEmpty())
        text += kLineEnd + kLineEnd
            + (left.size() == 1 ? QStringLiteral("This file was not copied:")
                                : QStringLiteral("These files were not copied:"))
            + kLineEnd + left.join(kLineEnd);
    return text;
}

void CopyDataFilesToDisk(QWidget* owner, QLabel* status)
{
    const QString question =
        QStringList{" Copy the data files to a removable disk to   ", " transfer them to another computer or   ",
                    " to make a backup. Plug in the disk,   ", " click OK and choose its folder.   "}
            .join(kLineEnd);
    if (MsgBox(question, vbOKCancel + vbExclamation, "Copy to removable disk") != vbOK)
        return;
    const QString disk = chooseDisk(owner, "Copy to removable disk");
    if (disk.isEmpty())
        return;
    // This runs only after both the question and the folder choice were accepted, just before the
    // files are listed and copied.
    SaveBeforeCopying();
    copyWithCount(owner, status, ProgramFolder(), disk, "Copy to removable disk", false);
}

QStringList CopyDataFilesFromDisk(QWidget* owner, QLabel* status)
{
    const QString question =
        QStringList{" This will copy the data files from a removable   ", " disk to the Vantrel folder. It   ",
                    " will overwrite any existing data files.   "}
            .join(kLineEnd);
    if (MsgBox(question, vbOKCancel + vbExclamation, "Copy from removable disk") != vbOK)
        return {};
    const QString disk = chooseDisk(owner, "Copy from removable disk");
    if (disk.isEmpty())
        return {};
    // Gives an empty list when the question or dialog is cancelled or the disk holds no data
    // files.
    return copyWithCount(owner, status, disk, ProgramFolder(), "Copy from removable disk", true).written;
}

void AskToDeleteSavedEntries()
{
    // The check comes first, so no question is asked when there is nothing to delete.
    if (!SavedEntriesExist()) {
        MsgBox("No lottery entries saved!    ", vbOKOnly + vbExclamation, "Error!");
        return;
    }
    const QString question =
        " Are you sure you want to delete     " + kLineEnd + " all your saved lottery entries?    " + kLineEnd;
    if (MsgBox(question, vbYesNo + vbQuestion, "Warning!") != vbYes)
        return;
    // A failed delete is the only case that shows a second message after the answer.
    if (!DeleteSavedEntries())
        MsgBox("Your saved lottery entries could not be deleted.    ", vbOKOnly + vbExclamation, "Error!");
}
