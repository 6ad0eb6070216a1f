#include "ui/symbols.h"

#include <QHash>

namespace {

struct Entry {
    const char *name;
    char32_t codePoint; // Material Design Icons glyph (name in the comment)
};

// Every symbol the app draws. Code points are those of the Debian font's stylesheet.
constexpr Entry entries[] = {
    { "house.fill", 0xF2DC }, // home
    { "list.bullet", 0xF279 }, // format-list-bulleted
    { "chart.line.uptrend.xyaxis", 0xF12A }, // chart-line
    { "gearshape.fill", 0xF493 }, // settings
    { "plus", 0xF415 }, // plus
    { "minus", 0xF374 }, // minus
    { "plus.circle.fill", 0xF417 }, // plus-circle
    { "chevron.left", 0xF141 }, // chevron-left
    { "chevron.right", 0xF142 }, // chevron-right
    { "chevron.up", 0xF143 }, // chevron-up
    { "chevron.down", 0xF140 }, // chevron-down
    { "flame.fill", 0xF238 }, // fire
    { "magnifyingglass", 0xF349 }, // magnify
    { "trash", 0xF1C0 }, // delete
    { "doc.text", 0xF219 }, // file-document
    { "doc.plaintext", 0xF21A }, // file-document-box
    { "bell.badge", 0xF09E }, // bell-ring
    { "sunrise", 0xF59C }, // weather-sunset-up
    { "fork.knife", 0xF4A6 }, // silverware-variant
    { "fork.knife.circle", 0xF5F2 }, // food-fork-drink
    { "moon.stars", 0xF594 }, // weather-night
    { "figure.run", 0xF46E }, // run
    { "tag", 0xF4F9 }, // tag
    { "drop", 0xF58C }, // water
    { "target", 0xF4FE }, // target
    { "cross.case", 0xF2E0 }, // hospital
    { "circle.lefthalf.filled", 0xF50E }, // theme-light-dark
    { "square.and.arrow.up", 0xF207 }, // export
    { "envelope", 0xF1EE }, // email
    { "star", 0xF4CE }, // star
    { "hand.raised", 0xF209 }, // eye-off
    { "exclamationmark.shield", 0xF028 }, // alert-circle
    { "lock.shield", 0xF483 }, // security
    { "heart.text.square", 0xF2D2 }, // heart-box
    { "chart.xyaxis.line", 0xF127 }, // chart-areaspline
    // the share sheet's actions
    { "arrow.up.forward.app", 0xF3CC }, // open-in-new
    { "square.and.arrow.down", 0xF193 }, // content-save
    { "folder", 0xF24B }, // folder
    { "externaldrive", 0xF2CA }, // harddisk
    { "clock.arrow.circlepath", 0xF06F }, // backup-restore
    { "exclamationmark.triangle", 0xF026 }, // alert
    { "doc.on.doc", 0xF18F }, // content-copy
    { "globe", 0xF59F }, // web
    { "link", 0xF337 }, // link
    { "checkmark", 0xF12C }, // check
};

const QHash<QString, char32_t> &table()
{
    static const QHash<QString, char32_t> map = [] {
        QHash<QString, char32_t> m;
        for (const Entry &e : entries)
            m.insert(QString::fromLatin1(e.name), e.codePoint);
        return m;
    }();
    return map;
}

} // namespace

namespace Symbols {

char32_t codePoint(const QString &name)
{
    return table().value(name, 0);
}

QString glyph(const QString &name)
{
    const char32_t cp = codePoint(name);
    return cp ? QString::fromUcs4(&cp, 1) : QString();
}

QStringList names()
{
    QStringList list;
    for (const Entry &e : entries)
        list.append(QString::fromLatin1(e.name));
    return list;
}

} // namespace Symbols
