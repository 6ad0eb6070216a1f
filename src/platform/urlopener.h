#pragma once

#include <QDesktopServices>
#include <QUrl>

// Hands an address to the desktop (a web page, the software centre's page of the app). Whether a
// program answers is the desktop's business: with no handler nothing happens.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};

class DesktopUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};
