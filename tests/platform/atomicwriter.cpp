// Starts an atomic write of PATH and stops in the middle of it: the first part is written, then
// "writing" is printed and the process waits to be killed. The kill test checks what is left.
#include "platform/atomicfile.h"

#include <QByteArray>
#include <QFile>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QString error;
    const bool ok = AtomicFile::write(
        QFile::decodeName(argv[1]),
        [](const AtomicFile::Sink &sink) {
            const QByteArray chunk(64 * 1024, 'n');
            if (!sink(chunk.constData(), chunk.size()))
                return;
            static const char line[] = "writing\n";
            if (::write(STDOUT_FILENO, line, sizeof line - 1) != sizeof line - 1)
                return;
            for (;;)
                ::pause();
        },
        &error);
    return ok ? 0 : 1;
}
