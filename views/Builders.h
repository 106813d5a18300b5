#pragma once

class ViewFactory;

// Each group of views registers its builders.
void registerShellViews(ViewFactory& f);
void registerResultCodeViews(ViewFactory& f);
void registerServiceViews(ViewFactory& f);
void registerHomeViews(ViewFactory& f);
void registerMenu4Views(ViewFactory& f);
void registerShuttleViews(ViewFactory& f);
void registerPizzaViews(ViewFactory& f);
