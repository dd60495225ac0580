#include "platform/TextFile.h"
#include "platform/ReplacingFile.h"
#include "platform/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString fromCp1252(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += QChar(Windows1252Char(b));
    }
    return out;
}

// A file in UTF-16 or UTF-32, as some Windows editors save text: its
// encoding, the size of one code unit (the least a character takes) and the
// size of the byte-order mark before its text (none when saved without one).
struct WideText {
    QStringConverter::Encoding encoding;
    qsizetype unit;
    qsizetype mark;
};

// What a file's bytes are: text of single bytes (UTF-8, or Windows-1252 line
// by line), text in UTF-16 or UTF-32, or neither (why says what is wrong).
struct Encoding {
    enum Kind { Bytes, Wide, Unreadable } kind = Bytes;
    WideText wide{QStringConverter::Utf8, 1, 0};
    QString why;
};

std::optional<WideText> markedText(QByteArrayView start)
{
    // UTF-32 first: its little-endian mark starts as UTF-16's does.
    if (start.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return WideText{QStringConverter::Utf32LE, 4, 4};
    if (start.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return WideText{QStringConverter::Utf32BE, 4, 4};
    if (start.startsWith("\xFF\xFE"))
        return WideText{QStringConverter::Utf16LE, 2, 2};
    if (start.startsWith("\xFE\xFF"))
        return WideText{QStringConverter::Utf16BE, 2, 2};
    return std::nullopt;
}

QByteArrayView sampleOf(QByteArrayView start) { return start.first(std::min(start.size(), kEncodingSampleBytes)); }

// Text of single bytes holds no NUL; in UTF-16 and UTF-32 every character of
// the ASCII range has one or three. A start in which at least one byte in
// sixteen is NUL is no text of single bytes.
bool looksWide(QByteArrayView start)
{
    start = sampleOf(start);
    const qsizetype nuls = std::count(start.begin(), start.end(), '\0');
    return nuls > 0 && nuls * 16 >= start.size();
}

// In UTF-16 of the given byte order, at least a quarter of the start's
// characters hold their NUL at the high end, and nearly all of its NULs (eight
// in nine) stand there: what text of the ASCII range does.
bool nulsAtTheHighEnd(QByteArrayView start, bool bigEndian)
{
    start = sampleOf(start);
    const qsizetype units = start.size() / 2;
    qsizetype nuls[2] = {0, 0}; // in the first and in the second byte of the units
    for (qsizetype i = 0; i < units * 2; ++i) {
        if (start[i] == '\0')
            ++nuls[i % 2];
    }
    const qsizetype atHigh = nuls[bigEndian ? 0 : 1];
    const qsizetype atLow = nuls[bigEndian ? 1 : 0];
    return atHigh > 0 && atHigh * 4 >= units && atLow * 8 <= atHigh;
}

// UTF-16 or UTF-32 saved without a byte-order mark is told by the whole file,
// read in each of the four ways. A way is taken when every character decodes,
// none is NUL, and the file's line ends decode as line ends: its CR and LF
// bytes that fall inside other characters are no more than the line ends
// decoded (a few characters such as U+0A0A hold such a byte). A file whose
// line ends stay single bytes (text in UTF-8 with a pasted piece of UTF-16) is
// not taken in that way. A file without any line end in that way is taken
// only when its start has the NULs of ASCII text at the high end (UTF-16), or
// decodes as UTF-32. So a NUL byte standing on the other side (U+0400, U+3000)
// never turns the byte order: the line ends tell it.
class WideScan {
public:
    explicit WideScan(QByteArrayView start) : sample_(sampleOf(start).toByteArray()) {}

    void feed(QByteArrayView bytes)
    {
        for (char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            last_[size_ % 4] = b;
            if (b == '\r' || b == '\n')
                ++lineEndBytes_;
            ++size_;
            if (size_ % 2 == 0) {
                const char32_t first = last_[(size_ - 2) % 4];
                const char32_t second = last_[(size_ - 1) % 4];
                take(readings_[0], first | second << 8);
                take(readings_[1], first << 8 | second);
            }
            if (size_ % 4 == 0) {
                const char32_t b0 = last_[0], b1 = last_[1], b2 = last_[2], b3 = last_[3];
                take(readings_[2], b0 | b1 << 8 | b2 << 16 | b3 << 24);
                take(readings_[3], b0 << 24 | b1 << 16 | b2 << 8 | b3);
            }
        }
    }

    Encoding result() const
    {
        const Reading* chosen = nullptr;
        for (const Reading& r : readings_) {
            if (!confirmed(r, size_))
                continue;
            if (!chosen || (chosen->unit == r.unit && r.lineEnds > chosen->lineEnds))
                chosen = &r;
        }
        if (chosen)
            return Encoding{Encoding::Wide, WideText{chosen->encoding, chosen->unit, 0}, {}};
        if (!looksWide(sample_))
            return Encoding{};
        Encoding unreadable{Encoding::Unreadable, {}, {}};
        // Of a file of odd length, the UTF-16 readings hold all but its last byte.
        if (size_ % 2 != 0 && (confirmed(readings_[0], size_ - 1) || confirmed(readings_[1], size_ - 1)))
            unreadable.why = QStringLiteral("it is text in UTF-16 with its last byte missing");
        else
            unreadable.why =
                QStringLiteral("its NUL bytes are those of text in UTF-16 or UTF-32, but it does not read as either");
        return unreadable;
    }

private:
    struct Reading {
        QStringConverter::Encoding encoding;
        qsizetype unit;
        bool bigEndian;
        bool sound = true;
        bool nul = false;
        bool highHalf = false; // a high surrogate waits for its low half
        qint64 lineEnds = 0;
    };

    void take(Reading& r, char32_t v)
    {
        if (r.unit == 2) {
            const bool high = v >= 0xD800 && v <= 0xDBFF;
            const bool low = v >= 0xDC00 && v <= 0xDFFF;
            if (r.highHalf != low)
                r.sound = false;
            r.highHalf = high;
        } else if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
            r.sound = false;
        }
        if (v == 0)
            r.nul = true;
        else if (v == '\r' || v == '\n')
            ++r.lineEnds;
    }

    bool confirmed(const Reading& r, qint64 size) const
    {
        if (!r.sound || r.highHalf || r.nul || size % r.unit != 0)
            return false;
        // size: all the bytes, or all but the last.
        const qint64 lineEndBytes = lineEndBytes_ - (size < size_ ? qint64(isLineEnd(last_[size % 4])) : 0);
        const qint64 inside = lineEndBytes - r.lineEnds;
        if (r.lineEnds == 0)
            return inside == 0 && (r.unit == 4 || nulsAtTheHighEnd(sample_, r.bigEndian));
        return inside <= r.lineEnds;
    }

    static bool isLineEnd(unsigned char b) { return b == '\r' || b == '\n'; }

    std::array<Reading, 4> readings_{{{QStringConverter::Utf16LE, 2, false},
                                      {QStringConverter::Utf16BE, 2, true},
                                      {QStringConverter::Utf32LE, 4, false},
                                      {QStringConverter::Utf32BE, 4, true}}};
    QByteArray sample_;
    unsigned char last_[4] = {0, 0, 0, 0};
    qint64 size_ = 0;
    qint64 lineEndBytes_ = 0;
};

// What a file is, when its start tells: a byte-order mark, or no NUL in it.
std::optional<Encoding> toldByStart(QByteArrayView start)
{
    if (const auto marked = markedText(start))
        return Encoding{Encoding::Wide, *marked, {}};
    if (!sampleOf(start).contains('\0'))
        return Encoding{};
    return std::nullopt;
}

Encoding encodingOf(QByteArrayView bytes)
{
    if (const auto told = toldByStart(bytes))
        return *told;
    WideScan scan(bytes);
    scan.feed(bytes);
    return scan.result();
}
} // namespace

