#pragma once

#include "platform/View.h"

#include <QHash>
#include <functional>

// Views by library name: every view is drawn in code by a builder registered here.
class ViewFactory {
public:
    using Builder = std::function<View*()>;
    static ViewFactory& instance();

    void add(const QString& name, Builder b) { builders_.insert(name, std::move(b)); }
    bool has(const QString& name) const { return builders_.contains(name); }
    View* make(const QString& name) const;
    QStringList names() const { return builders_.keys(); }

private:
    ViewFactory();
    QHash<QString, Builder> builders_;
};

// A new instance of the view of that name, in state 1; an unknown name is a programming
// error and gives an empty view (never a crash).
View* makeView(const QString& name);

template <typename T = View>
T* makeViewAs(const QString& name) { return static_cast<T*>(makeView(name)); }
