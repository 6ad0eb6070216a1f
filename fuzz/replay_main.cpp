// Runs the fuzz harness once over each file named on the command line (or in a named folder),
// for toolchains without libFuzzer: the seed corpus then serves as a regression test. Without
// arguments it replays the harness's committed corpus (fuzz/corpus/TIVANEL_FUZZ_CORPUS) of the
// source tree in $TIVANEL_SOURCE_DIR.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstddef>
#include <cstdint>

#ifndef TIVANEL_FUZZ_CORPUS
#define TIVANEL_FUZZ_CORPUS "snapshotdecoder"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char *argv[])
{
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths.append(QFile::decodeName(argv[i]));
    if (paths.isEmpty())
        paths.append(qEnvironmentVariable("TIVANEL_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/")
            + QLatin1String(TIVANEL_FUZZ_CORPUS));
    int inputs = 0;
    for (const QString &path : std::as_const(paths)) {
        QStringList files;
        if (QFileInfo(path).isDir()) {
            for (const QString &name : QDir(path).entryList(QDir::Files, QDir::Name))
                files.append(QDir(path).filePath(name));
        } else {
            files.append(path);
        }
        for (const QString &file : std::as_const(files)) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                QTextStream(stderr) << "cannot read " << file << Qt::endl;
                return 1;
            }
            const QByteArray bytes = input.readAll();
            LLVMFuzzerTestOneInput(
                reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++inputs;
        }
    }
    QTextStream(stdout) << inputs << " inputs replayed" << Qt::endl;
    return inputs > 0 ? 0 : 1;
}
