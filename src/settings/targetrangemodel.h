#pragma once

#include "data/glucose.h"
#include "ui/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The target range sheet: the two targets as typed texts in the user's unit, steppers for each,
// the rule a value breaks, a reset to the default range and Save. Nothing is stored until Save,
// and Save stores nothing while a rule is broken. A target left as it was shown keeps its stored
// value exactly (70.27 mg/dL shown as 70 is not rounded to 70 by saving the other one).
class TargetRangeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString lowText READ lowText WRITE setLowText NOTIFY lowTextChanged)
    Q_PROPERTY(QString highText READ highText WRITE setHighText NOTIFY highTextChanged)
    Q_PROPERTY(QString unitLabel READ unitLabel NOTIFY contextChanged)
    // "Reset to 70–180 mg/dL" / "Reset to 3.9–10.0 mmol/L"
    Q_PROPERTY(QString resetTitle READ resetTitle NOTIFY contextChanged)
    // The rule the typed values break, in words; empty when they make a range.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // What Save could not store; empty otherwise.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)

public:
    explicit TargetRangeModel(QObject *parent = nullptr);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] QString lowText() const { return m_lowText; }
    void setLowText(const QString &text);
    [[nodiscard]] QString highText() const { return m_highText; }
    void setHighText(const QString &text);
    [[nodiscard]] QString unitLabel() const;
    [[nodiscard]] QString resetTitle() const;
    [[nodiscard]] QString problem() const;
    [[nodiscard]] QString saveProblem() const { return m_saveProblem; }

    // One step (1 mg/dL or 0.1 mmol/L) up or down from the value typed.
    Q_INVOKABLE void stepLow(int direction);
    Q_INVOKABLE void stepHigh(int direction);
    // Puts the default range in the fields; Save stores it.
    Q_INVOKABLE void reset();
    // Stores both targets together and refreshes the widget snapshot. False, with nothing stored,
    // when a rule is broken (problem) or the store refused (saveProblem).
    Q_INVOKABLE bool save();

signals:
    void contextChanged();
    void lowTextChanged();
    void highTextChanged();
    void problemChanged();
    void saveProblemChanged();

private:
    [[nodiscard]] GlucoseUnit unit() const;
    [[nodiscard]] QString step(const QString &text, int direction) const;
    void setSaveProblem(const QString &text);

    QPointer<AppContext> m_context;
    QString m_lowText;
    QString m_highText;
    // The texts first shown and the values behind them.
    QString m_shownLow;
    QString m_shownHigh;
    double m_storedLow = 0;
    double m_storedHigh = 0;
    QString m_saveProblem;
};
