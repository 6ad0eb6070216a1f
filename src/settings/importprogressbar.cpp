/*
 * Gives a Qt Quick item a progress value, range and label, and exposes them to assistive
 * technology through an accessible interface from a factory installed by the first constructor.
 * Setters ignore unchanged values. Value and range changes go through touch(), which emits changed
 * and, only while accessibility is active, sends a value-change event; a new label sends a
 * name-change event instead. position() turns the value into a 0 to 1 fraction of the range.
 */
#include "settings/importprogressbar.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>
#include <algorithm>

namespace {

// What assistive technology reads of the bar: Qt Quick gives items of the progress bar role no
// value of their own, so the bar brings its own interface.
class AccessibleProgressBar : public QAccessibleObject, public QAccessibleValueInterface
{
public:
    explicit AccessibleProgressBar(ImportProgressBar *bar)
        : QAccessibleObject(bar)
    { }

    // The cast holds because the factory creates this interface only for ImportProgressBar
    // objects.
    [[nodiscard]] ImportProgressBar *bar() const { return static_cast<ImportProgressBar *>(object()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the value interface is offered; any other interface type gets null.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return bar()->label();
        if (t == QAccessible::Value)
            return QString::number(bar()->value());
        return {};
    }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State s;
        // Mirrors the item's visibility. The bar is always read-only, as setCurrentValue ignores
        // writes.
        s.invisible = !bar()->isVisible();
        s.readOnly = true;
        return s;
    }
    [[nodiscard]] QRect rect() const override
    {
        // Item bounds go to scene coordinates, then to screen coordinates by adding the window's
        // global origin. Without a window, the scene rect is used as is.
        const QRectF scene = bar()->mapRectToScene(QRectF(0, 0, bar()->width(), bar()->height()));
        const QQuickWindow *window = bar()->window();
        const QPoint origin = window ? window->mapToGlobal(QPoint(0, 0)) : QPoint();
        return scene.toAlignedRect().translated(origin);
    }
    [[nodiscard]] QWindow *window() const override { return bar()->window(); }
    [[nodiscard]] QAccessibleInterface *parent() const override
    {
        // The parent is the parent item, else the window when there is no parent item, else null.
        QQuickItem *up = bar()->parentItem();
        if (up)
            return QAccessible::queryAccessibleInterface(up);
        return bar()->window() ? QAccessible::queryAccessibleInterface(bar()->window()) : nullptr;
    }
    // A leaf: no children, and no index for any.
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    [[nodiscard]] QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &) override { }
    [[nodiscard]] QVariant maximumValue() const override { return bar()->maximumValue(); }
    [[nodiscard]] QVariant minimumValue() const override { return bar()->minimumValue(); }
    [[nodiscard]] QVariant minimumStepSize() const override { return 0; }
};

// Returns null for any other object, so other factories and Qt's defaults still handle it.
QAccessibleInterface *progressBarFactory(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<ImportProgressBar *>(object))
        return new AccessibleProgressBar(bar);
    return nullptr;
}

} // namespace

ImportProgressBar::ImportProgressBar(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The function-local static installs the factory once per process, however many bars are
    // built.
    static const bool installed = [] {
        QAccessible::installFactory(progressBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ImportProgressBar::touch()
{
    emit changed();
    // The event is built only while an assistive client is active.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_value);
        QAccessible::updateAccessibility(&event);
    }
}

void ImportProgressBar::setValue(qreal value)
{
    if (m_value == value)
        return;
    m_value = value;
    touch();
}

void ImportProgressBar::setMinimumValue(qreal value)
{
    if (m_minimum == value)
        return;
    m_minimum = value;
    touch();
}

void ImportProgressBar::setMaximumValue(qreal value)
{
    if (m_maximum == value)
        return;
    m_maximum = value;
    touch();
}

void ImportProgressBar::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit changed();
    if (QAccessible::isActive()) {
        // A label change is reported as a name change, not a value change.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

qreal ImportProgressBar::position() const
{
    // An empty or inverted range gives 0 instead of dividing by zero. Otherwise min 0, max 200 and
    // value 50 give 0.25, and value 250 is clamped to 1.
    if (m_maximum <= m_minimum)
        return 0;
    return std::clamp((m_value - m_minimum) / (m_maximum - m_minimum), 0.0, 1.0);
}
