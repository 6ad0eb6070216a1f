#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A bar of progress as a screen reader knows one: the role of a progress bar, named by `label`,
// with its value between `minimumValue` and `maximumValue` (the readings stored so far, out of all
// of them). It draws nothing itself: the track and the fill are its children in QML.
class ImportProgressBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(qreal minimumValue READ minimumValue WRITE setMinimumValue NOTIFY changed)
    Q_PROPERTY(qreal maximumValue READ maximumValue WRITE setMaximumValue NOTIFY changed)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    // How far, from 0 to 1, for the fill.
    Q_PROPERTY(qreal position READ position NOTIFY changed)

public:
    explicit ImportProgressBar(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal value() const { return m_value; }
    void setValue(qreal value);
    [[nodiscard]] qreal minimumValue() const { return m_minimum; }
    void setMinimumValue(qreal value);
    [[nodiscard]] qreal maximumValue() const { return m_maximum; }
    void setMaximumValue(qreal value);
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString &label);
    [[nodiscard]] qreal position() const;

signals:
    void changed();

private:
    void touch();

    qreal m_value = 0;
    qreal m_minimum = 0;
    qreal m_maximum = 1;
    QString m_label;
};
