/*
 * Holds the one table that maps view names to builders and makes views from it. The first call to
 * instance() runs the constructor, which fills the table, so makeView needs no setup call
 * beforehand.
 */
#include "views/ViewFactory.h"

#include "views/Builders.h"

ViewFactory& ViewFactory::instance()
{
    static ViewFactory f;
    return f;
}

ViewFactory::ViewFactory()
{
    // add() replaces an existing entry, so of two builders with the same name the one registered
    // later wins.
    registerShellViews(*this);
    registerResultCodeViews(*this);
    registerServiceViews(*this);
    registerHomeViews(*this);
    registerMenu3Views(*this);
    registerMenu4Views(*this);
    registerFigureViews(*this);
    registerMenu2Views(*this);
    registerMenu5Views(*this);
    registerMenu6Views(*this);
    registerOperationViews(*this);
    registerMazeViews(*this);
    registerMemoryViews(*this);
    registerMenu4LineViews(*this);
    registerMenu5TileViews(*this);
    registerMenu4FrameViews(*this);
    registerShuttleViews(*this);
    registerPizzaViews(*this);
    registerSlidingGameViews(*this);
    registerBoardGameViews(*this);
    registerLevel3Views64(*this);
}

View* ViewFactory::make(const QString& name) const
{
    auto it = builders_.find(name);
    View* v = it != builders_.end() ? it.value()() : new View;
    // Set after building, so the requested name replaces one the builder gave its root.
    v->setObjectName(name);
    return v;
}

View* makeView(const QString& name) { return ViewFactory::instance().make(name); }
