#pragma once
// A file's lines as bytes, a piece at a time, for the readers that look at
// every line of a large file but decode only the few they take (the entry
// check's draws, What if...?'s saved lines). Lines end at CR LF, a lone CR or
// a lone LF, and a file's opening UTF-8 byte-order mark is no part of its
// first line, as LineReader (platform/TextFile.h) reads them; a line's bytes
// decode as LineReader decodes them through DecodeLine.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <optional>

// Eight bytes read as one word (memcpy, little-endian machines): the top bit
// of each byte's place is set where that byte equals c, and only there.
inline quint64 BytesEqual(quint64 word, char c)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kLows = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((x & kLows) + kLows) | x) & ~kLows;
}

class ByteLines {
public:
    static constexpr qsizetype kPieceBytes = 1 << 20;

    // file: opened for reading. A line longer than longLine bytes (none when
    // negative) is given empty with isLong() true, and its bytes are read past
    // without being held; any other line is held whole, however long.
    explicit ByteLines(QFile& file, qsizetype longLine = -1);

    // The next line's bytes without its line end, valid until the next call;
    // no value at the end of the file, when the reading failed (failed()), or
    // when the file is in UTF-16 or UTF-32 (wide()), whose bytes are not its
    // text. A line end at the very end of the file starts no other line.
    std::optional<QByteArrayView> next();
    bool isLong() const { return long_; }
    bool failed() const { return failed_; }
    bool wide() const { return wide_; }

private:
    bool fill();
    qsizetype findLineEnd(qsizetype from) const;
    QFile& file_;
    qsizetype longLine_;
    QByteArray buffer_;
    qsizetype pos_ = 0;   // the first byte not yet given
    qsizetype size_ = 0;  // the bytes of the buffer that were read
    qsizetype clear_ = 0; // bytes from pos_ on known to hold no CR or LF
    bool started_ = false;
    bool atEnd_ = false;
    bool lfAfterCr_ = false; // the last line ended with CR: an LF next belongs to it
    bool skipping_ = false;  // in a line longer than longLine_
    bool long_ = false;
    bool failed_ = false;
    bool wide_ = false;
};
