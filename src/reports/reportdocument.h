#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>

class AppSettings;
class CalendarService;

// The doctor report: a text-only PDF of US Letter pages (612 x 792 points) with a title, the
// window and unit, two lines of figures, the 40 newest readings of the selection and a footer.
// Every line starts at x = 40; vertical steps use the real line heights of the Inter faces used.
namespace ReportDocument {

inline constexpr int maxListedReadings = 40;

// What the report shows about a selection, shared by the PDF and the report screen's preview.
struct Figures {
    qsizetype readings = 0;
    QString average; // formatGlucose without unit, or an em dash
    int lows = 0;
    int highs = 0;
    int inRangePercent = 0;
    int lowPercent = 0;
    int highPercent = 0;
};
[[nodiscard]] Figures figures(std::span<const GlucoseReading> selection, GlucoseUnit unit, double targetLow,
    double targetHigh, const CalendarService &calendar);

// The texts of the document, in drawing order.
[[nodiscard]] QString title();
[[nodiscard]] QString subtitle(int days, GlucoseUnit unit);
[[nodiscard]] QString summaryLine(const Figures &figures);
[[nodiscard]] QString rangeLine(const Figures &figures);
[[nodiscard]] QString heading();
[[nodiscard]] QString footer();
// Date ("MMMdjm"), three spaces, value with unit, three spaces, meal label (or nothing).
[[nodiscard]] QString readingLine(const GlucoseReading &reading, GlucoseUnit unit, const QString &dateText);

// The PDF bytes; empty if rendering failed. Needs a QGuiApplication.
[[nodiscard]] QByteArray render(std::span<const GlucoseReading> selection, int days, GlucoseUnit unit,
    double targetLow, double targetHigh, const CalendarService &calendar);

} // namespace ReportDocument

// Renders the report for the selection and writes "Tivanel-Report.pdf" into the private temporary
// directory. Returns its location also when writing failed (`written` false, `error` saying why; no
// partial file left, an older report stays as it was).
QString exportPDF(std::span<const GlucoseReading> selection, int days, GlucoseUnit unit, double targetLow,
    double targetHigh, const CalendarService &calendar, bool *written = nullptr, QString *error = nullptr);
QString exportPDF(std::span<const GlucoseReading> selection, int days, const AppSettings &settings,
    const CalendarService &calendar, bool *written = nullptr, QString *error = nullptr);
