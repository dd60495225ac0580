#pragma once
// The program's data files as the copy commands see them: which files are
// copied to and from a removable disk and the backup folder, the copying
// itself, and the list form of the Backup and Restore window.

#include "platform/Folder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The patterns of the removable-disk copies, in copy order: text files
// (databases, saved entries, notes, templates, information), the settings
// file, syndicates, play-slip templates, syndicate diaries.
QStringList DiskCopyPatterns();
// The patterns of the backup folder, in list order.
QStringList BackupPatterns();
// The folder's files that match the patterns (case ignored), pattern by
// pattern, each name once.
QStringList DataFilesIn(const QString& folder, const QStringList& patterns);

// What the program keeps in memory of its data files (the main window's
// checklist and notes, the settings) is saved before they are copied out, so
// a copy holds the session as it stands. The main window sets the hook.
void SetSaveBeforeCopyingHook(std::function<void()> hook);
// Runs the hook (nothing when none is set).
void SaveBeforeCopying();

// Files of the program folder replaced from outside the program's own saving
// (a restore from the backup folder, a copy from a removable disk). Whatever
// keeps a file's content in memory (the open syndicate, the open lottery, the
// main window's notes) subscribes, and reads the file again when told, so no
// table still in memory is saved over a file just put back.
using FilesReplacedHandler = std::function<void(const QStringList& names)>;
// Subscribes for the whole run (the tables of the rules, at start-up). Returns
// true, so a file can subscribe in the initializer of a constant.
bool SubscribeToFilesReplaced(FilesReplacedHandler handler);
// A subscription that ends when the object is destroyed (a window's).
class FilesReplacedSubscription {
public:
    explicit FilesReplacedSubscription(FilesReplacedHandler handler);
    ~FilesReplacedSubscription();
    FilesReplacedSubscription(const FilesReplacedSubscription&) = delete;
    FilesReplacedSubscription& operator=(const FilesReplacedSubscription&) = delete;

private:
    int id_;
};
// Tells that the named files of the program folder were replaced: makes the
// program folder current, reads the settings again when "vantrel.ini" is among
// them (the other tables follow what the settings name), then runs every
// subscriber in the order they subscribed. Nothing happens for no names.
void NoticeFilesReplaced(const QStringList& names);

// The data files the program reads by one fixed name: the main window's
// checklist and notes, the saved entries, the syndicates' checklist and
// notes, the lottery templates (the settings file and the lottery
// information are named beside their readers: kSettingsFile, kLotteryInfoFile).
inline const QString kNotesFile = QStringLiteral("Notes.txt");
inline const QString kSavedEntriesFile = QStringLiteral("ReVadirav.txt");
inline const QString kSyndicateNotesFile = QStringLiteral("SNotes.txt");
inline const QString kLotteryTemplatesFile = QStringLiteral("LotteryTemplates.txt");
// The name the program reads a data file by, for the name of a copy of it
// spelled in other letters (a disk written by a system that keeps names in
// upper case: "VANTREL.INI", "DBASE1.TXT"): each fixed name and each
// numbered file's fixed part as the program spells it. A name the program
// does not read by is given as it is.
QString ProgramFileName(const QString& name);

// The name of the backup folder below the program folder.
inline const QString kBackupFolder = QStringLiteral("Backup");

struct CopyOutcome {
    QStringList copied;  // names copied, in order
    QStringList written; // the names they were copied to, in the same order
    QStringList failed;  // names that could not be copied, in order
    QStringList errors;  // why, for the player: one for each failed name
    bool ok() const { return failed.isEmpty(); }
};
// What a failed file does to the rest: a disk copy stops there (a full or
// missing disk fails every file after it), the backup folder's copies go on.
enum class OnCopyFailure { Stop, CopyTheRest };
struct CopyRules {
    OnCopyFailure onFailure = OnCopyFailure::Stop;
    // The end that is not the program folder, whose links are never followed
    // (platform/Folder.h).
    OtherFolder other = OtherFolder::None;
    // Into the program folder from a disk: each file replaces the file of its
    // name in any letters there, else takes the name the program reads it by
    // (ProgramFileName); a second file of one name in other letters is
    // refused, naming the first.
    bool programNames = false;
};
// Copies the named files from one folder to another, each through a new file
// renamed over the old one (those copied before a failure stay copied).
// progress runs after each copy with the count so far.
CopyOutcome CopyDataFiles(const QString& fromFolder, const QString& toFolder, const QStringList& names,
                          const std::function<void(int copied)>& progress = {}, const CopyRules& rules = {});

// A backup list row: the file name padded with blanks, or cut, to 27
// characters, then its date as "dd-mm-yy".
inline constexpr int kBackupNameWidth = 27;
QString BackupListItem(const QString& name, const QDateTime& modified);

// Names that lists show from a file's first line (lotteries, play-slip
// templates, syndicates) are cut at this length, which no real name reaches
// (read with ReadFirstLineStart, platform/TextFile.h).
inline constexpr int kListNameLength = 100;
// A whole name as those lists show it.
inline QString ListedName(const QString& name) { return name.left(kListNameLength); }
