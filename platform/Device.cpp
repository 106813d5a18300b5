#include "platform/Device.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSysInfo>

QString Device::osName() const
{
    // productType() is "windows" on Windows; the pretty name carries "Windows 10" and the like.
    const QString pretty = QSysInfo::prettyProductName();
    return QSysInfo::productType() == QLatin1String("windows") && !pretty.contains(QLatin1String("Windows"))
               ? QStringLiteral("Windows ") + pretty
               : pretty;
}

void Device::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void Device::quit() { QApplication::quit(); }
