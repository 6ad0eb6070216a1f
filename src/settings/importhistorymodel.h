#pragma once

#include "imports/importer.h"
#include "ui/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

// After an import or its undo stored by another connection: the readings list is read again (so
// Home, History and Insights show it, and no change of ours starts from a stale row), off the GUI
// thread, and the widget snapshot follows. `then` runs once that is done (unless `receiver` is gone
// by then), so what reports the change reports it with every screen already showing it.
void afterImportChange(AppContext &context, QObject *receiver = nullptr, std::function<void()> then = {});
// "Removed 20,120 readings." and what was kept, for the undo of an import.
[[nodiscard]] QString undoText(const ImportUndoResult &result, const std::function<QString(qint64)> &number);

// Settings › Data's past imports, oldest first, each with "Undo": read from the store on a worker
// thread, again whenever the readings change (an import here or from the terminal). An undo runs
// there too and removes exactly what that import added.
class ImportHistoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    // Each a map: id, title (the file name), detail (when, format, readings added), undone.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(int count READ count NOTIFY entriesChanged)
    // An undo is running: no second one is started.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)

public:
    explicit ImportHistoryModel(QObject *parent = nullptr);
    ~ImportHistoryModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] QVariantList entries() const { return m_entries; }
    [[nodiscard]] int count() const { return int(m_entries.size()); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_statusIsError; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void undo(qint64 id);

signals:
    void contextChanged();
    void entriesChanged();
    void busyChanged();
    void statusChanged();

private:
    struct Worker;
    void take(quint64 request, const QList<ImportHistoryEntry> &entries);
    void setStatus(const QString &text, bool error);
    [[nodiscard]] QString number(qint64 value) const;

    QPointer<AppContext> m_context;
    QVariantList m_entries;
    bool m_busy = false;
    QString m_status;
    bool m_statusIsError = false;
    quint64 m_request = 0;
    QTimer m_reloadSoon;
    std::shared_ptr<Worker> m_worker;
    QThreadPool m_pool;
};
