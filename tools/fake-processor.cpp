// Starts a simulated processor on a pseudo-terminal and prints the terminal's
// path, so the program can be connected to it without hardware:
//
//   build/tools/fake-processor --model K480 --id 1 &
//   TONVEL_EXTRA_PORTS=/dev/pts/N build/app/tonvel
//
// It runs until interrupted. An argument it does not know stops it with a
// short usage text and exit status 2.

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
    parser.setApplicationDescription("A simulated K240/K360/K480 processor on a pseudo-terminal.");
    parser.addHelpOption();
    const QCommandLineOption modelOpt("model", "Model: K480 (1), K360 (2) or K240 (3).", "model", "K480");
    const QCommandLineOption idOpt("id", "Device ID, 1 to 250.", "id", "1");
    const QCommandLineOption pacedOpt("paced", "Send replies at the line's 960 bytes/s.");
    const QCommandLineOption verboseOpt({"v", "verbose"}, "Print every frame received and sent.");
    const QCommandLineOption alsoOpt("also",
                                     "Another device on the line that answers the ID search: ID:MODEL, "
                                     "e.g. 12:K360. May be repeated.",
                                     "id:model");
    parser.addOptions({modelOpt, idOpt, pacedOpt, verboseOpt, alsoOpt});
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
    if (!processor.Start()) {
        std::fprintf(stderr, "fake-processor: no pseudo-terminal available\n");
        return 1;
    }
    for (const QString& also : parser.values(alsoOpt)) {
        const QStringList parts = also.split(':');
        bool ok = false;
        const int otherId = parts.value(0).toInt(&ok);
        const int otherModel = ParseModel(parts.value(1));
        if (parts.size() != 2 || !ok || otherId < 1 || otherId > 250 || otherModel == 0 || otherId == id)
            return Refuse(QStringLiteral("--also takes ID:MODEL, another ID 1 to 250 and K480, K360 or K240"));
        processor.AnswerProbesAs(otherId, otherModel);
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