bool StartsAsWideText(QByteArrayView start) { return markedText(start) || looksWide(start); }

WideDecoder::WideDecoder(QStringConverter::Encoding encoding, qsizetype unit)
    : decoder_(encoding, QStringDecoder::Flag::ConvertInitialBom), unit_(unit)
{}

QString WideDecoder::piece(QByteArrayView bytes)
{
    bytes_ += bytes.size();
    QString text = held_ + decoder_(bytes);
    held_.clear();
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        held_ = text.back();
        text.chop(1);
    }
    if (decoder_.hasError() || !QStringView(text).isValidUtf16())
        failed_ = true;
    return text;
}

bool WideDecoder::wholeAndSound() const { return !failed_ && held_.isEmpty() && bytes_ % unit_ == 0; }

namespace {
// The text of a whole wide file (bytes from its start, mark included); no
// value when a character of it cannot be decoded.
std::optional<QString> decodeWide(const WideText& wide, QByteArrayView bytes)
{
    WideDecoder decoder(wide.encoding, wide.unit);
    QString text = decoder.piece(bytes.sliced(wide.mark));
    if (!decoder.wholeAndSound())
        return std::nullopt;
    return text;
}

bool decodeUtf8(QByteArrayView bytes, QString& out)
{
    // A byte-order mark inside the text is kept as a character, wherever a
    // line starts: only the one that opens a file is dropped, by its reader.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    out = decoder(bytes);
    return !decoder.hasError();
}

// One line's bytes: UTF-8 when valid, otherwise Windows-1252.
QString decodeLine(QByteArrayView bytes)
{
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    QString text;
    return decodeUtf8(bytes, text) ? text : fromCp1252(bytes);
}

const QString kMarkedButBroken =
    QStringLiteral("it is marked as text in UTF-16 or UTF-32, but a character of it does not decode");

// Text of single bytes: UTF-8 when the whole text is valid; else each line on
// its own, so one line from an older installation does not spoil the rest.
QString decodeBytes(QByteArrayView bytes)
{
    QString text;
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    if (decodeUtf8(view, text))
        return text;
    text.clear();
    qsizetype start = 0;
    while (start < view.size()) {
        qsizetype end = start;
        while (end < view.size() && view[end] != '\r' && view[end] != '\n')
            ++end;
        while (end < view.size() && (view[end] == '\r' || view[end] == '\n'))
            ++end; // keep the line end with its line
        const QByteArrayView line = view.sliced(start, end - start);
        QString part;
        text += decodeUtf8(line, part) ? part : fromCp1252(line);
        start = end;
    }
    return text;
}

// A file's text in its encoding (Encoding); no value, and why (when given),
// when it has none or a character of it does not decode.
std::optional<QString> decodeFile(QByteArrayView bytes, QString* why = nullptr)
{
    const Encoding encoding = encodingOf(bytes);
    std::optional<QString> text;
    if (encoding.kind == Encoding::Bytes)
        text = decodeBytes(bytes);
    else if (encoding.kind == Encoding::Wide)
        text = decodeWide(encoding.wide, bytes);
    if (!text && why)
        *why = encoding.kind == Encoding::Unreadable ? encoding.why : kMarkedButBroken;
    return text;
}

QByteArray joinCrLf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
} // namespace

