/*
 * Declares one registration function for each group of views, each taking by reference the factory
 * it adds its builders to, so the forward declaration of ViewFactory is enough here, while a
 * source file that defines one of these functions needs the full class from views/ViewFactory.h.
 */
#pragma once

class ViewFactory;

// Each group of views registers its builders.
void registerShellViews(ViewFactory& f);
void registerResultCodeViews(ViewFactory& f);
void registerServiceViews(ViewFactory& f);
void registerHomeViews(ViewFactory& f);
void registerMenu3Views(ViewFactory& f);
void registerMenu4Views(ViewFactory& f);
void registerFigureViews(ViewFactory& f);
void registerMenu2Views(ViewFactory& f);
void registerMenu5Views(ViewFactory& f);
void registerMenu6Views(ViewFactory& f);
void registerOperationViews(ViewFactory& f);
void registerMazeViews(ViewFactory& f);
void registerMemoryViews(ViewFactory& f);
void registerMenu4LineViews(ViewFactory& f);
void registerMenu5TileViews(ViewFactory& f);
void registerMenu4FrameViews(ViewFactory& f);
void registerShuttleViews(ViewFactory& f);
void registerPizzaViews(ViewFactory& f);
void registerSlidingGameViews(ViewFactory& f);
void registerBoardGameViews(ViewFactory& f);
void registerLevel3Views64(ViewFactory& f);
