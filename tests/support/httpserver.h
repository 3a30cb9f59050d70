// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

// A small HTTP server on 127.0.0.1 for the tests, on a free port: each path answers as it is
// told (a path it was not told about answers as `otherwise`, a 404 unless changed). Every
// answer closes its connection.
class LocalHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // The request is read and the answer waits until release().
        bool held = false;
        // The request is read and never answered.
        bool silent = false;
        // A 302 to the very address asked for, without end.
        bool redirectToSelf = false;
        // The body comes in this many pieces, `pieceMs` apart (the head at once).
        int pieces = 1;
        int pieceMs = 0;
    };

    LocalHttpServer() {
        if (!server_.listen(QHostAddress::LocalHost, 0))
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void page(const QByteArray& path, const Answer& answer) { answers_[path] = answer; }
    // A page whose title is `title`, with a link and a picture of another site in its body.
    void titled(const QByteArray& path, const QString& title) { page(path, {200, page(title)}); }
    static QByteArray page(const QString& title) {
        return QStringLiteral("<html><head><title>%1</title></head><body><p>Nowa wersja "
                              "programu: <a href=\"https://kelvana.example/pobierz\">pobierz</a>"
                              "</p><img src=\"http://127.0.0.1:1/obrazek.png\"></body></html>")
            .arg(title)
            .toUtf8();
    }
    // Answers every held request.
    void release() {
        for (const auto& [socket, path] : held_) {
            if (socket)
                answer(socket, path, answerFor(path));
        }
        held_.clear();
    }

    // How every path it was not told about answers.
    Answer otherwise{404, "<html>brak</html>"};
    // The paths asked for, in order.
    QList<QByteArray> requests;

    // An address on 127.0.0.1 where nothing listens.
    static QString refusingSite() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

private:
    Answer answerFor(const QByteArray& path) const {
        const auto it = answers_.find(path);
        return it == answers_.end() ? otherwise : it->second;
    }
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray path = buffer.split(' ').value(1);
        buffers_.remove(socket);
        requests << path;
        const Answer answer = answerFor(path);
        if (answer.silent)
            return;
        if (answer.held) {
            held_.push_back({socket, path});
            return;
        }
        this->answer(socket, path, answer);
    }
    void answer(QTcpSocket* socket, const QByteArray& path, const Answer& answer) {
        if (answer.redirectToSelf) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + site().toUtf8() + path +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                      " X\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n");
        if (answer.pieces <= 1) {
            socket->write(answer.body);
            socket->disconnectFromHost();
            return;
        }
        auto* timer = new QTimer(socket);
        const qsizetype piece = answer.body.size() / answer.pieces + 1;
        connect(timer, &QTimer::timeout, socket,
                [socket, timer, piece, body = answer.body, at = qsizetype(0)]() mutable {
                    socket->write(body.mid(at, piece));
                    at += piece;
                    if (at >= body.size()) {
                        timer->stop();
                        socket->disconnectFromHost();
                    }
                });
        timer->start(answer.pieceMs);
    }

    QTcpServer server_;
    std::map<QByteArray, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
};
