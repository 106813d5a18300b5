/*
 * Splits the short texts on fixed separators and takes the pieces by position, so a text must have
 * its full form.
 */
#include "support/OperationBoxes.h"

#include <QStringList>

namespace operationboxes {

// "n/d" a one-fraction box, "S:n1/d1,n2/d2,n3/d3" a step box; boxes separated by "|".
std::vector<boxcheck::Box> boxesOf(const QString& text)
{
    std::vector<boxcheck::Box> boxes;
    for (const QString& t : text.split(u'|')) {
        boxcheck::Box b;
        if (t.startsWith(u"S:")) {
            b.etape = true;
            // mid(2) drops the "S:". All three fractions must be there, since f is indexed without
            // a check.
            const QStringList f = t.mid(2).split(u',');
            b.num1 = f[0].section(u'/', 0, 0);
            b.deno1 = f[0].section(u'/', 1);
            b.num2 = f[1].section(u'/', 0, 0);
            b.deno2 = f[1].section(u'/', 1);
            b.num3 = f[2].section(u'/', 0, 0);
            b.deno3 = f[2].section(u'/', 1);
        } else {
            b.num = t.section(u'/', 0, 0);
            b.deno = t.section(u'/', 1);
        }
        boxes.push_back(b);
    }
    return boxes;
}

Operation operationOf(const QString& t)  // "1/4 + 1/6"
{
    const QStringList p = t.split(u' ');
    // "1/4 + 1/6" splits on its blanks into three pieces and gives {"+", 1, 4, 1, 6}.
    return {p[1], p[0].section(u'/', 0, 0).toInt(), p[0].section(u'/', 1).toInt(), p[2].section(u'/', 0, 0).toInt(),
            p[2].section(u'/', 1).toInt()};
}

}  // namespace operationboxes