bool OpenForReading(QFile& file, QString* error)
{
    const QString name = file.fileName();
    auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    auto openFile = [&file, &refuse, error] {
        if (!file.open(QIODevice::ReadOnly))
            return refuse(file.errorString());
        if (error)
            error->clear();
        return true;
    };
#ifdef Q_OS_UNIX
    if (!name.startsWith(QLatin1Char(':'))) { // not one of Qt's resources
        // Tested through an opening that does not wait: the plain opening of
        // a pipe waits for a writer.
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return refuse(qt_error_string(errno));
        struct stat st {};
        const bool known = ::fstat(fd, &st) == 0;
        const int why = errno;
        ::close(fd);
        if (!known)
            return refuse(qt_error_string(why));
        if (S_ISDIR(st.st_mode))
            return refuse(qt_error_string(EISDIR));
        if (S_ISFIFO(st.st_mode))
            return refuse(QStringLiteral("It is a named pipe, not a file"));
        if (!S_ISREG(st.st_mode))
            return refuse(QStringLiteral("It is a device or other special file, not a file"));
        return openFile();
    }
#endif
    if (!QFileInfo(name).isFile())
        return refuse(QStringLiteral("It is not a file"));
    return openFile();
}

FileBytes::FileBytes(QFile& file)
{
    const qint64 size = file.size();
    if (const uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        bytes_ = QByteArrayView(reinterpret_cast<const char*>(mapped), size);
    } else {
        copy_ = file.readAll();
        ok_ = file.error() == QFileDevice::NoError;
        bytes_ = copy_;
    }
    if (const Encoding encoding = encodingOf(bytes_); encoding.kind != Encoding::Bytes) {
        const auto text =
            encoding.kind == Encoding::Wide ? decodeWide(encoding.wide, bytes_) : std::optional<QString>();
        ok_ = ok_ && text;
        copy_ = text ? text->toUtf8() : QByteArray();
        bytes_ = copy_;
        transcoded_ = true;
    }
}

