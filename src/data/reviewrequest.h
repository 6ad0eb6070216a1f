#pragma once

#include <QString>

class KeyValueSuite;

// Asks for a store review at most once per app version. There is no store on Linux, so only the
// bookkeeping runs: returns true when a prompt would have been requested now.
bool requestReviewIfNeeded(KeyValueSuite &defaults, const QString &version = QStringLiteral(TIVANEL_VERSION));
