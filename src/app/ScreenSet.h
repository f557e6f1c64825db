#pragma once

#include <array>
#include <string_view>

namespace vk {

class TForm;

// One screen of the program: its instance's name, its global handle, how it is made and ended.
struct ScreenEntry {
    const char* instance;      // "Form1" to "Form9"
    TForm* (*screen)();        // the screen, nullptr while it does not exist
    void (*create)();          // makes the screen and sets its handle; it stays hidden
    void (*createLater)();     // leaves it to be made when first reached (ScreenHandle)
    void (*createIfPending)(); // makes it now if it was left for later and not made since
    void (*destroy)();         // destroys it and clears its handle
};

// The nine screens in their creation order, the main screen first: the one list of them, used
// by start-up and shut-down, the tests and the screenshot tool.
extern const std::array<ScreenEntry, 9> ScreenSet;

// The screen of an instance name ("Form1" to "Form9"); nullptr for any other name, or while
// that screen does not exist.
TForm* screenNamed(std::string_view instance);

// Whether the main screen's creation handler, which starts the music, runs as the screens are made.
enum class Music { Starts, StaysOff };
// Creates the nine screens in their fixed order, the main screen first, whose creation handler runs
// right after it unless the music stays off (the player closed and no audio output opened); none
// is shown.
void createScreens(Music music);
// The program's start: creates the main screen; the other eight are created after its first frame
// (showMainScreen), or when one is reached before that.
void createMainScreen();
// Shows the main screen; once its first frame is painted, gives the program its icon, runs the main
// screen's creation handler (the music) and then creates the hidden screens in idle time, one per
// turn of the event loop.
void showMainScreen();
// Destroys them, last created first.
void destroyScreens();
// Starts decoding the window icon on a worker, once the application object exists;
// setProgramIcon takes the result, or decodes it itself when this was not called.
void startDecodingIcon();
// What the program sets up once the application object exists and before any screen: gives the
// application its window class and desktop entry, loads Qt's Russian texts, reads the decimal separator from
// the user's regional settings and installs the substitutes for the font families the layouts name.
void prepareApplication();
// Gives every window, those to come included, the program's icon. The program does so once its
// main screen's first frame is on show: before, the main screen would wait for the icon's decoding
// and convert each of its sizes for the window system, twice, ahead of its first expose.
void setProgramIcon();
// The whole program: application set-up, the screens, the main screen shown, one event loop.
int runProgram(int argc, char** argv);

} // namespace vk
