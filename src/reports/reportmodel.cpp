/*
 * Keeps the report sheet's preview in step with the app context and runs the two exports. Every
 * change it follows (a link callback, setContext, setDays) ends in refresh, which rebuilds the
 * subtitle, figures, chart points and chart summary from the window's readings and emits
 * previewChanged once. refresh also sets m_loading, which decides whether coverage changes matter
 * and keeps runExport from writing. runExport selects the window's readings again and calls the
 * given writer. It then either records the error and withdraws the share item, or stores a new
 * share item and asks for sharing.
 */
#include "reports/reportmodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "insights/glucoselinechart.h"
#include "platform/calendarservice.h"
#include "reports/csvexport.h"
#include "reports/exportfiles.h"

#include <algorithm>

ReportModel::ReportModel(QObject *parent)
    : QObject(parent)
    , m_link(this, [this](ContextChange change) {
        switch (change) {
        // Only a window still waiting for older readings cares about coverage; when not loading,
        // the window was already covered and no refresh is made.
        case ContextChange::Coverage:
            if (m_loading)
                refresh();
            return;
        case ContextChange::Readings:
        case ContextChange::Unit:
        case ContextChange::Targets:
        case ContextChange::Calendar: // the window ends now: it moves on with the day and the zone
            refresh();
            return;
        }
    })
{
    // Without a context this yields the default preview: 30 days, mg/dL, zero figures and an em
    // dash for the average.
    refresh();
}

void ReportModel::setContext(AppContext *context)
{
    // Setting the same context again neither relinks nor refreshes.
    if (m_context == context)
        return;
    m_context = context;
    m_link.link(context);
    emit contextChanged();
    refresh();
}

void ReportModel::setDays(int days)
{
    // setDays(14) is ignored, as is setDays(30) while already at 30, so daysChanged fires only on
    // a real change to a listed choice.
    if (days == m_days
        || std::find(std::begin(dayChoices), std::end(dayChoices), days) == std::end(dayChoices))
        return;
    m_days = days;
    emit daysChanged();
    refresh();
}

int ReportModel::dayIndex() const
{
    // m_days only ever holds a member of dayChoices, so 7, 30 and 90 map to 0, 1 and 2.
    return int(std::find(std::begin(dayChoices), std::end(dayChoices), m_days) - std::begin(dayChoices));
}

void ReportModel::setDayIndex(int index)
{
    // Indexes outside 0 to 2 are dropped.
    if (index >= 0 && index < int(std::size(dayChoices)))
        setDays(dayChoices[index]);
}

QStringList ReportModel::dayLabels()
{
    QStringList labels;
    for (const int days : dayChoices)
        labels.append(tr("%n day(s)", nullptr, days));
    return labels;
}

GlucoseUnit ReportModel::unit() const
{
    // With no context or no settings the preview falls back to mg/dL and the default targets.
    return m_context && m_context->settings() ? m_context->settings()->unit() : GlucoseUnit::mgdL;
}

double ReportModel::targetLow() const
{
    return m_context && m_context->settings() ? m_context->settings()->targetLow() : defaultTargetLow;
}

double ReportModel::targetHigh() const
{
    return m_context && m_context->settings() ? m_context->settings()->targetHigh() : defaultTargetHigh;
}

QString ReportModel::loadingText()
{
    return tr("Loading older readings…");
}

QVariantList ReportModel::figures() const
{
    const auto figure = [](const QString &label, const QString &value, const QString &spoken) {
        return QVariantMap { { QStringLiteral("label"), label }, { QStringLiteral("value"), value },
            { QStringLiteral("spoken"), spoken } };
    };
    const ReportDocument::Figures &f = m_figures;
    const QString readings = QString::number(f.readings);
    const QString inRange = QString::number(f.inRangePercent) + QLatin1Char('%');
    // A screen reader would read the dash as a dash.
    const QString averageSpoken
        = f.readings == 0 ? tr("Average: none") : tr("Average: %1 %2").arg(f.average, label(unit()));
    return { figure(tr("Readings"), readings, tr("Readings: %1").arg(readings)),
        figure(tr("Avg"), f.average, averageSpoken),
        figure(tr("Lows"), QString::number(f.lows), tr("Lows: %1").arg(f.lows)),
        figure(tr("Highs"), QString::number(f.highs), tr("Highs: %1").arg(f.highs)),
        figure(tr("In range"), inRange, tr("In range: %1").arg(inRange)) };
}

QVariantList ReportModel::points() const
{
    QVariantList list;
    list.reserve(m_points.size());
    for (const GlucoseChartPoint &point : m_points)
        list.append(QVariant::fromValue(point));
    return list;
}

