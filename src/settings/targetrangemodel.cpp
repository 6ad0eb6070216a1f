/*
 * Edits the target range as two texts, with the stored values and their first formatted texts kept
 * beside them. problem() validates the texts on every read, so each text change notifies it;
 * step() moves a text by one display step, reset() puts the defaults back, and save() stores the
 * range only when problem() is empty. A text still equal to its shown form saves the stored value
 * behind it, so rounding in the display does not change an untouched target.
 */
#include "settings/targetrangemodel.h"

#include "data/appsettings.h"
#include "data/numbertext.h"
#include "data/targetrange.h"
#include "widgetbridge/snapshotwriter.h"

#include <cmath>

namespace {

// A typed number: the one parser, with the spaces a field may pick up around it.
std::optional<double> typed(const QString &text)
{
    return NumberText::parse(text.trimmed());
}

} // namespace

TargetRangeModel::TargetRangeModel(QObject *parent)
    : QObject(parent)
{ }

void TargetRangeModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    // Without settings the defaults stand in, and the texts start as their formatted forms so
    // neither counts as edited.
    m_storedLow = settings ? settings->targetLow() : defaultTargetLow;
    m_storedHigh = settings ? settings->targetHigh() : defaultTargetHigh;
    m_shownLow = formatGlucose(m_storedLow, unit(), false);
    m_shownHigh = formatGlucose(m_storedHigh, unit(), false);
    m_lowText = m_shownLow;
    m_highText = m_shownHigh;
    emit contextChanged();
    emit lowTextChanged();
    emit highTextChanged();
    emit problemChanged();
}

GlucoseUnit TargetRangeModel::unit() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    // mg/dL when there is no settings object.
    return settings ? settings->unit() : GlucoseUnit::mgdL;
}

void TargetRangeModel::setLowText(const QString &text)
{
    if (text == m_lowText)
        return;
    m_lowText = text;
    emit lowTextChanged();
    // problem is computed from both texts, so either edit notifies it; a save error from an
    // earlier attempt is cleared too.
    emit problemChanged();
    setSaveProblem({});
}

void TargetRangeModel::setHighText(const QString &text)
{
    if (text == m_highText)
        return;
    m_highText = text;
    emit highTextChanged();
    emit problemChanged();
    setSaveProblem({});
}

QString TargetRangeModel::unitLabel() const
{
    return label(unit());
}

QString TargetRangeModel::resetTitle() const
{
    return tr("Reset to %1").arg(TargetRange::text(defaultTargetLow, defaultTargetHigh, unit()));
}

QString TargetRangeModel::problem() const
{
    const std::optional<double> low = typed(m_lowText);
    const std::optional<double> high = typed(m_highText);
    // The low text is checked first; only when both parse does TargetRange::check judge the pair
    // in the current unit.
    if (!low)
        return tr("Type a number for the low target.");
    if (!high)
        return tr("Type a number for the high target.");
    const std::optional<TargetRange::Problem> broken = TargetRange::check(*low, *high, unit());
    return broken ? TargetRange::message(*broken, unit()) : QString();
}

QString TargetRangeModel::step(const QString &text, int direction) const
{
    // One step is 0.1 in mmol/L and 1 in mg/dL; text that does not parse is returned as it was.
    const double size = unit() == GlucoseUnit::mmolL ? 0.1 : 1;
    const std::optional<double> value = typed(text);
    if (!value)
        return text;
    // To the next whole step in that direction: 7.85 goes down to 7.8 and up to 7.9, 7.8 down to 7.7.
    const double steps = *value / size;
    // The 1e-6 absorbs floating error, since 7.8/0.1 comes out only near 78 and bare ceil or floor
    // could land a step off; std::max keeps the result at least one step, so 0.1 stepped down
    // stays 0.1.
    const double next = direction < 0 ? std::ceil(steps - 1e-6) - 1 : std::floor(steps + 1e-6) + 1;
    return formatGlucoseValue(std::max(size, next * size), unit());
}

void TargetRangeModel::stepLow(int direction)
{
    setLowText(step(m_lowText, direction));
}

void TargetRangeModel::stepHigh(int direction)
{
    setHighText(step(m_highText, direction));
}

void TargetRangeModel::reset()
{
    // The defaults as they are, not as their texts convert back (3.9 mmol/L is 70.27 mg/dL).
    m_storedLow = defaultTargetLow;
    m_storedHigh = defaultTargetHigh;
    m_shownLow = formatGlucose(defaultTargetLow, unit(), false);
    m_shownHigh = formatGlucose(defaultTargetHigh, unit(), false);
    // Going through the setters notifies the fields and the problem and clears any save error.
    setLowText(m_shownLow);
    setHighText(m_shownHigh);
}

bool TargetRangeModel::save()
{
    AppSettings *settings = m_context ? m_context->settings() : nullptr;
    // An empty problem means both texts parse and the range passes its check, which the
    // dereference of typed below relies on.
    if (!settings || !problem().isEmpty())
        return false;
    // A target left as shown (or as the reset put it) keeps the value behind it; a typed one is
    // stored as it converts.
    const auto value = [this](const QString &text, const QString &shown, double stored) {
        return text == shown ? stored : TargetRange::storedValue(*typed(text), unit());
    };
    const double low = value(m_lowText, m_shownLow, m_storedLow);
    const double high = value(m_highText, m_shownHigh, m_storedHigh);
    // A refused write leaves the texts as typed and sets the save problem.
    if (!settings->setTargetRange(low, high)) {
        setSaveProblem(tr("Couldn't save your target range. Please try again."));
        return false;
    }
    setSaveProblem({});
    // The widget snapshot is refreshed only when a readings model exists.
    if (m_context->readings())
        refreshWidgetSnapshot(
            *m_context->readings(), *settings, m_context->calendar(), m_context->snapshotWriter());
    return true;
}

void TargetRangeModel::setSaveProblem(const QString &text)
{
    if (text == m_saveProblem)
        return;
    m_saveProblem = text;
    emit saveProblemChanged();
}
