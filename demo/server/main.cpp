/*
 * Starts the demo server: it reads the options, registers the routes, binds a loopback port,
 * writes settings that name this port, and then listens until the server stops. Binding comes
 * before writing, since a free port is known only once it is bound.
 */
#include "CompanySite.h"
#include "PushServices.h"

#include <QCommandLineParser>
#include <QSaveFile>

#include <iostream>

namespace {

constexpr auto loopback = "127.0.0.1";

/// Writes the app's settings for this run, and the photo that they name, into the data folder.
bool writeSettings(const QDir& content, const QDir& data, int port) {
    // Copying does not overwrite, so a photo from an earlier run stays, and a false result may
    // mean just that.
    QFile::copy(content.filePath("sideways-photo.jpg"), data.filePath("sideways-photo.jpg"));
    QByteArray settings = demo::contentOf(content.filePath("settings.ini"));
    // With port 40123, ":8080/" becomes ":40123/"; an address without the slash after its port is
    // left alone.
    settings.replace(":8080/", ':' + QByteArray::number(port) + '/');
    QSaveFile file(data.filePath("settings.ini"));
    // The old file is replaced only on commit. Missing or empty source settings count as a
    // failure, because nothing is written.
    return file.open(QIODevice::WriteOnly) && file.write(settings) > 0 && file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in, on loopback only, for all the servers that the Kovra app talks to.");
    parser.addHelpOption();
    parser.addOptions(
        {{"content", "The folder with settings.ini and site/.", "folder", "demo"},
         {"data", "Where submissions and the app's settings.ini are written.", "folder", "build/demo-data"},
         {"port", "The port; by default any that is free.", "number", "0"}});
    parser.process(application);

    const QDir content(parser.value("content"));
    const QDir data(parser.value("data"));
    data.mkpath(".");

    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(48); }; // each open connection holds a thread
    server.set_payload_max_length(std::size_t{16} << 20);
    server.set_tcp_nodelay(true);
    // The inbox is declared before the two services that keep a reference to it, and so outlives
    // them.
    demo::Inbox inbox(data);
    demo::CompanySite site(server, content.filePath("site"), data, inbox);
    demo::PushServices push(server, QSettings(content.filePath("settings.ini"), QSettings::IniFormat), inbox);

    // Text that is not a number also gives 0, and with it any free port.
    int port = parser.value("port").toInt();
    if (port == 0)
        port = server.bind_to_any_port(loopback);
    else if (!server.bind_to_port(loopback, port))
        port = -1;
    if (port < 0 || !writeSettings(content, data, port)) {
        std::cerr << "kovra-demo: cannot open the port, read the content or write to the data folder\n";
        return 1;
    }
    std::cout << "The demo server is at http://" << loopback << ':' << port << '/' << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