QString DecodeText(const QByteArray& bytes)
{
    const Encoding encoding = encodingOf(bytes);
    if (encoding.kind != Encoding::Wide)
        return decodeBytes(bytes);
    if (auto text = decodeWide(encoding.wide, bytes))
        return *text;
    // A wide text with a character that does not decode: the characters
    // that do, each other one replaced.
    return QStringDecoder(encoding.wide.encoding)(bytes.sliced(encoding.wide.mark));
}

QString DecodeLine(QByteArrayView bytes) { return decodeLine(bytes); }

std::optional<QString> ReadTextFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!OpenForReading(file, error))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return decodeFile(bytes, error);
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            lines << text.mid(start, i - start);
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QString UndoubledLineEnds(QString text)
{
    while (text.contains(QLatin1String("\r\r\n")))
        text.replace(QLatin1String("\r\r\n"), QLatin1String("\r\n"));
    bool lfCr = text.contains(QLatin1Char('\r'));
    for (qsizetype i = 0; lfCr && i < text.size(); ++i) {
        if (text[i] == u'\r' && (i == 0 || text[i - 1] != u'\n'))
            lfCr = false;
    }
    if (lfCr)
        text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    return text;
}

namespace {
constexpr qint64 kChunkBytes = 16 * 1024;

// The encoding of a file opened for reading, told by the whole file where its
// start does not tell it; the file is left at its start.
Encoding encodingOf(QFile& file)
{
    const QByteArray start = file.peek(kEncodingSampleBytes);
    if (const auto told = toldByStart(start))
        return *told;
    WideScan scan(start);
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunkBytes);
        if (got < 0)
            return Encoding{Encoding::Unreadable, {}, file.errorString()};
        if (got == 0)
            break;
        scan.feed(QByteArrayView(chunk).first(got));
    }
    if (!file.seek(0))
        return Encoding{Encoding::Unreadable, {}, file.errorString()};
    return scan.result();
}
} // namespace

LineReader::LineReader(const QString& path, qint64 maxBytes, LongLines longLines)
    : file_(path), left_(maxBytes < 0 ? -1 : maxBytes), cut_(longLines == LongLines::Cut)
{
    if (!OpenForReading(file_))
        return;
    // The encoding is told once, for the whole file: never by a chunk, which
    // may begin anywhere in it.
    const Encoding encoding = encodingOf(file_);
    if (encoding.kind != Encoding::Wide) {
        open_ = encoding.kind == Encoding::Bytes;
        return;
    }
    const WideText* wide = &encoding.wide;
    if (left_ > 0)
        left_ *= wide->unit;
    mark_ = wide->mark;
    open_ = decodesThrough(wide->encoding, wide->unit);
    if (open_)
        wide_ = std::make_unique<WideDecoder>(wide->encoding, wide->unit);
}

LineReader::~LineReader() = default;

bool LineReader::decodesThrough(QStringConverter::Encoding encoding, qsizetype unit)
{
    WideDecoder decoder(encoding, unit);
    qint64 left = left_;
    QByteArray chunk;
    for (bool first = true;; first = false) {
        const qint64 want = left < 0 ? kChunkBytes : std::min(left, kChunkBytes);
        chunk.resize(want);
        const qint64 got = want > 0 ? file_.read(chunk.data(), want) : 0;
        if (got <= 0) {
            // At the end of the file every character is whole; at the end of
            // the part to be read one may run on.
            const bool sound = left == 0 ? !decoder.failed() : decoder.wholeAndSound();
            return sound && file_.seek(0);
        }
        if (left > 0)
            left -= got;
        decoder.piece(QByteArrayView(chunk).first(got).sliced(first ? std::min(mark_, got) : 0));
        if (decoder.failed())
            return false;
    }
}

