#include "app/selftest.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

namespace {

// A file whose only complaint is an unset required property still compiled and built.
bool onlyRequiredPropertyErrors(const QList<QQmlError> &errors)
{
    for (const QQmlError &e : errors) {
        if (!e.description().contains(QLatin1String("Required property")))
            return false;
    }
    return !errors.isEmpty();
}

} // namespace

bool runSelfTest(QQmlEngine &engine)
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/qt/qml/Tivanel"), { QStringLiteral("*.qml") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();

    QQuickWindow scratch; // items are built inside a window that is never shown
    // Each file is built alone, without the model, the parent or the properties the app gives it,
    // so its bindings may meet nulls; what they say of that is no finding. Only a file that does
    // not compile or cannot be built is reported.
    const bool printedWarnings = engine.outputWarningsToStandardError();
    engine.setOutputWarningsToStandardError(false);
    int failed = 0;
    for (const QString &file : files) {
        const QUrl url(QStringLiteral("qrc") + file);
        QQmlComponent component(&engine, url);
        if (component.isError()) {
            ++failed;
            std::fprintf(
                stderr, "FAIL %s\n%s\n", qPrintable(url.toString()), qPrintable(component.errorString()));
            continue;
        }
        std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
        if (auto *item = qobject_cast<QQuickItem *>(object.get()))
            item->setParentItem(scratch.contentItem());
        if (object)
            component.completeCreate();
        if (!object || (component.isError() && !onlyRequiredPropertyErrors(component.errors()))) {
            ++failed;
            std::fprintf(
                stderr, "FAIL %s\n%s\n", qPrintable(url.toString()), qPrintable(component.errorString()));
            continue;
        }
        if (auto *window = qobject_cast<QWindow *>(object.get()))
            window->setVisible(false);
    }
    engine.setOutputWarningsToStandardError(printedWarnings);
    std::printf("%lld QML files, %d failed\n", static_cast<long long>(files.size()), failed);
    return failed == 0 && !files.isEmpty();
}
