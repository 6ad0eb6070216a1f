#pragma once

#include "insights/glucoselinechart.h"
#include "reports/reportdocument.h"
#include "ui/appcontext.h"
#include "ui/contextlinks.h"
#include "ui/sharesheetmodel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The doctor-report sheet: the window (7, 30 or 90 days, 30 at first), the preview of what the PDF
// will carry (the five figures and the chart of the window's readings) and the two exports. The
// preview follows the readings, the unit, the targets and the clock. An export that wrote its file
// hands a fresh ShareItem to the share sheet (shareRequested); one that did not says why in
// `exportError` and offers nothing, so an older file is never passed off as the new one. The
// error goes as soon as the preview changes (the window, the readings, the settings, the day). While
// older readings are still loading and the window reaches past them, the preview waits and the
// exports are not offered.
class ReportModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY daysChanged)
    // The segment of `days`: 0, 1, 2 for 7, 30, 90.
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY daysChanged)
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY previewChanged)
    // The five figures in order, each a map: label, value, spoken ("Average: 128 mg/dL").
    Q_PROPERTY(QVariantList figures READ figures NOTIFY previewChanged)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY previewChanged)
    Q_PROPERTY(QVariantList points READ points NOTIFY previewChanged)
    // The chart's points as one shared list (what the sheet's chart takes).
    Q_PROPERTY(QList<GlucoseChartPoint> series READ series NOTIFY previewChanged)
    Q_PROPERTY(double targetLow READ targetLow NOTIFY previewChanged)
    Q_PROPERTY(double targetHigh READ targetHigh NOTIFY previewChanged)
    Q_PROPERTY(QString chartSummary READ chartSummary NOTIFY previewChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY previewChanged)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT)
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportErrorChanged)
    Q_PROPERTY(ShareItem shareItem READ shareItem NOTIFY shareItemChanged)

public:
    static constexpr int dayChoices[] = { 7, 30, 90 };

    explicit ReportModel(QObject *parent = nullptr);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] int days() const { return m_days; }
    void setDays(int days); // other than 7, 30 or 90: ignored
    [[nodiscard]] int dayIndex() const;
    void setDayIndex(int index);
    [[nodiscard]] static QStringList dayLabels();

    [[nodiscard]] QString subtitle() const { return m_subtitle; }
    [[nodiscard]] const ReportDocument::Figures &figureValues() const { return m_figures; }
    [[nodiscard]] QVariantList figures() const;
    [[nodiscard]] bool hasChart() const { return !m_points.isEmpty(); }
    [[nodiscard]] QVariantList points() const;
    [[nodiscard]] QList<GlucoseChartPoint> series() const { return m_points; }
    [[nodiscard]] double targetLow() const;
    [[nodiscard]] double targetHigh() const;
    [[nodiscard]] QString chartSummary() const { return m_chartSummary; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] static QString loadingText();
    [[nodiscard]] QString exportError() const { return m_exportError; }
    [[nodiscard]] ShareItem shareItem() const { return m_shareItem; }

    // Write "Tivanel-Report.csv" / "Tivanel-Report.pdf" for the window now.
    Q_INVOKABLE void exportCsv();
    Q_INVOKABLE void exportPdf();
    // The share sheet closed: nothing is offered any more.
    Q_INVOKABLE void clearShareItem();

    // Recomputes the preview now; called on every change it follows.
    Q_INVOKABLE void refresh();

signals:
    void contextChanged();
    void daysChanged();
    void previewChanged();
    void exportErrorChanged();
    void shareItemChanged();
    void shareRequested(const ShareItem &item);

private:
    template <typename Export> void runExport(const char *fileName, Export write);
    void setExportError(const QString &error);
    [[nodiscard]] GlucoseUnit unit() const;

    QPointer<AppContext> m_context;
    ContextLink m_link;
    int m_days = 30;
    QString m_subtitle;
    ReportDocument::Figures m_figures;
    QList<GlucoseChartPoint> m_points;
    QString m_chartSummary;
    bool m_loading = false;
    QString m_exportError;
    ShareItem m_shareItem;
};