bool LineReader::fill()
{
    if (!open_ || left_ == 0)
        return false;
    const qint64 want = left_ < 0 ? kChunkBytes : std::min(left_, kChunkBytes);
    buffer_.resize(want);
    const qint64 got = file_.read(buffer_.data(), want);
    pos_ = 0;
    if (got <= 0) {
        buffer_.clear();
        left_ = 0;
        return false;
    }
    buffer_.resize(got);
    if (left_ > 0)
        left_ -= got;
    if (!started_) {
        started_ = true;
        if (wide_)
            pos_ = std::min(mark_, got);
        else if (buffer_.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }
    if (wide_) {
        // Lines are found in the text's UTF-8, which DecodeLine reads back as it was.
        buffer_ = wide_->piece(QByteArrayView(buffer_).sliced(pos_)).toUtf8();
        pos_ = 0;
        if (wide_->failed()) { // the file changed since it was decoded through
            buffer_.clear();
            left_ = 0;
            return false;
        }
    }
    return pos_ < buffer_.size() || fill();
}

std::optional<QString> LineReader::next()
{
    long_ = false;
    if (lfAfterCr_) {
        lfAfterCr_ = false;
        if (pos_ >= buffer_.size())
            fill();
        if (pos_ < buffer_.size() && buffer_[pos_] == '\n')
            ++pos_;
    }
    QByteArray line; // the start of a line that runs over chunks
    bool any = false;
    for (;;) {
        if (pos_ >= buffer_.size() && !fill()) {
            if (!any)
                return std::nullopt;
            return decodeLine(line);
        }
        any = true;
        const char* data = buffer_.constData();
        const qsizetype n = buffer_.size();
        qsizetype end = pos_;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        QByteArrayView part(data + pos_, end - pos_);
        if (!long_ && line.size() + part.size() > kMaxLineBytes)
            long_ = true;
        if (long_ && cut_) {
            // Only the start of the line is kept; the rest is read past.
            part = part.first(std::min(part.size(), std::max<qsizetype>(kMaxLineBytes - line.size(), 0)));
        }
        if (end == n) {
            line.append(part);
            pos_ = n;
            continue;
        }
        lfAfterCr_ = data[end] == '\r';
        pos_ = end + 1;
        if (line.isEmpty())
            return decodeLine(part);
        line.append(part);
        return decodeLine(line);
    }
}

std::optional<QStringList> ReadFirstLines(const QString& path, int n)
{
    n = std::max(n, 0);
    LineReader reader(path, qint64(n) * (LineReader::kMaxLineBytes + 2));
    if (!reader.isOpen())
        return std::nullopt;
    QStringList lines;
    while (lines.size() < n) {
        auto line = reader.next();
        if (!line)
            break;
        lines << *line;
    }
    return lines;
}

std::optional<QString> ReadFirstLineStart(const QString& path, int maxChars)
{
    QFile file(path);
    if (!OpenForReading(file))
        return std::nullopt;
    // A character takes at most four bytes, after a byte-order mark of at
    // most four.
    const qint64 most = 4 + 4 * qint64(std::max(maxChars, 0));
    const Encoding encoding = encodingOf(file);
    if (encoding.kind == Encoding::Unreadable)
        return std::nullopt;
    const WideText* wide = encoding.kind == Encoding::Wide ? &encoding.wide : nullptr;
    QByteArray bytes = file.read(most);
    if (wide) {
        // Decoded before the line end is looked for: the bytes of a wide
        // character may be those of a line end. A character cut short by the
        // reading is left out.
        WideDecoder decoder(wide->encoding, wide->unit);
        QString text = decoder.piece(QByteArrayView(bytes).sliced(std::min(wide->mark, bytes.size())));
        if (decoder.failed())
            return std::nullopt;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' || text[i] == u'\n') {
                text.truncate(i);
                break;
            }
        }
        return text.left(maxChars);
    }
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            end = i;
            break;
        }
    }
    if (end == bytes.size() && bytes.size() == most) {
        // Cut short: leave out a character whose bytes were not all read.
        qsizetype lead = end - 1;
        while (lead > 0 && end - lead < 4 && (static_cast<unsigned char>(bytes[lead]) & 0xC0) == 0x80)
            --lead;
        const auto first = static_cast<unsigned char>(bytes[lead]);
        const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (end - lead < length)
            end = lead;
    }
    bytes.truncate(end);
    return DecodeText(bytes).left(maxChars);
}

std::optional<QStringList> ReadLines(const QString& path)
{
    auto text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    return SplitLines(*text);
}

