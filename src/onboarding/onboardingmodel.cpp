/*
 * Drives the first-launch pages from QML. advance() walks the pages in order; on the last one it
 * sets the onboarding flag and emits finished. The unit and diabetes-type choices are read from
 * and written straight to the context's settings, and the settings' change signals are relayed as
 * unitIndexChanged and chipsChanged. The demo series starts as two readings counted back from
 * m_now, and tryIt() adds a third. setNow() fixes that moment for tests and rebuilds the series as
 * long as the tap has not happened.
 */
#include "onboarding/onboardingmodel.h"

#include "data/appsettings.h"
#include "insights/glucoselinechart.h"

#include <algorithm>

OnboardingModel::OnboardingModel(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTimeUtc())
{
    // Seeds the two-point series from the construction time; setNow() may replace it later.
    resetDemo();
}

void OnboardingModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    // Drops the relayed signals from the old settings so a replaced context no longer notifies
    // this model.
    if (m_context && m_context->settings())
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    if (m_context) {
        if (AppSettings *settings = m_context->settings()) {
            connect(settings, &AppSettings::unitChanged, this, &OnboardingModel::unitIndexChanged);
            connect(settings, &AppSettings::diabetesTypeChanged, this, &OnboardingModel::chipsChanged);
        }
    }
    // All three are emitted because unitIndex and chips read through the context and can differ
    // with the new one.
    emit contextChanged();
    emit unitIndexChanged();
    emit chipsChanged();
}

void OnboardingModel::setStep(int step)
{
    // A step past either end lands on the first or last page, so 7 becomes 4 and -1 becomes 0, and
    // only a real change emits.
    step = std::clamp(step, 0, pageCount - 1);
    if (m_step == step)
        return;
    m_step = step;
    emit stepChanged();
}

QString OnboardingModel::buttonTitle(int step)
{
    switch (step) {
    case 0:
        return tr("Get Started");
    // Step 2 is the page with the demo chart.
    case 2:
        return tr("Love it, continue");
    default:
        return tr("Continue");
    }
}

QStringList OnboardingModel::titles()
{
    return { tr("Your blood sugar, finally calm."), tr("Let's set you up."), tr("Logging takes one tap."),
        tr("Insights you can trust."), tr("Reminders & health sync, optional.") };
}

QStringList OnboardingModel::subtitles()
{
    return {
        tr("Track every reading in seconds and see the patterns that matter — beautifully, and privately."),
        tr("You can change any of this later in Settings."),
        tr("Tap the button and watch a reading land on your line."),
        tr("Tivanel is not a medical device and doesn't provide medical advice."),
        tr("Turn them on whenever you like — reminders when you add one, health sync from Settings.")
    };
}

QStringList OnboardingModel::unitLabels()
{
    QStringList labels;
    for (GlucoseUnit unit : allGlucoseUnits)
        labels.append(label(unit));
    return labels;
}

int OnboardingModel::unitIndex() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    if (!settings)
        return 0;
    // The index is the unit's position in allGlucoseUnits, the same order unitLabels lists;
    // without settings it is 0.
    const auto it = std::find(std::begin(allGlucoseUnits), std::end(allGlucoseUnits), settings->unit());
    return int(it - std::begin(allGlucoseUnits));
}

void OnboardingModel::setUnitIndex(int index)
{
    // A missing context or settings, or an index outside the units, is ignored; a change comes
    // back through the relayed unitChanged.
    if (m_context && m_context->settings() && index >= 0 && index < int(std::size(allGlucoseUnits)))
        m_context->settings()->setUnit(allGlucoseUnits[index]);
}

QVariantList OnboardingModel::chips() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    // With no settings the choice is none, so every chip's selected is false.
    const auto chosen = settings ? settings->diabetesType() : std::nullopt;
    QVariantList list;
    for (DiabetesType type : allDiabetesTypes) {
        list.append(QVariantMap {
            { QStringLiteral("title"), label(type) }, { QStringLiteral("selected"), chosen == type } });
    }
    return list;
}

void OnboardingModel::toggleChip(int index)
{
    if (!m_context || !m_context->settings() || index < 0 || index >= int(std::size(allDiabetesTypes)))
        return;
    AppSettings &settings = *m_context->settings();
    const DiabetesType type = allDiabetesTypes[index];
    // Written through at once; chipsChanged then arrives from the settings' diabetesTypeChanged
    // connection.
    settings.setDiabetesType(settings.diabetesType() == type ? std::nullopt : std::optional(type));
}

QVariantList OnboardingModel::demoPoints() const
{
    QVariantList list;
    for (const DemoPoint &p : m_demo)
        list.append(QVariant::fromValue(GlucoseChartPoint { p.id, p.date, p.value }));
    return list;
}

QString OnboardingModel::tryTitle() const
{
    return m_tapped ? tr("142 — nice!") : tr("Try it →");
}

QVariantList OnboardingModel::insightRows()
{
    auto row = [](const char *icon, const QString &text) {
        return QVariantMap { { QStringLiteral("icon"), QString::fromLatin1(icon) },
            { QStringLiteral("text"), text } };
    };
    return { row("chart.xyaxis.line",
                 tr("Time-in-range and time-of-day patterns, computed on your computer.")),
        row("lock.shield", tr("No account. No cloud. Your data never leaves your device.")) };
}

QVariantList OnboardingModel::explainerRows()
{
    auto row = [](const char *icon, const QString &title, const QString &subtitle) {
        return QVariantMap { { QStringLiteral("icon"), QString::fromLatin1(icon) },
            { QStringLiteral("title"), title }, { QStringLiteral("subtitle"), subtitle } };
    };
    return { row("bell.badge", tr("Check reminders"), tr("Get gentle nudges to check at your best times.")),
        row("heart.text.square", tr("Health"), tr("Sync readings with your health store, both ways.")) };
}

void OnboardingModel::advance()
{
    // Before the last page (index 4) this only pages forward; on it the flag is set when there are
    // settings, and finished is emitted either way.
    if (m_step < pageCount - 1) {
        setStep(m_step + 1);
        return;
    }
    if (m_context && m_context->settings())
        m_context->settings()->setHasCompletedOnboarding(true);
    emit finished();
}

void OnboardingModel::tryIt()
{
    // Keeps the demo reading to one append: later taps do nothing, haptics included.
    if (m_tapped)
        return;
    if (m_context)
        m_context->haptics().play(Haptics::Feedback::Success);
    // Uses the fixed clock under tests and the real time otherwise, so the point lands after the
    // seeded points at -2 h and -1 h.
    m_demo.append({ QUuid::createUuid(), m_clockFixed ? m_now : QDateTime::currentDateTimeUtc(), 142 });
    m_tapped = true;
    emit demoChanged();
}

void OnboardingModel::setNow(const QDateTime &now)
{
    m_now = now;
    m_clockFixed = true;
    // After the tap the series is kept, so the added point is not wiped.
    if (!m_tapped)
        resetDemo();
}

void OnboardingModel::resetDemo()
{
    // Points at 96 and 120, 7200 s and 3600 s before m_now, which tryIt()'s 142 then follows.
    m_demo = { { QUuid::createUuid(), m_now.addSecs(-7200), 96 },
        { QUuid::createUuid(), m_now.addSecs(-3600), 120 } };
    emit demoChanged();
}
