#pragma once

#include <QList>
#include <QObject>

// Cuts every connection of the list and empties it: how a view or an exercise lets go of the
// signals it armed.
inline void disconnectAll(QList<QMetaObject::Connection>& links)
{
    for (const auto& c : std::as_const(links))
        QObject::disconnect(c);
    links.clear();
}
