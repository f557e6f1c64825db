#pragma once

#include "widgets/Style.h"

#include <array>
#include <span>
#include <typeinfo>

namespace vk {

class TForm;

// An event handler: a method of the screen, named by the row of the control whose event it
// handles (`.onClick = &TForm1::Image2Click`, converted implicitly). The builder binds it; a
// handler of another screen's class is a layout error.
struct Handler {
    void (TForm::*method)() = nullptr;
    const std::type_info* screen = nullptr; // the class whose method it is

    constexpr Handler() = default;
    template <class Screen>
    Handler(void (Screen::*handler)())
        : method(static_cast<void (TForm::*)()>(handler)), screen(&typeid(Screen)) {}
    explicit constexpr operator bool() const { return method != nullptr; }
};

// The kinds of control a layout row can make.
enum class Kind { Label, Edit, Memo, Button, BitBtn, SpeedButton, Panel, PageControl, TabSheet, Image };

// Options of a layout row.
enum Option : unsigned {
    NoOptions = 0,
    Transparent = 1u << 0, // label: show the parent through
    WordWrap = 1u << 1,    // label: wrap at the row's width; memo: wrap long lines
    ScrollV = 1u << 2,     // memo scroll bars
    ScrollH = 1u << 3,
    ScrollBoth = ScrollV | ScrollH,
    AbortGlyph = 1u << 4, // bit button of the abort kind
    Current = 1u << 5,    // tab sheet: the current page at creation
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// One control of a screen's layout, as its layout table gives it.
// The fields keep the order of the layout tables' columns, which the rows' designated initialisers
// follow; the padding this costs is a few bytes on a few hundred rows.
struct Ctl { // NOLINT(clang-analyzer-optin.performance.Padding)
    Kind kind;
    const char* name;
    const char* parent = nullptr; // nullptr: the screen's client area
    Rect rect = {};
    const char* text = ""; // caption, edit text, or memo lines joined by '\n'
    TFont font = {};       // not set: the parent's font
    TColor color = clNone; // background; not set: the parent's colour
    bool visible = true;
    int tabOrder = -1;             // -1: no tab stop of its own
    const char* picture = nullptr; // embedded picture, a resource path such as ":/Unit1/Image1.jpg"
    unsigned options = NoOptions;
    // What a screen reader calls the control. The labels beside it, in reading order, name it by
    // their captions; a name of its own goes where no label says what the control does. Buttons
    // with neither are named by their captions.
    std::array<const char*, 3> labels = {};
    const char* accessibleName = nullptr;
    // The screen's handlers of the control's events; the control's kind must raise them.
    Handler onClick = {};
    Handler onMouseMove = {}; // the pointer moves over the control itself
    Handler onEnter = {};     // the keyboard or the program moves the focus onto it
    Handler onEscape = {};    // Escape on it, or on a control inside it that has no use for the key
};

// A command of a screen: an entry of the context menu on its background, with its keys, which
// work anywhere on the screen.
struct ActionRow {
    const char* name;
    const char* text;
    const char* keys; // as QKeySequence reads them, "Ctrl+P"
    Handler onExecute;
    // An edit box in focus that holds a selection takes the keys for itself (Ctrl+C copies it).
    bool yieldsToSelection = false;
};

// The window of a screen.
struct WindowLayout {
    const char* caption;
    Rect bounds;          // designed left, top and outer size (client size for a borderless one)
    bool centred = false; // centred on the desktop when first shown
    bool borderless = false;
    TColor color = clBtnFace;
    TFont font = {"MS Sans Serif", 11, fsRegular, clWindowText};
    const char* accessibleName = nullptr; // what a screen reader calls the screen; not set: the caption
    Handler onShow = {};                  // runs when the screen goes from hidden to shown
    const char* accessibleDescription = nullptr; // what a screen reader adds about the screen
    std::span<const ActionRow> actions = {};     // the screen's commands
    // A screen that most moves lead back to keeps what it has drawn (its decoded pictures and its
    // window's image) while hidden, so that coming back costs no decoding and no repaint from
    // scratch; any other gives both back when hidden.
    bool keptWhileHidden = false;
};

} // namespace vk
