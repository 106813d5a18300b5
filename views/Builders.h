#pragma once

class ViewFactory;

// Each group of views registers its builders.
void registerShellViews(ViewFactory& f);
