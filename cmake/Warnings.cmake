# The warning flags of every target of ours, set once. With VK_WERROR, as tools/dev and CI build, a
# warning fails the build; a package built elsewhere, with a compiler that warns of more, leaves it
# off. The asset generator in tools/assetgen, a project of its own, includes this file too.
include_guard(GLOBAL)
option(VK_WERROR "Fail the build on any compiler warning" OFF)
add_library(vk_warnings INTERFACE)
target_compile_options(
    vk_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor
                          -Woverloaded-virtual $<$<BOOL:${VK_WERROR}>:-Werror>)
# Every connection to a function object names the object it acts on, so that it ends with that
# object. Qt 6.7 and later refuse the connect() without one under this macro; on older Qt, clazy's
# connect-3arg-lambda check (tools/dev test) finds them.
target_compile_definitions(vk_warnings INTERFACE QT_NO_CONTEXTLESS_CONNECT)