void ReportModel::refresh()
{
    // An export's failure belongs to the window and the readings it was about.
    setExportError(QString());
    const GlucoseUnit shownUnit = unit();
    m_subtitle = tr("Last %n day(s) · %1", nullptr, m_days).arg(label(shownUnit));
    // Reset first so that a missing context, a window still loading or an empty selection all
    // leave zero figures, no points and no summary.
    m_figures = {};
    m_figures.average = QStringLiteral("—");
    m_points.clear();
    m_chartSummary.clear();
    m_loading = false;
    if (m_context && m_context->readings()) {
        const CalendarService &calendar = m_context->calendar();
        const ReadingsModel &readings = *m_context->readings();
        // Same clock time N calendar days ago, as the selection itself.
        m_loading = !readings.covers(calendar.addDays(calendar.now(), -m_days));
        if (!m_loading) {
            const std::span<const GlucoseReading> selection
                = reportSelection(std::span(readings.readings()), m_days, calendar);
            m_figures = ReportDocument::figures(selection, shownUnit, targetLow(), targetHigh(), calendar);
            // Oldest first. The reading's own id tells the points apart.
            m_points.reserve(qsizetype(selection.size()));
            // Walked from the back because the selection lists the newest reading first.
            for (auto it = selection.rbegin(); it != selection.rend(); ++it)
                m_points.append(GlucoseChartPoint { it->id, it->date, it->valueMgdl });
            if (!selection.empty()) {
                // Lowest and highest are picked by their mg/dL values and only then converted to
                // the shown unit.
                const auto [lowest, highest] = std::minmax_element(
                    selection.begin(), selection.end(), [](const GlucoseReading &a, const GlucoseReading &b) {
                        return a.valueMgdl < b.valueMgdl;
                    });
                const QString low = formatGlucoseValue(fromMgdl(shownUnit, lowest->valueMgdl), shownUnit);
                const QString high = formatGlucoseValue(fromMgdl(shownUnit, highest->valueMgdl), shownUnit);
                // A single reading gives one value; with more, the lowest and highest are named as
                // a range along with the reading count.
                m_chartSummary = selection.size() == 1
                    ? tr("Glucose line, 1 reading, %1 %2").arg(low, label(shownUnit))
                    : tr("Glucose line, %n reading(s), %1 to %2 %3", nullptr, int(selection.size()))
                          .arg(low, high, label(shownUnit));
            }
        }
    }
    // Emitted even when nothing changed, so every preview property is re-read after each refresh.
    emit previewChanged();
}

template <typename Export> void ReportModel::runExport(const char *fileName, Export write)
{
    // Exports follow the same rule as the preview: no context, no readings or a window still
    // loading means nothing is written.
    if (!m_context || !m_context->readings() || m_loading)
        return;
    const CalendarService &calendar = m_context->calendar();
    // The selection is taken again from the current readings rather than from the preview's
    // points.
    const std::span<const GlucoseReading> selection
        = reportSelection(std::span(m_context->readings()->readings()), m_days, calendar);
    bool written = false;
    QString error;
    // The writer returns the file's location even on failure; only written tells the outcome.
    const QString path = write(selection, calendar, &written, &error);
    if (!written) {
        // Whatever an earlier export left under that name is not this report.
        setExportError(ExportFiles::failureMessage(QLatin1String(fileName), error));
        clearShareItem();
        return;
    }
    // Success clears any earlier error and hands a fresh ShareItem both to the property and to
    // shareRequested.
    setExportError(QString());
    m_shareItem = ShareItem::file(path);
    emit shareItemChanged();
    emit shareRequested(m_shareItem);
}

void ReportModel::exportCsv()
{
    // The unit is read when the export runs, so the file uses the settings of that moment.
    runExport(ExportFiles::reportCsvName,
        [this](std::span<const GlucoseReading> selection, const CalendarService &calendar, bool *written,
            QString *error) { return exportCSV(selection, unit(), calendar, written, error); });
}

void ReportModel::exportPdf()
{
    runExport(ExportFiles::reportPdfName,
        [this](std::span<const GlucoseReading> selection, const CalendarService &calendar, bool *written,
            QString *error) {
            // The PDF also takes the window's length for its subtitle and the targets for its
            // time-in-range figures.
            return exportPDF(selection, m_days, unit(), targetLow(), targetHigh(), calendar, written, error);
        });
}

void ReportModel::clearShareItem()
{
    // Already empty: no signal.
    if (!m_shareItem.isValid())
        return;
    m_shareItem = {};
    emit shareItemChanged();
}

void ReportModel::setExportError(const QString &error)
{
    // Unchanged text emits nothing, which keeps refresh's clearing quiet when there was no error.
    if (m_exportError == error)
        return;
    m_exportError = error;
    emit exportErrorChanged();
}
