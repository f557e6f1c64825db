#pragma once

#include "support/TestEnv.h"
#include "widgets/Form.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace vk::test {

// What a test with screens runs in: a fresh copy of the data folder as the working directory,
// then a recorder of every message, then the nine screens as the program creates them. The
// teardown goes the other way: screens, recorder, data folder.
class ScreenFixture {
  public:
    // Changes the data folder before the screens read it: writes, damages or removes files.
    using Prepare = std::function<void(const DataDir&)>;
    // All nine screens at once, without the main screen's creation handler: the music stays off
    // and nothing waits on an audio output; or all at once with the creation handler right after
    // the main screen, the music started; or as the program starts: the main screen alone, the
    // rest once it is shown (vk::showMainScreen), the music with them.
    enum class Start { Silent, AllAtOnce, AsTheProgram };

    explicit ScreenFixture(DataDir::Contents contents = DataDir::WithData, const Prepare& prepare = {},
                           Start start = Start::Silent);
    explicit ScreenFixture(Start start) : ScreenFixture(DataDir::WithData, {}, start) {}
    explicit ScreenFixture(const Prepare& prepare, Start start = Start::Silent)
        : ScreenFixture(DataDir::WithData, prepare, start) {}
    ~ScreenFixture();
    ScreenFixture(const ScreenFixture&) = delete;
    ScreenFixture& operator=(const ScreenFixture&) = delete;

    const DataDir& data() const { return data_; }
    Recorder& recorder() { return *recorder_; }
    const Recorder& recorder() const { return *recorder_; }

    // Destroys the screens, changes the data folder, clears the recorder and creates them anew.
    void restart(const Prepare& change);
    // Destroys the screens before the fixture ends; the handles are null afterwards.
    void destroyScreens();

  private:
    void createScreens();

    DataDir data_;
    Start start_;
    std::optional<Recorder> recorder_;
    bool screensUp_ = false;
};

// The screen FormN for its number N (1 to 9), or for its name "FormN"; nullptr for another name.
TForm* screenNumbered(int number);
TForm* screenNamed(const QString& name);

// Types the texts into the named edit boxes of a screen.
void type(const TForm* screen, const QStringList& fields, const QStringList& texts);
// Clicks a control the way the user does: a left click in its middle.
void click(QWidget* control);
// Moves the pointer onto a point of a control (its middle by default) and lets events run.
void pointTo(QWidget* control, QPoint at = QPoint(-1, -1));
// Shows a screen and waits until it is on screen.
bool showAndWait(TForm* screen);
// Lets the screen in front prepare its moves (the turn after its frame) and waits until every
// picture decoding ahead is done, so that no worker's memory or time falls into what is measured
// next.
bool settleScreensAhead();
// The visible controls' names that lie under a point of a parent, topmost first.
QString topmostAt(QWidget* parent, QPoint at);

} // namespace vk::test
