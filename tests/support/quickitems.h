#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QRectF>
#include <QString>

// Items of a scene by object name. Delegates and popups are items, not QObject children, so these
// walk the item tree.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Every item named `name` below `root` (and `root` itself), in tree order.
inline QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out.append(findAll(child, name));
    return out;
}

// Every item whose name starts with `prefix`, in tree order.
inline QList<QQuickItem *> findItems(QQuickItem *root, const QString &prefix)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName().startsWith(prefix))
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out += findItems(child, prefix);
    return out;
}

// The item's bounds in the coordinates of `reference`.
inline QRectF rectIn(QQuickItem *item, QQuickItem *reference)
{
    return item->mapRectToItem(reference, QRectF(0, 0, item->width(), item->height()));
}

// What a screen reader hears for the item (its Accessible.name), empty when it has none.
inline QString accessibleName(QObject *item)
{
    QObject *attached = nullptr;
    for (QObject *child : item->children()) {
        if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
            attached = child;
    }
    return attached ? attached->property("name").toString() : QString();
}
