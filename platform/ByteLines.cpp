#include "platform/ByteLines.h"

#include "platform/TextFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

ByteLines::ByteLines(QFile& file, qsizetype longLine) : file_(file), longLine_(longLine) {}

// Reads the next piece after the bytes of a line not yet ended, which move to
// the buffer's start. False at the end of the file or when the reading failed.
bool ByteLines::fill()
{
    if (atEnd_)
        return false;
    const qsizetype held = size_ - pos_;
    if (pos_ > 0 && held > 0)
        std::memmove(buffer_.data(), buffer_.constData() + pos_, std::size_t(held));
    pos_ = 0;
    size_ = held;
    // A line longer than the buffer makes it grow.
    if (held == buffer_.size())
        buffer_.resize(std::max(kPieceBytes, held * 2));
    const qint64 got = file_.read(buffer_.data() + held, buffer_.size() - held);
    if (got <= 0) {
        failed_ = got < 0;
        atEnd_ = true;
        return false;
    }
    if (!started_) {
        started_ = true;
        const QByteArrayView start(buffer_.constData(), got);
        if (StartsAsWideText(start)) {
            wide_ = true;
            atEnd_ = true;
            return false;
        }
        if (start.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }
    size_ += got;
    return true;
}

// The first CR or LF from `from` on, eight bytes at a time; size_ when none.
qsizetype ByteLines::findLineEnd(qsizetype from) const
{
    const char* const base = buffer_.constData();
    const char* p = base + from;
    const char* const end = base + size_;
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8; p += 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            if (const quint64 m = BytesEqual(w, '\r') | BytesEqual(w, '\n'))
                return p - base + std::countr_zero(m) / 8;
        }
    }
    while (p < end && *p != '\r' && *p != '\n')
        ++p;
    return p - base;
}

std::optional<QByteArrayView> ByteLines::next()
{
    long_ = false;
    // A line is given as it stands, or empty and marked when it is too long.
    const auto give = [this](QByteArrayView line) -> std::optional<QByteArrayView> {
        clear_ = 0;
        if (skipping_ || (longLine_ >= 0 && line.size() > longLine_)) {
            skipping_ = false;
            long_ = true;
            return QByteArrayView();
        }
        return line;
    };
    for (;;) {
        if (pos_ == size_) {
            if (fill())
                continue;
            if (skipping_ && !wide_ && !failed_)
                return give(QByteArrayView()); // a long line at the end of the file
            return std::nullopt;
        }
        if (lfAfterCr_) {
            lfAfterCr_ = false;
            if (buffer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const qsizetype end = findLineEnd(pos_ + clear_);
        if (end < size_) {
            const QByteArrayView line(buffer_.constData() + pos_, end - pos_);
            lfAfterCr_ = buffer_[end] == '\r';
            pos_ = end + 1;
            return give(line);
        }
        if (atEnd_) {
            // The file's last line, without a line end.
            const QByteArrayView line(buffer_.constData() + pos_, size_ - pos_);
            pos_ = size_;
            return give(line);
        }
        // The line goes on in the next piece; a line already too long is not held.
        clear_ = size_ - pos_;
        if (longLine_ >= 0 && clear_ > longLine_) {
            skipping_ = true;
            pos_ = size_;
            clear_ = 0;
        }
        if (!fill() && failed_)
            return std::nullopt;
    }
}
