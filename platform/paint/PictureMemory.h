#pragma once

#include <QtGlobal>

namespace paint {

// A screen's first frame makes many large pictures at once, and memory fresh from the system
// costs a page fault at its first touch of every page: at full HD that was a third of an entry
// frame. Reserving keeps the memory the process frees for its next pictures (never given back
// below the reserve), and has a helper thread touch `bytes` of it ahead, so that the pictures of
// a screen take memory already mapped: those the main thread makes, whose heap it is (a helper
// thread's allocations come from its own heap: a picture a helper draws takes its memory on the
// main thread first, DeviceCopy::reserve). It only ever grows. False, and nothing done, where the
// allocator offers no such control (or under a sanitizer's allocator). The main thread's.
bool reservePictureMemory(qsizetype bytes);

// Waits until the memory reserved so far has been touched.
void waitForPictureMemory();

}  // namespace paint
