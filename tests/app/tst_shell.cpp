// Qt Quick Test of the root flow and the main tabs on the real QML module, over the real services
// on the test's scratch profile.
#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// Takes the addresses the app hands to the desktop, so that a test opens no real program.
class OpenedUrls : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)

public:
    [[nodiscard]] QStringList urls() const { return m_urls; }

public slots:
    void open(const QUrl &url)
    {
        m_urls.append(url.toString());
        emit urlsChanged();
    }

signals:
    void urlsChanged();

private:
    QStringList m_urls;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Fonts::load();
        addTivanelImportPath(*engine);
        if (!m_services) {
            m_services = std::make_unique<AppServices>(AppServices::standardPaths(), &m_desktop);
            registerAppSingletons(m_services->context(), m_services->theme());
            QDesktopServices::setUrlHandler(QStringLiteral("appstream"), &m_opened, "open");
            qmlRegisterSingletonInstance("TivanelTest", 1, 0, "Opened", &m_opened);
        }
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("appstream"));
        m_services.reset();
    }

private:
    FixedAppearance m_desktop { false };
    OpenedUrls m_opened;
    std::unique_ptr<AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_shell, Setup)
#include "tst_shell.moc"
