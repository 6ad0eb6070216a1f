// Inserts readings into a store as fast as it can and prints each id once its insert has
// returned. The crash test kills it mid-burst and checks that every printed id survived.
#include "data/readingstore.h"

#include <QDateTime>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QString error;
    std::unique_ptr<ReadingStore> store = ReadingStore::open(QString::fromLocal8Bit(argv[1]), &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (qint64 i = 0;; ++i) {
        GlucoseReading reading;
        reading.id = QUuid::createUuid();
        reading.valueMgdl = 80 + double(i % 100);
        reading.date = start.addSecs(-i * 60);
        reading.notes = QStringLiteral("burst %1").arg(i);
        if (!store->insert(reading))
            return 1;
        // One unbuffered write per line: whatever reached the pipe was durable before it.
        const QByteArray line = reading.id.toString(QUuid::WithoutBraces).toUpper().toLatin1() + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
}