namespace {
bool isBlankChar(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Whether the quote at q closes a quoted field: blanks after it, then a
// comma, a line end or the end of the text.
bool closesField(QStringView text, qsizetype q)
{
    qsizetype i = q + 1;
    while (i < text.size() && isBlankChar(text[i]))
        ++i;
    return i == text.size() || text[i] == u',' || isLineEnd(text[i]);
}
} // namespace

QStringView ScanField(QStringView text, qsizetype& pos, bool* closed)
{
    const qsizetype n = text.size();
    if (closed)
        *closed = true;
    while (pos < n && isBlankChar(text[pos]))
        ++pos;
    if (pos < n && text[pos] == u'"') {
        const qsizetype start = ++pos;
        qsizetype close = -1;
        for (qsizetype i = start; i < n && !isLineEnd(text[i]); ++i) {
            if (text[i] == u'"' && closesField(text, i)) {
                close = i;
                break;
            }
        }
        if (close < 0) {
            // Never past the line: the next line's quotes are its own.
            if (closed)
                *closed = false;
            close = start;
            while (close < n && text[close] != u'"' && !isLineEnd(text[close]))
                ++close;
        }
        const QStringView field = text.sliced(start, close - start);
        pos = close < n && text[close] == u'"' ? close + 1 : close;
        while (pos < n && text[pos] != u',' && !isLineEnd(text[pos]))
            ++pos;
        return field;
    }
    const qsizetype start = pos;
    while (pos < n && text[pos] != u',' && !isLineEnd(text[pos]))
        ++pos;
    return text.sliced(start, pos - start);
}

QStringList SplitFields(const QString& line, bool* closed)
{
    QStringList fields;
    if (closed)
        *closed = true;
    if (line.isEmpty())
        return fields;
    qsizetype pos = 0;
    for (;;) {
        bool fieldClosed = true;
        fields << ScanField(line, pos, &fieldClosed).toString();
        if (closed && !fieldClosed)
            *closed = false;
        if (pos >= line.size() || line[pos] != u',')
            break;
        ++pos; // a comma: another field follows, "a," holds an empty second one
    }
    return fields;
}

std::optional<QString> QuotedField(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineEnd(text[i]))
            return std::nullopt;
        if (text[i] == u'"') {
            qsizetype j = i + 1;
            while (j < text.size() && isBlankChar(text[j]))
                ++j;
            if (j < text.size() && text[j] == u',')
                return std::nullopt;
        }
    }
    return QLatin1Char('"') + text + QLatin1Char('"');
}

std::optional<QString> PlainOrQuotedField(const QString& text)
{
    const bool plain = !text.contains(u',') && !text.contains(u'\r') && !text.contains(u'\n')
        && !(text.size() > 0 && (isBlankChar(text[0]) || text[0] == u'"'));
    if (plain)
        return text;
    return QuotedField(text);
}

FieldReader::FieldReader(QString text) : text_(std::move(text)) {}

bool FieldReader::atEnd() const { return pos_ >= text_.size(); }

void FieldReader::skipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
}

QString FieldReader::line()
{
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n')
        ++pos_;
    QString result = text_.mid(start, pos_ - start);
    skipLineEnd();
    return result;
}

QString FieldReader::field()
{
    QString result = ScanField(text_, pos_).toString();
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    return result;
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error)
{
    return ReplaceFileContents(path, joinCrLf(lines), error);
}

bool WriteTextFile(const QString& path, const QString& text, QString* error)
{
    return ReplaceFileContents(path, text.toUtf8(), error);
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    return ReplaceFileContents(path, bytes, error);
}

bool AppendLines(const QString& path, const QStringList& lines, QString* error)
{
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!OpenForReading(file, error))
            return false;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            if (error)
                *error = file.errorString();
            return false;
        }
        if (const Encoding encoding = encodingOf(bytes); encoding.kind != Encoding::Bytes) {
            // The new lines are UTF-8: the text before them goes over to it.
            QString why;
            const auto text = decodeFile(bytes, &why);
            if (!text) {
                if (error)
                    *error = why;
                return false;
            }
            bytes = text->toUtf8();
        }
        if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += "\r\n";
    }
    bytes += joinCrLf(lines);
    return ReplaceFileContents(path, bytes, error);
}
