#include "media/MediaPlayer.h"

namespace vk {

struct TMediaPlayer::Device {};

TMediaPlayer::TMediaPlayer() = default;
TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open() {}
void TMediaPlayer::Play() {}
void TMediaPlayer::Stop() {}
void TMediaPlayer::Close() {}

TMediaPlayer::Mode TMediaPlayer::mode() const {
    return Mode::NotOpen;
}
QString TMediaPlayer::openFile() const {
    return {};
}

} // namespace vk
