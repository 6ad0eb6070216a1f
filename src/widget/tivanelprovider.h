#pragma once

#include "widget/tivanelsnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace WidgetExt {

// One timeline entry: a snapshot and the moment from which it is shown.
struct TivanelEntry {
    QDateTime date;
    TivanelSnapshot snap;
};

// Answers the widget host. Reads the shared suite afresh on every snapshot and timeline request;
// nothing is cached.
class TivanelProvider
{
public:
    struct Timeline {
        QList<TivanelEntry> entries;
        QDateTime reloadAfter; // the host asks again at this moment
    };

    // sharedDataHome: the folder holding the app-group containers ($XDG_DATA_HOME).
    explicit TivanelProvider(QString sharedDataHome);

    [[nodiscard]] static TivanelEntry placeholder(const QDateTime &now);
    [[nodiscard]] TivanelEntry snapshot(bool isPreview, const QDateTime &now) const;
    // One entry dated now with the stored snapshot; reload one hour later.
    [[nodiscard]] Timeline timeline(const QDateTime &now) const;

    // The stored snapshot, or the empty one when the suite, the key or the JSON is unusable.
    [[nodiscard]] TivanelSnapshot loadSnapshot() const;

private:
    QString m_sharedDataHome;
};

} // namespace WidgetExt
