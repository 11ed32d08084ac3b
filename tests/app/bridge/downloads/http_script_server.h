/*
 * Serves scripted HTTP answers on a loopback port the system picks, for tests of downloading code.
 * Each accepted socket gets its own buffer, which collects bytes until the blank line that ends
 * the request head. That head is then recorded and handed once to the test's handler, which writes
 * its answer with response and answer. The server counts connections and keeps every head in
 * arrival order for later checks.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

// An HTTP server on 127.0.0.1 whose answers a test scripts: the handler gets
// each connection's socket once its request head has arrived.
class http_script_server {
public:
    using handler = std::function<void(QTcpSocket* socket, const QByteArray& request_head)>;

    explicit http_script_server(handler on_request) : on_request_(std::move(on_request)) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
        // Port 0 lets the system choose a free port; base() reads it back, and listening() reports
        // whether listen succeeded.
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
    }

    bool listening() const { return listening_; }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    int connections() const { return connections_; }
    const QList<QByteArray>& requests() const { return requests_; }

    // A complete answer; the connection closes after it.
    static QByteArray response(int status, const QByteArray& body, const QByteArray& extra_headers = {}) {
        // Content-Length is the body's byte count and Connection: close is always sent.
        // extra_headers sit just before the blank line, so each of their lines must end in \r\n.
        return "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
    }

    static void answer(QTcpSocket* socket, const QByteArray& bytes) {
        socket->write(bytes);
        socket->disconnectFromHost();  // after the bytes are out
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                // Once a head has been seen, later bytes on the connection are ignored, so the
                // handler runs at most once per connection.
                if (buffer->contains("\r\n\r\n")) return;  // answered already
                buffer->append(socket->readAll());
                // A head split over several reads is completed across calls; only the text before
                // the first blank line is kept.
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0) return;
                const QByteArray head = buffer->left(end);
                requests_.append(head);
                on_request_(socket, head);
            });
            // Each socket deletes itself once disconnected; the server keeps no pointer to it.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    handler on_request_;
    QTcpServer server_;
    bool listening_ = false;
    int connections_ = 0;
    QList<QByteArray> requests_;
};
