#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh folder under the test's own HOME (run-isolated gives each test one), removed when dropped.
inline std::unique_ptr<QTemporaryDir> scratchDir(const QString &prefix)
{
    return std::make_unique<QTemporaryDir>(
        qEnvironmentVariable("HOME") + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
}
