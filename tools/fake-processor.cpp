// Starts a simulated processor on a pseudo-terminal and prints the terminal's
// path, so the program can be connected to it without hardware:
//
//   build/tools/fake-processor --model K480 --id 1 --also 12:K360 &
//   TONVEL_EXTRA_PORTS=/dev/pts/N build/app/tonvel
//
// Each --also puts one more whole processor on the same line. It runs until
// interrupted. An argument it does not know, or a second device under an ID
// already given, stops it with a short usage text and exit status 2.

#include "fake/FakeProcessor.h"
#include "model/ModelValues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char kUsage[] =
    "usage: fake-processor [--model K480|K360|K240] [--id 1-250] [--also ID:MODEL]... [--paced] [-v]\n"
    "       fake-processor --help\n";

int Refuse(const QString& why)
{
    std::fprintf(stderr, "fake-processor: %s\n%s", qPrintable(why), kUsage);
    return 2;
}

// A model by its name ("K480") or its code ("1"); 0 for neither.
int ParseModel(const QString& text)
{
    const QString t = text.toUpper();
    for (int model : ModelCodes())
        if (t == QString::number(model) || t == QLatin1String(GetModelValues(model).name))
            return model;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("fake-processor");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulated K240/K360/K480 processors on one serial line, a pseudo-terminal whose path is printed.\n"
        "Every device has its own programs, names and settings and answers everything a processor does.\n"
        "No two devices may have one ID. A device told to take an ID that another device on the line\n"
        "has acknowledges and keeps its own ID.");
    parser.addHelpOption();
    const QCommandLineOption modelOpt("model", "The first device's model: K480 (1), K360 (2) or K240 (3). Default K480.",
                                      "model", "K480");
    const QCommandLineOption idOpt("id", "The first device's ID, 1 to 250. Default 1.", "id", "1");
    const QCommandLineOption alsoOpt("also",
                                     "One more device on the line, as ID:MODEL (e.g. 12:K360), with an ID no other "
                                     "device has. May be repeated.",
                                     "id:model");
    const QCommandLineOption pacedOpt("paced", "The line carries the replies of every device at 960 bytes/s.");
    const QCommandLineOption verboseOpt({"v", "verbose"}, "Print every frame on the line, to any device and from it.");
    parser.addOptions({modelOpt, idOpt, alsoOpt, pacedOpt, verboseOpt});
    // Anything not an option (such as a bracketed "[--also" copied from a
    // usage line) is refused too, so that nothing is silently ignored.
    if (!parser.parse(app.arguments()))
        return Refuse(parser.errorText());
    if (parser.isSet("help"))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("unknown argument '%1'").arg(parser.positionalArguments().constFirst()));

    const int model = ParseModel(parser.value(modelOpt));
    bool idOk = false;
    const int id = parser.value(idOpt).toInt(&idOk);
    if (model == 0 || !idOk || id < 1 || id > 250)
        return Refuse(QStringLiteral("give a model K480, K360 or K240 and an ID 1 to 250"));

    CFakeProcessor processor(model, id);
    for (const QString& also : parser.values(alsoOpt)) {
        const QStringList parts = also.split(':');
        bool ok = false;
        const int otherId = parts.value(0).toInt(&ok);
        const int otherModel = ParseModel(parts.value(1));
        if (parts.size() != 2 || !ok || otherId < 1 || otherId > 250 || otherModel == 0)
            return Refuse(QStringLiteral("--also takes ID:MODEL, an ID 1 to 250 and K480, K360 or K240"));
        if (!processor.AddDevice(otherId, otherModel))
            return Refuse(QStringLiteral("two devices with ID %1").arg(otherId));
    }
    if (!processor.Start()) {
        std::fprintf(stderr, "fake-processor: no pseudo-terminal available\n");
        return 1;
    }
    processor.SetPaced(parser.isSet(pacedOpt));
    if (parser.isSet(verboseOpt)) {
        QObject::connect(&processor, &CFakeProcessor::frameReceived, [](const QByteArray& f) {
            std::fprintf(stderr, "<- %s\n", f.toHex(' ').constData());
        });
        QObject::connect(&processor, &CFakeProcessor::replySent, [](const QByteArray& f) {
            std::fprintf(stderr, "-> %s\n", f.toHex(' ').constData());
        });
    }

    std::printf("%s\n", processor.PortPath().toLocal8Bit().constData());
    std::fflush(stdout);
    return app.exec();
}
