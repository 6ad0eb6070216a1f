#include "data/reviewrequest.h"

#include "platform/keyvaluesuite.h"

namespace {
const QString lastReviewVersionKey = QStringLiteral("lastReviewVersion");
}

bool requestReviewIfNeeded(KeyValueSuite &defaults, const QString &version)
{
    // A build without a version string still gets its one request.
    const QString current = version.isEmpty() ? QStringLiteral("0.0") : version;
    if (defaults.text(lastReviewVersionKey) == current)
        return false;
    // Recorded before any prompt, so the version counts as used whatever happens next.
    defaults.setText(lastReviewVersionKey, current);
    // No store-review service on this platform: nothing more to ask.
    return true;
}
