#pragma once

#include "imports/importer.h"
#include "ui/appcontext.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimeZone>
#include <QUrl>
#include <QVariantList>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <functional>
#include <memory>

class DesktopShare;

// The import sheet: one file from another program (or Tivanel's own CSV), what it would bring in,
// and bringing it in. The file comes from the desktop's open dialog (choose()), or is handed over
// (openFile(): a drop, `tivanel FILE`). Reading, planning, storing and undoing all run on a worker
// thread of the model's own, one step at a time; the screen follows `state`:
//   Choosing -> Reading -> Ready (the summary) -> Importing -> Imported [-> Undoing -> Undone]
//                      \-> Failed (the reason; only "Close")
// A new day/month order or time zone plans again at once (Ready -> Reading -> Ready). Cancelling an
// import goes back to Ready with nothing written. Once stored, the readings list is read again and
// the widget snapshot refreshed, so every screen shows the new readings.
class ImportSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)

    Q_PROPERTY(QString fileName READ fileName NOTIFY summaryChanged)
    Q_PROPERTY(QString formatText READ formatText NOTIFY summaryChanged)
    Q_PROPERTY(QString unitText READ unitText NOTIFY summaryChanged)
    Q_PROPERTY(QString dateRangeText READ dateRangeText NOTIFY summaryChanged)
    Q_PROPERTY(double newCount READ newCount NOTIFY summaryChanged)
    Q_PROPERTY(double duplicateCount READ duplicateCount NOTIFY summaryChanged)
    Q_PROPERTY(double joinedCount READ joinedCount NOTIFY summaryChanged)
    Q_PROPERTY(double skippedCount READ skippedCount NOTIFY summaryChanged)
    // The counts as the sheet writes them, grouped in the user's locale ("20,120").
    Q_PROPERTY(QString newText READ newText NOTIFY summaryChanged)
    Q_PROPERTY(QString duplicateText READ duplicateText NOTIFY summaryChanged)
    Q_PROPERTY(QString joinedText READ joinedText NOTIFY summaryChanged)
    Q_PROPERTY(QString skippedText READ skippedText NOTIFY summaryChanged)
    // "Line 12: no reading in the value column", the first skipped rows.
    Q_PROPERTY(QStringList skippedRows READ skippedRows NOTIFY summaryChanged)
    // Said under the counts when not every skipped row is listed; empty otherwise.
    Q_PROPERTY(QString skippedMore READ skippedMore NOTIFY summaryChanged)

    // The day/month order, offered when the file does not decide it.
    Q_PROPERTY(bool dateOrderOpen READ dateOrderOpen NOTIFY summaryChanged)
    Q_PROPERTY(QStringList dateOrderLabels READ dateOrderLabels CONSTANT)
    Q_PROPERTY(int dateOrderIndex READ dateOrderIndex WRITE setDateOrderIndex NOTIFY summaryChanged)
    // The zone of times written without one, offered when the file has such times.
    Q_PROPERTY(bool zoneOpen READ zoneOpen NOTIFY summaryChanged)
    Q_PROPERTY(QStringList zoneLabels READ zoneLabels CONSTANT)
    Q_PROPERTY(int zoneIndex READ zoneIndex WRITE setZoneIndex NOTIFY summaryChanged)
    Q_PROPERTY(QString zoneNote READ zoneNote NOTIFY summaryChanged)

    // The daily averages of the new readings in mg/dL, oldest day first: at most 365, the newest
    // year of a longer file; `previewDays` the day of each, counted from the first.
    Q_PROPERTY(QList<qreal> previewValues READ previewValues NOTIFY summaryChanged)
    Q_PROPERTY(QList<qreal> previewDays READ previewDays NOTIFY summaryChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY summaryChanged)

    // "Import 20,120 readings"; canImport false when nothing is new.
    Q_PROPERTY(QString importTitle READ importTitle NOTIFY summaryChanged)
    Q_PROPERTY(bool canImport READ canImport NOTIFY stateChanged)

    // While reading or importing: how far (0 to 1), the readings stored so far and what is done.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(double progressCount READ progressCount NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)

    // Why the file could not be read (Failed); what was done last ("Imported 20,120 readings.",
    // an import cancelled, an undo); whether that last line is a failure.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)

