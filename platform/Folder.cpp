/*
 * Names the program folder and works with the files in it. The path comes from a test's override,
 * else the standard per-user data location, else a folder under the home folder. Once
 * HoldProgramFolder gives it an open folder, each ProgramFolder call compares that path with the
 * held folder by device and inode, and falls back to the held folder's current path or a
 * /proc/self/fd path. ShownPath turns such a path back into a readable name for messages. Copies
 * go through ReplacingFile a piece at a time, listings match wildcards without regard to case, and
 * stamps come from stat.
 */
#include "platform/Folder.h"
#include "platform/ReplacingFile.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {
// Empty means no folder was set, so namedFolder goes on to the standard locations.
QString& folderOverride()
{
    static QString path;
    return path;
}

// Where the files the program ships are found: installed beside the program
// (bin/../share/vantrel), in the build folder the program was built in (the
// build copies them to <build>/data), else in the folder it was configured to
// be installed in.
QString shippedDataFolder()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // The first candidate that exists wins, so an installed copy is preferred over a build folder.
    for (const QString& candidate :
         {programDir + "/../share/vantrel", programDir + "/data", QString(VANTREL_DATA_DIR)}) {
        if (QDir(candidate).exists())
            return candidate;
    }
    return {};
}

// fd is -1 while nothing is held; said makes moved run at most once per HoldProgramFolder call;
// known keeps the last path that reached the folder, for ShownPath.
struct HeldFolder {
    int fd = -1;
    std::function<void(const QString&, const QString&)> moved;
    bool said = false;
    QString known; // the path it was last found at
};
HeldFolder& held()
{
    static HeldFolder folder;
    return folder;
}

