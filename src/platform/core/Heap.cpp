// The program's heap is mimalloc, which the platform links in place of malloc and operator new.
//
// A frame walks thousands of objects, components and their lists. Strewn over small pages, each costs a miss of the
// processor's address cache, and where a page walk is dear, as on a virtual machine, those misses were half of a busy
// frame. So the heap takes its memory in large pages. The game has no configuration, so the option is set here, and
// before anything in the process allocates: the heap's first region, which ends up holding the loaded content, would
// otherwise stay on small pages.
//
// The sanitized build leaves this file and the library out, so that the sanitizer's own heap catches a use after free.

#include <mimalloc.h>

namespace fathom {
namespace {

void TakeLargePages() { mi_option_enable(mi_option_large_os_pages); }

// The program runs these before any library's constructor.
[[gnu::section(".preinit_array"), gnu::used]] void (*const takeLargePages)() = TakeLargePages;

}  // namespace
}  // namespace fathom
