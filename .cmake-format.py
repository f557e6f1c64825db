# How cmake-format lays out the CMake files; tools/dev test checks every one against it.
with section("format"):
    line_width = 110
    tab_size = 4
    dangle_parens = False
    max_subgroups_hwrap = 3
    max_pargs_hwrap = 8

# Comments stay as they are written.
with section("markup"):
    enable_markup = False
