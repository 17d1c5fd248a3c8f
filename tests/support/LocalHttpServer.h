#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace lumicor::testing {

// A one-answer HTTP server on 127.0.0.1 for the version check. It records the request lines it
// receives; with answer unset it accepts connections and never replies.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

    std::optional<QByteArray> body;  // the answer's body
    QStringList requestLines;

private:
    void answer(QTcpSocket* socket)
    {
        received_ += socket->readAll();
        if (!received_.contains("\r\n\r\n"))
            return;
        requestLines << QString::fromLatin1(received_.left(received_.indexOf("\r\n")));
        received_.clear();
        if (!body)
            return;
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body->size())
                      + "\r\n\r\n" + *body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray received_;
};

}  // namespace lumicor::testing
