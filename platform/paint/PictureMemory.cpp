#include "platform/paint/PictureMemory.h"

#include <QThreadPool>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#include <malloc.h>
#define VELMIRA_PICTURE_MEMORY 1
#endif

namespace paint {

namespace {
#ifdef VELMIRA_PICTURE_MEMORY
qsizetype reserved = 0;
#endif
std::shared_future<void> touched;
}  // namespace

bool reservePictureMemory(qsizetype bytes)
{
#ifdef VELMIRA_PICTURE_MEMORY
    constexpr qsizetype block = 16 << 20, mostFromHeap = 32 << 20;  // glibc's largest threshold
    // At most 128 MB held: a stage past full HD keeps fewer stages' pictures ready.
    bytes = std::min<qsizetype>(bytes, 128 << 20);
    if (bytes <= reserved)
        return true;
    waitForPictureMemory();
    // Pictures come from the heap rather than maps of their own, which go back to the system
    // when freed; and the heap keeps what is freed, up to the reserve and a picture more.
    mallopt(M_MMAP_THRESHOLD, int(mostFromHeap));
    mallopt(M_TRIM_THRESHOLD, int(bytes + mostFromHeap));
    // Taken here, so that they lie in the heap this thread's pictures come from; touched and
    // freed there by the helper, a page at a time.
    std::vector<char*> blocks;
    for (qsizetype n = reserved; n < bytes; n += block)
        blocks.push_back(static_cast<char*>(std::malloc(size_t(block))));
    reserved = bytes;
    auto done = std::make_shared<std::promise<void>>();
    touched = done->get_future().share();
    QThreadPool::globalInstance()->start([blocks, done] {
        for (char* b : blocks) {
            if (!b)
                continue;
            for (qsizetype at = 0; at < block; at += 4096)
                static_cast<volatile char*>(b)[at] = 0;
        }
        for (char* b : blocks)
            std::free(b);
        done->set_value();
    });
    return true;
#else
    Q_UNUSED(bytes);
    return false;
#endif
}

void waitForPictureMemory()
{
    if (touched.valid())
        touched.wait();
}

}  // namespace paint
