#include "support/LoopbackServer.h"

#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system choose a free port; url and tests read it back through serverPort.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

LoopbackServer::~LoopbackServer()
{
    server_.close();
    // The sockets go first, saying nothing to this half-destroyed server.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
        // The disconnected handler touches heads_, so every connection is dropped before the
        // delete that would emit it.
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        delete socket;
    }
}

QString LoopbackServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LoopbackServer::answer(const QByteArray& path, const QByteArray& bytes) { answers_[path] = bytes; }

void LoopbackServer::serve(const QByteArray& path, const QByteArray& body, const QByteArray& status)
{
    answer(path, HttpResponse(status, body));
}

void LoopbackServer::serveFile(const QByteArray& path, const QString& file)
{
    QFile f(file);
    // A missing fixture is still answered, with 200 and a body naming the file, so the test fails
    // on content rather than on a timeout.
    serve(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing fixture " + file.toUtf8()));
}

void LoopbackServer::delay(const QByteArray& path, int ms) { delays_[path] = ms; }

void LoopbackServer::trickle(const QByteArray& path, int pieces, int intervalMs)
{
    // Pieces are clamped to at least one, which also keeps the division in read from dividing by
    // zero.
    trickles_[path] = {std::max(pieces, 1), intervalMs};
}

QString LoopbackServer::RefusedUrl(const QString& path)
{
    // The port was free and bound a moment ago and is closed again on return, so a connection
    // there is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

void LoopbackServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            // The socket is freed with deleteLater, since deleting it inside its own signal is not
            // allowed.
            heads_.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackServer::read(QTcpSocket* socket)
{
    // operator[] gives an empty buffer on a socket's first read, and partial reads pile up there.
    QByteArray& head = heads_[socket];
    head += socket->readAll();
    if (!head.contains("\r\n\r\n"))
        return;
    // The request line "GET /a HTTP/1.1" splits into "GET", "/a" and "HTTP/1.1", giving "/a".
    // value gives an empty path when there is no second item.
    const QByteArray path = head.split(' ').value(1);
    head.clear();
    paths << path;
    if (onRequest)
        onRequest(path);
    // An unknown path is recorded but never answered, so the client waits until it times out.
    if (!answers_.contains(path))
        return;
    const QByteArray bytes = answers_[path];
    QPointer<QTcpSocket> alive(socket);
    const auto [pieces, interval] = trickles_.value(path, {1, 0});
    // This is ceiling division: 10 bytes in 3 pieces gives a size of 4, sent as 4, 4 and 2 bytes.
    const qsizetype size = (bytes.size() + pieces - 1) / pieces;
    const bool close = !open_.contains(path);
    // Piece k of the answer; the last one closes the connection.
    auto send = [alive, bytes, size, pieces, close](int k) {
        if (!alive)
            return;
        alive->write(bytes.mid(k * size, size));
        if (k == pieces - 1 && close)
            alive->disconnectFromHost();
    };
    const int ms = delays_.value(path);
    for (int k = 0; k < pieces; ++k) {
        // Piece k goes out at ms + k·interval, so a 100 ms delay and 50 ms interval send at 100,
        // 150 and 200. With no delay, the answer is written before read returns.
        if (ms + k * interval > 0)
            QTimer::singleShot(ms + k * interval, socket, [send, k] { send(k); });
        else
            send(k);
    }
}

QByteArray HttpResponse(const QByteArray& statusLine, const QByteArray& body, const QByteArray& headers)
{
    // Content-Length counts the body's bytes, and the empty line between headers and body comes
    // from the last "\r\n".
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}
