/*
 * Runs a replacement opener kept in one process-wide function object when it is non-empty, and
 * otherwise parses the address tolerantly and hands it to QDesktopServices.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform
{

namespace
{
std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> instance;
    return instance;
}
} // namespace

bool OpenAddress(const QString& address)
{
    if (opener())
        return opener()(address);
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void setAddressOpenerForTesting(std::function<bool(const QString&)> opener_)
{
    opener() = std::move(opener_);
}

} // namespace platform
