#pragma once

#include "ui/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The settings screen: the current preferences as picker indexes and display-ready texts, and the
// screen's actions (health sync, the all-data export, deleting every reading, rating and sharing
// the app, the links). Every change writes straight through to the settings, and every text
// follows the settings at once, whoever changed them.
class SettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)

    Q_PROPERTY(QStringList unitLabels READ unitLabels CONSTANT)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY unitIndexChanged)
    Q_PROPERTY(QString targetRangeText READ targetRangeText NOTIFY targetRangeTextChanged)
    Q_PROPERTY(QStringList diabetesTypeLabels READ diabetesTypeLabels CONSTANT)
    // "Just tracking" when no type is stored.
    Q_PROPERTY(int diabetesTypeIndex READ diabetesTypeIndex WRITE setDiabetesTypeIndex NOTIFY
            diabetesTypeIndexChanged)
    Q_PROPERTY(QStringList appearanceLabels READ appearanceLabels CONSTANT)
    Q_PROPERTY(
        int appearanceIndex READ appearanceIndex WRITE setAppearanceIndex NOTIFY appearanceIndexChanged)

    // "2 on", or "Off" when no reminder is enabled.
    Q_PROPERTY(QString remindersSummary READ remindersSummary NOTIFY remindersSummaryChanged)

    // The switch shows the stored value; turning it on waits for the health store's answer.
    Q_PROPERTY(bool healthSyncOn READ healthSyncOn NOTIFY healthSyncOnChanged)
    Q_PROPERTY(bool healthAvailable READ healthAvailable NOTIFY contextChanged)
    // Said under the switch where there is no health store; empty otherwise.
    Q_PROPERTY(QString healthCaption READ healthCaption NOTIFY contextChanged)

    // What the last export or delete could not do; empty when it worked.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    // The language the app's texts are in, named in its own words ("Deutsch").
    Q_PROPERTY(QString languageName READ languageName CONSTANT)

public:
    explicit SettingsModel(QObject *parent = nullptr);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);

    [[nodiscard]] QStringList unitLabels() const;
    [[nodiscard]] int unitIndex() const;
    void setUnitIndex(int index);
    [[nodiscard]] QString targetRangeText() const;
    [[nodiscard]] QStringList diabetesTypeLabels() const;
    [[nodiscard]] int diabetesTypeIndex() const;
    void setDiabetesTypeIndex(int index);
    [[nodiscard]] QStringList appearanceLabels() const;
    [[nodiscard]] int appearanceIndex() const;
    void setAppearanceIndex(int index);
    [[nodiscard]] QString remindersSummary() const;
    [[nodiscard]] bool healthSyncOn() const;
    [[nodiscard]] bool healthAvailable() const;
    [[nodiscard]] QString healthCaption() const;
    [[nodiscard]] QString problem() const { return m_problem; }
    [[nodiscard]] QString versionText() const;
    [[nodiscard]] static QString languageName();

    // Off at once; on only once the health store answers, with its answer.
    Q_INVOKABLE void setHealthSync(bool on);
    // Writes every reading to the all-data CSV and asks for it to be shared (shareFileRequested);
    // when the file was not written, sets problem instead.
    Q_INVOKABLE void exportAllData();
    // Removes every reading in one store transaction and refreshes the widget snapshot; settings,
    // reminders and exported files stay. False (and problem set) when the store refused.
    Q_INVOKABLE bool deleteAllData();
    // The once-per-version review request.
    Q_INVOKABLE void rateApp();
    // Asks for the homepage to be shared; every call asks again.
    Q_INVOKABLE void shareApp();
    Q_INVOKABLE void openSupport() { openLink(supportUrl()); }
    Q_INVOKABLE void openPrivacy() { openLink(privacyUrl()); }
    Q_INVOKABLE void openTerms() { openLink(termsUrl()); }
    Q_INVOKABLE void clearProblem();

    [[nodiscard]] static QUrl supportUrl();
    [[nodiscard]] static QUrl privacyUrl();
    [[nodiscard]] static QUrl termsUrl();
    [[nodiscard]] static QUrl shareUrl();

signals:
    void contextChanged();
    void unitIndexChanged();
    void targetRangeTextChanged();
    void diabetesTypeIndexChanged();
    void appearanceIndexChanged();
    void remindersSummaryChanged();
    void healthSyncOnChanged();
    void problemChanged();
    // For the share sheet: a file just written, or a web address.
    void shareFileRequested(const QString &path);
    void shareUrlRequested(const QUrl &url);

private:
    bool deleteAllNow();
    void openLink(const QUrl &url);
    void setProblem(const QString &text);

    QPointer<AppContext> m_context;
    QString m_problem;
};