// The same folder means the same device and inode; a path that cannot be stat'ed never matches.
bool sameFolder(const struct stat& a, const QString& path)
{
    struct stat b = {};
    return ::stat(QFile::encodeName(path).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The held folder when the path names another, else the path.
QString heldFolder(const QString& path)
{
    HeldFolder& h = held();
    struct stat folder = {};
    // Where the held descriptor cannot be queried, the path is used as it stands.
    if (::fstat(h.fd, &folder) != 0)
        return path;
    if (sameFolder(folder, path)) {
        h.known = path;
        return path;
    }
    // The link under /proc/self/fd names where the open folder is now; its target is used only if
    // it still reaches the same folder, else the /proc path itself is given.
    const QString reach = QStringLiteral("/proc/self/fd/%1").arg(h.fd);
    QString now = QFile::symLinkTarget(reach);
    if (now.isEmpty() || !sameFolder(folder, now))
        now.clear();
    else
        h.known = now;
    // Only the first mismatch is reported; later moves are followed silently until the folder is
    // held again.
    if (!h.said) {
        h.said = true;
        if (h.moved)
            h.moved(path, now);
    }
    return now.isEmpty() ? reach : now;
}

// The folder the program is set to use, whether or not it is held.
QString namedFolder()
{
    QString path = folderOverride();
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        path = QDir::homePath() + "/.local/share/vantrel";
    return path;
}

// Whether the open file is the regular file the path names itself, not
// reached through a link.
bool openedWithoutLink(const QString& path, int fd)
{
    // lstat does not follow a link, so a link's own inode differs from the opened file's and the
    // check fails; it must also be a regular file.
    struct stat named = {};
    struct stat opened = {};
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0 && S_ISREG(named.st_mode)
        && ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

FileStamp stampFrom(const struct stat& st)
{
    // The time is in nanoseconds: 12 s and 5 ns give 12000000005.
    return {true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}
} // namespace

QString ProgramFolder()
{
    const QString path = namedFolder();
    return held().fd >= 0 ? heldFolder(path) : path;
}

void HoldProgramFolder(int folderFd, std::function<void(const QString& path, const QString& now)> moved)
{
    // Holding again clears said and known, so moved can run again for the new folder.
    held() = {folderFd, std::move(moved), false, {}};
}

QString ShownPath(const QString& path)
{
    const HeldFolder& h = held();
    if (h.fd < 0)
        return path;
    const QString reach = QStringLiteral("/proc/self/fd/%1").arg(h.fd);
    // The '/' check keeps fd 7 from matching "/proc/self/fd/70".
    if (path != reach && !path.startsWith(reach + '/'))
        return path;
    const QString known = h.known.isEmpty() ? namedFolder() : h.known;
    // Example: with fd 7 and known "/home/u/.local/share/vantrel", "/proc/self/fd/7/dbase.txt"
    // becomes "/home/u/.local/share/vantrel (deleted)/dbase.txt".
    return known + QStringLiteral(" (deleted)") + path.mid(reach.size());
}

void SetProgramFolder(const QString& path) { folderOverride() = path; }

bool MakeProgramFolderCurrent()
{
    const QString path = ProgramFolder();
    return QDir().mkpath(path) && QDir::setCurrent(path);
}

bool OpenProgramFolder()
{
    const QString path = ProgramFolder();
    if (!QDir().mkpath(path) || !QDir::setCurrent(path))
        return false;
    // The probe file is removed when it goes out of scope; only whether it could be created
    // matters.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".write-check-XXXXXX")));
    return probe.open();
}

QString CopyShippedDataFiles()
{
    const QString from = shippedDataFolder();
    if (from.isEmpty())
        return QStringLiteral("The files Vantrel ships (lottery templates, lottery information, help pages) were "
                              "not found beside the program.");
    const QDir source(from);
    const QDir target(ProgramFolder());
    QStringList failed;
    // A file already in the folder is never overwritten, so the player's own copy is kept.
    for (const QString& name : source.entryList(QDir::Files)) {
        if (name.endsWith(".desktop")) // the desktop entry is for the desktop, not the player's folder
            continue;
        const QString dest = target.filePath(name);
        // Through the one whole-or-nothing writer: a failed copy leaves nothing behind.
        if (!QFile::exists(dest) && !CopyFileReplacing(source.filePath(name), dest))
            failed << name;
    }
    if (failed.isEmpty())
        return {};
    return "These files Vantrel ships could not be copied into " + QDir::toNativeSeparators(target.path()) + ": "
        + failed.join(", ") + ".";
}

QStringList ListFiles(const QString& pattern) { return ListFilesIn(QDir::currentPath(), pattern); }

QStringList ListFilesIn(const QString& folder, const QString& pattern)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (re.match(name).hasMatch())
            names << name;
    }
    // Names equal without regard to case are then ordered case-sensitively, so "A.txt" and "a.txt"
    // always come out in the same order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool CopyFileReplacing(const QString& from, const QString& to, QString* error, OtherFolder other)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    auto unreadable = [&fail, &from](const QString& why) {
        return fail(QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(ShownPath(from)), why));
    };
    QFile source(from);
    QString why;
    if (!OpenForReading(source, &why))
        return unreadable(why);
    // Checked once it is open, so a link put in its place meanwhile is
    // caught too.
    if (other == OtherFolder::From && !openedWithoutLink(from, source.handle()))
        return unreadable(QStringLiteral("It is a symbolic link, not a file"));
    // The date is taken from the open file before reading, so it belongs to the file actually
    // copied.
    const QDateTime modified = QFileInfo(source).lastModified();

    // When the target is in the other folder, a link there is replaced rather than written
    // through.
    ReplacingFile target(to, other == OtherFolder::To ? TargetLink::Replace : TargetLink::Follow);
    auto unwritable = [&fail, &to, &target] {
        return fail(QStringLiteral("%1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(ShownPath(to)), target.errorString()));
    };
    if (!target.open())
        return unwritable();
    // A piece at a time, through one buffer: a large file costs no memory.
    constexpr qint64 kPiece = 256 * 1024;
    std::vector<char> buffer(std::size_t{kPiece});
    for (;;) {
        // read gives 0 at the end of the file and -1 on an error.
        const qint64 got = source.read(buffer.data(), kPiece);
        if (got < 0)
            return unreadable(source.errorString());
        if (got == 0)
            break;
        if (!target.write(buffer.data(), got))
            return unwritable();
    }
    source.close();
    // The copy carries the original's date, as the backup lists show it.
    target.setModified(modified);
    // Only commit puts the copy in the target's place; when it fails, the old target stays.
    if (!target.commit())
        return unwritable();
    if (error)
        error->clear();
    return true;
}

FileStamp StampOf(const QString& path)
{
    struct stat st = {};
    // A missing or unreadable path gives FileStamp{}, which compares equal to any other missing
    // file's stamp.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? stampFrom(st) : FileStamp{};
}

FileStamp StampOf(int fd)
{
    struct stat st = {};
    return ::fstat(fd, &st) == 0 ? stampFrom(st) : FileStamp{};
}

QString FirstFolderIn(const QStringList& roots)
{
    for (const QString& root : roots) {
        if (root.isEmpty())
            continue;
        // Subfolders come sorted by name without "." and ".."; the first root holding any
        // subfolder decides.
        const QStringList found = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (!found.isEmpty())
            return QDir(root).filePath(found.first());
    }
    return {};
}

QString RemovableDiskFolder()
{
    const QString user = qEnvironmentVariable("USER");
    // A USER holding '/' would lead the path outside /media, so none is looked for.
    if (user.isEmpty() || user.contains('/'))
        return {};
    return FirstFolderIn({"/media/" + user, "/run/media/" + user});
}

QStringList ListUndecodableFiles(const QString& pattern)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    // The current folder is read through opendir so the names arrive as raw bytes, before any
    // decoding.
    DIR* dir = ::opendir(".");
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        // An entry whose type the file system does not report is still checked.
        if (entry->d_type == DT_DIR)
            continue;
        // A fresh decoder for each name keeps an error in one name from marking the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8.decode(QByteArrayView(entry->d_name));
        if (utf8.hasError() && re.match(name).hasMatch())
            names << name;
    }
    ::closedir(dir);
    // Plain ordering here, unlike the case-insensitive order of ListFilesIn.
    std::sort(names.begin(), names.end());
    return names;
}
