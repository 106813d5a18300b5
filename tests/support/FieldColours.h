#pragma once

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

// A judged row of answer boxes: each box's fields with their colour (true: green).
using FieldColours = std::vector<std::vector<std::pair<QString, bool>>>;

// The fields that turn red, as "box:field", sorted.
inline QStringList redFields(const FieldColours& fields)
{
    QStringList reds;
    for (size_t b = 0; b < fields.size(); ++b)
        for (const auto& [name, ok] : fields[b])
            if (!ok)
                reds << QStringLiteral("%1:%2").arg(b).arg(name);
    std::sort(reds.begin(), reds.end());
    return reds;
}

// The same from a test table's text, "box:field" separated by spaces.
inline QStringList redFields(const QString& listed)
{
    QStringList reds = listed.split(u' ', Qt::SkipEmptyParts);
    std::sort(reds.begin(), reds.end());
    return reds;
}
