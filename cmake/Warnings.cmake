# The warning flags of every target of ours, set once; a warning fails the build. The asset generator
# in tools/assetgen, a project of its own, includes this file too.
include_guard(GLOBAL)
add_library(vk_warnings INTERFACE)
target_compile_options(vk_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast
                                             -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Every connection to a function object names the object it acts on, so that it ends with that
# object. Qt 6.7 and later refuse the connect() without one under this macro; on older Qt, clazy's
# connect-3arg-lambda check (tools/dev test) finds them.
target_compile_definitions(vk_warnings INTERFACE QT_NO_CONTEXTLESS_CONNECT)
