/*
 * Keeps a process-wide list of handlers, each with its own id, that NoticeFilesReplaced calls with
 * a list of file names after reloading the settings when the settings file is named. It also keeps
 * one hook run by SaveBeforeCopying and the name rules for copying files in and out. CopyDataFiles
 * copies named files one by one. When asked, it renames each to the spelling the program reads it
 * by, or to that of a file already there. It reports what was copied, written and failed.
 */
#include "core/DataFiles.h"

#include "core/LotteryInfoFile.h"
#include "core/Settings.h"
#include "platform/Folder.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
std::function<void()>& saveHook()
{
    static std::function<void()> hook;
    return hook;
}

struct Subscriber {
    int id;
    FilesReplacedHandler handler;
};
std::vector<Subscriber>& subscribers()
{
    static std::vector<Subscriber> list;
    return list;
}
int subscribe(FilesReplacedHandler handler)
{
    // Ids start at 1 and only grow, so no id is reused and a destructor removes only its own
    // entry.
    static int last = 0;
    subscribers().push_back({++last, std::move(handler)});
    return last;
}
} // namespace

bool SubscribeToFilesReplaced(FilesReplacedHandler handler)
{
    // The id is dropped, so a handler subscribed here stays for the life of the process.
    subscribe(std::move(handler));
    return true;
}

FilesReplacedSubscription::FilesReplacedSubscription(FilesReplacedHandler handler) : id_(subscribe(std::move(handler)))
{}

FilesReplacedSubscription::~FilesReplacedSubscription()
{
    std::erase_if(subscribers(), [this](const Subscriber& s) { return s.id == id_; });
}

void NoticeFilesReplaced(const QStringList& names)
{
    if (names.isEmpty())
        return;
    MakeProgramFolderCurrent();
    // The settings are reloaded before any handler runs, so every handler sees the new values.
    if (names.contains(kSettingsFile))
        LoadSettings();
    // A copy: a subscriber may end its subscription (a window closing).
    const std::vector<Subscriber> now = subscribers();
    for (const Subscriber& s : now)
        if (std::any_of(subscribers().begin(), subscribers().end(), [&s](const Subscriber& x) { return x.id == s.id; }))
            s.handler(names);
}

void SetSaveBeforeCopyingHook(std::function<void()> hook) { saveHook() = std::move(hook); }

void SaveBeforeCopying()
{
    // Does nothing while no hook is set.
    if (saveHook())
        saveHook()();
}

QStringList DiskCopyPatterns()
{
    return {QStringLiteral("*.txt"), QStringLiteral("*.ini"), QStringLiteral("SMembers.0??"),
            QStringLiteral("PTemplate.???"), QStringLiteral("Diary.???")};
}

QStringList BackupPatterns()
{
    return {QStringLiteral("*.txt"), QStringLiteral("*.ini"), QStringLiteral("PTemplate.0??"),
            QStringLiteral("Diary.0??"), QStringLiteral("Smembers.0??")};
}

QStringList DataFilesIn(const QString& folder, const QStringList& patterns)
{
    QStringList names;
    for (const QString& pattern : patterns)
        for (const QString& name : ListFilesIn(folder, pattern))
            if (!names.contains(name))
                names << name;
    return names;
}

QString ProgramFileName(const QString& name)
{
    for (const QString& fixed :
         {kSettingsFile, kNotesFile, kSavedEntriesFile, kSyndicateNotesFile, kLotteryTemplatesFile, kLotteryInfoFile})
        if (name.compare(fixed, Qt::CaseInsensitive) == 0)
            return fixed;
    // The numbered files: the part before the number (and a database's
    // extension) as the program spells it, the rest as it stands.
    static const struct {
        QString head;
        QString tail;
    } numbered[] = {{QStringLiteral("dbase"), QStringLiteral(".txt")},
                    {QStringLiteral("SMembers."), QString()},
                    {QStringLiteral("Diary."), QString()},
                    {QStringLiteral("PTemplate."), QString()}};
    for (const auto& n : numbered)
        if (name.size() > n.head.size() + n.tail.size() && name.startsWith(n.head, Qt::CaseInsensitive)
            && name.endsWith(n.tail, Qt::CaseInsensitive))
            return n.head + name.mid(n.head.size(), name.size() - n.head.size() - n.tail.size()) + n.tail;
    return name;
}

namespace {
// The name a file brought into the program folder takes: that of the file it
// replaces there, spelled in any letters (the program's own spelling first),
// else the name the program reads it by.
QString nameInProgramFolder(const QDir& folder, const QString& name)
{
    const QString wanted = ProgramFileName(name);
    if (folder.exists(wanted))
        return wanted;
    // Hidden and system files are listed too, so a held file that differs only in letter case is
    // found and its spelling reused.
    for (const QString& held : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (held.compare(wanted, Qt::CaseInsensitive) == 0)
            return held;
    return wanted;
}
} // namespace

CopyOutcome CopyDataFiles(const QString& fromFolder, const QString& toFolder, const QStringList& names,
                          const std::function<void(int)>& progress, const CopyRules& rules)
{
    CopyOutcome outcome;
    const QDir from(fromFolder);
    const QDir to(toFolder);
    for (const QString& name : names) {
        const QString target = rules.programNames ? nameInProgramFolder(to, name) : name;
        QString error;
        bool done = false;
        // With programNames, "dbase1.txt" and "DBASE1.TXT" map to one target and would overwrite
        // each other, so the second one fails. written and copied grow together, so first also
        // indexes the copied name.
        if (const qsizetype first = outcome.written.indexOf(target); rules.programNames && first >= 0)
            error = QStringLiteral("%1 was not copied: %2, copied before it, has the same name in other letters")
                        .arg(QDir::toNativeSeparators(ShownPath(from.filePath(name))), outcome.copied[first]);
        else
            done = CopyFileReplacing(from.filePath(name), to.filePath(target), &error, rules.other);
        if (!done) {
            outcome.failed << name;
            outcome.errors << error;
            // With Stop, the files after the first failure are neither copied nor listed as
            // failed.
            if (rules.onFailure == OnCopyFailure::Stop)
                break;
            continue;
        }
        outcome.copied << name;
        outcome.written << target;
        // progress gets the count copied so far, not the position in names.
        if (progress)
            progress(int(outcome.copied.size()));
    }
    return outcome;
}

QString BackupListItem(const QString& name, const QDateTime& modified)
{
    // The name is cut or padded to kBackupNameWidth so that the dd-MM-yy dates line up.
    return name.left(kBackupNameWidth).leftJustified(kBackupNameWidth, ' ')
        + modified.toString(QStringLiteral("dd-MM-yy"));
}
