#pragma once

namespace vk {

// Creates the nine screens in their fixed order, the main screen first; none is shown.
void createScreens();
// Destroys them, last created first.
void destroyScreens();
// What the program sets up once the application object exists: its name, the decimal
// separator, the font substitutes.
void prepareApplication();
// The whole program: application set-up, the screens, the main screen shown, one event loop.
int runProgram(int argc, char** argv);

} // namespace vk