public:
    enum State { Idle, Choosing, Reading, Ready, Failed, Importing, Imported, Undoing, Undone };
    Q_ENUM(State)

    explicit ImportSheetModel(QObject *parent = nullptr);
    ~ImportSheetModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool busy() const
    {
        return m_state == Reading || m_state == Importing || m_state == Undoing;
    }

    [[nodiscard]] QString fileName() const;
    [[nodiscard]] QString formatText() const;
    [[nodiscard]] QString unitText() const;
    [[nodiscard]] QString dateRangeText() const;
    // As numbers for QML, which has no 64-bit integers (exact up to 2^53).
    [[nodiscard]] double newCount() const { return double(m_summary.counts.added); }
    [[nodiscard]] double duplicateCount() const { return double(m_summary.counts.duplicates); }
    [[nodiscard]] double joinedCount() const { return double(m_summary.counts.merged); }
    [[nodiscard]] double skippedCount() const { return double(m_summary.counts.skipped); }
    [[nodiscard]] QString newText() const { return number(m_summary.counts.added); }
    [[nodiscard]] QString duplicateText() const { return number(m_summary.counts.duplicates); }
    [[nodiscard]] QString joinedText() const { return number(m_summary.counts.merged); }
    [[nodiscard]] QString skippedText() const { return number(m_summary.counts.skipped); }
    [[nodiscard]] QStringList skippedRows() const;
    [[nodiscard]] QString skippedMore() const;

    [[nodiscard]] bool dateOrderOpen() const { return m_dateOrderOpen; }
    [[nodiscard]] QStringList dateOrderLabels() const;
    [[nodiscard]] int dateOrderIndex() const;
    void setDateOrderIndex(int index);
    [[nodiscard]] bool zoneOpen() const { return m_summary.wallTimes; }
    [[nodiscard]] QStringList zoneLabels() const;
    [[nodiscard]] int zoneIndex() const { return m_zoneIndex; }
    void setZoneIndex(int index);
    [[nodiscard]] QString zoneNote() const;

    [[nodiscard]] QList<qreal> previewValues() const { return m_previewValues; }
    [[nodiscard]] QList<qreal> previewDays() const { return m_previewDays; }
    [[nodiscard]] QString previewText() const;

    [[nodiscard]] QString importTitle() const;
    [[nodiscard]] bool canImport() const { return m_state == Ready && m_summary.counts.added > 0; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] double progressCount() const;
    [[nodiscard]] QString progressText() const;
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_statusIsError; }

    // The zones offered: this computer's first, then UTC, then every region's by name.
    [[nodiscard]] static QList<QByteArray> zoneIds();

    // Asks the desktop's open dialog for a file; with no portal, fileDialogRequested() lets the
    // sheet show its own, which answers openUrl() (an empty URL: cancelled). Cancelled closes.
    Q_INVOKABLE void choose();
    Q_INVOKABLE void openUrl(const QUrl &url);
    // Reads `path` (a local file) and shows what it holds.
    Q_INVOKABLE void openFile(const QString &path);
    // Stores the planned readings; cancel() stops it with nothing written.
    Q_INVOKABLE void startImport();
    Q_INVOKABLE void cancel();
    // Removes exactly what the import just made added.
    Q_INVOKABLE void undo();

signals:
    void contextChanged();
    void windowChanged();
    void stateChanged();
    void summaryChanged();
    void progressChanged();
    void statusChanged();
    // No desktop portal answered: the sheet opens its own file dialog.
    void fileDialogRequested();
    // The chooser was cancelled before any file was read: the sheet closes.
    void closeRequested();

private:
    struct Planned;
    struct Worker;

    void setState(State state);
    void setStatus(const QString &text, bool error);
    void plan();
    void takePlan(quint64 request, std::shared_ptr<Planned> result);
    void takeCommit(quint64 request, std::optional<qint64> id, qint64 added, const QString &error);
    void takeUndo(quint64 request, std::optional<ImportUndoResult> result, const QString &error);
    void followStore(std::function<void()> then);
    // Runs `work` on the worker thread with a fresh cancel flag; progress reaches the screen.
    void run(std::function<void()> work);
    void pollProgress();
    [[nodiscard]] QString number(qint64 value) const;
    [[nodiscard]] QTimeZone chosenZone() const;

    QPointer<AppContext> m_context;
    QPointer<QWindow> m_window;
    DesktopShare *m_desktop = nullptr;
    State m_state = Idle;
    QString m_path;
    ImportSummary m_summary;
    bool m_dateOrderOpen = false;
    std::optional<DateOrder> m_dateOrder; // chosen on the sheet
    int m_zoneIndex = 0;
    QList<qreal> m_previewValues;
    QList<qreal> m_previewDays;
    qint64 m_previewAll = 0; // days with new readings, all of them
    double m_progress = 0;
    qint64 m_importId = 0;
    QString m_error;
    QString m_status;
    bool m_statusIsError = false;
    quint64 m_request = 0; // answers to any other request are dropped
    quint64 m_chooseRequest = 0;

    std::shared_ptr<Worker> m_worker;
    QThreadPool m_pool;
};
