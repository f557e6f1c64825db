// The main screen: the music and the ways to the menu, the halls, the author and out.
#pragma once

#include "media/MediaPlayer.h"
#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

#include <exception>
#include <vector>

namespace vk {

// The main screen: the restaurant's name, the ways into the program, the background music.
// Closing it ends the program.
class TForm1 : public TForm {
  public:
    TForm1();

    CONTROL(TLabel, Label1);
    CONTROL(TImage, Image3);
    CONTROL(TImage, Image4);
    CONTROL(TImage, Image2);
    CONTROL(TSpeedButton, SpeedButton4);
    CONTROL(TSpeedButton, SpeedButton2);
    CONTROL(TSpeedButton, SpeedButton1);
    CONTROL(TSpeedButton, SpeedButton3);
    CONTROL(TLabel, Label2);
    CONTROL(TLabel, Label4);
    CONTROL(TLabel, Label5);
    CONTROL(TImage, Image1);
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TBitBtn, BitBtn2);
    CONTROL(TBitBtn, BitBtn3);

    // The hidden music player.
    TMediaPlayer MediaPlayer1;

    // Starts reading the animated picture's file on a worker, before the screen is created (in the
    // folder it will be read from), so that its creation does not wait for the decoding.
    static void readAnimationAhead();
    // Starts the music and reports what the screen's creation could not load; run once, when the
    // screen's first frame is on show (or right after its creation where nothing is shown).
    void FormCreate();
    void Image2Click();
    void Image3Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void SpeedButton3Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();

    // The menu (before its first show), the halls and the author screen.
    std::vector<TForm*> screensAhead() const override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void loadAnimation();
    std::exception_ptr animationError_; // "1.gif" could not be loaded at creation
    bool animationAhead_ = false;       // "1.gif" is being read ahead, not taken yet
};

extern ScreenHandle<TForm1> Form1;

} // namespace vk
